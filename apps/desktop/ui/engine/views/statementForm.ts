// The statement form: what it proposes for a card, what it checks, and the statement it saves.
import {
  monthOf,
  parseRateField,
  parseTryAmountField,
  percentPlainText,
  fullText,
  shortDateText,
  weekday,
} from '../core';
import {
  dueDateFor,
  dueRuleForMonth,
  effectiveCard,
  isSupplementary,
  proposedDueDate,
  proposedMinimum,
  statementsInMonth,
  suggestedStatementDate,
} from '../cards';
import type { AppData, CardAccount, Label, RateRow, Statement } from '../model';
import { rateInForce } from '../portfolio';
import { withPortfolioHolidays } from '../rules';
import type { CalcContext } from '../rules';
import { enterStatement } from '../state/cards';
import { displayName } from '../state/records';

export type StatementFormModel =
  | { kind: 'missing' }
  | { kind: 'supplementary' }
  | {
      kind: 'card';
      ref: string;
      account: CardAccount;
      name: string;
      label: Label | null;
      ownTerms: boolean;
      suggested: string | null;
      rateBp: number | null;
      rateText: string;
      ctx: CalcContext;
    };

export function statementFormModel(data: AppData, ref: string, calc: CalcContext): StatementFormModel {
  const p = data.portfolio;
  const entry = (p.cards ?? []).find((c) => c.account.source_id === ref);
  if (!entry) return { kind: 'missing' };
  const account = effectiveCard(p, entry);
  if (isSupplementary(account)) return { kind: 'supplementary' };
  const ctx = calc.custom_holidays ? calc : withPortfolioHolidays(calc, p);
  const rate = rateInForce(entry.rates ?? [], ctx.today);
  return {
    kind: 'card',
    ref,
    account,
    name: displayName(data, ref),
    label: data.labels[ref] ?? null,
    ownTerms: (entry.account.terms ?? []).length > 0,
    suggested: suggestedStatementDate(p, entry, ctx),
    rateBp: rate ? rate.rate_monthly_bp : null,
    rateText: rate ? percentPlainText(rate.rate_monthly_bp) : 'eklenmemiş',
    ctx,
  };
}

type CardModel = Extract<StatementFormModel, { kind: 'card' }>;

/** The due date the card's rule gives for a statement cut on `cut`, business days respected. */
export const suggestedDue = (m: CardModel, cut: string): string | null =>
  cut ? proposedDueDate(m.account, cut, m.ctx) : null;

/** The note under a suggested due date: it says it moved only when it did, and why. */
export function suggestedDueHint(m: CardModel, cut: string): string {
  const base = 'Kartın kuralından önerildi';
  const rule = cut ? dueRuleForMonth(m.account, monthOf(cut)) : null;
  const due = suggestedDue(m, cut);
  const raw = rule ? dueDateFor(rule, cut, monthOf(cut)) : null;
  if (!due || !raw || raw === due) return base;
  const day = weekday(raw);
  return `${base}; ${day === 0 || day === 6 ? 'hafta sonu olduğu için' : 'tatil nedeniyle'} ${shortDateText(raw)} yerine ${shortDateText(due)}`;
}

/** Whether the month of `cut` already has a statement (saving replaces it). */
export const repeatsPeriod = (m: CardModel, cut: string): boolean =>
  !!cut && statementsInMonth(m.account, monthOf(cut)).length > 0;

/** The hint under an empty minimum field. */
export function minimumHint(m: CardModel, amountText: string, cut: string): string {
  const read = parseTryAmountField(amountText);
  if (read.kind === 'ok' && cut) {
    const est = proposedMinimum(m.account, read.value, cut, m.ctx);
    if (est.amount != null) return `Boş bırakırsan tahmini ${fullText(est.amount, true)} kullanılır`;
  }
  return 'İsteğe bağlı';
}

export interface StatementInput {
  cut: string;
  due: string;
  amount: string;
  minimum: string;
  /** The rate field's text while it is open, else null. */
  rate: string | null;
  id: string;
}

export type StatementErrors = Partial<Record<'cut' | 'due' | 'amount' | 'minimum' | 'rate', string>>;

export type StatementSubmit =
  | { ok: true; change: (data: AppData) => AppData }
  | { ok: false; errors: StatementErrors };

export function statementSubmit(m: CardModel, input: StatementInput): StatementSubmit {
  const errors: StatementErrors = {};
  if (!input.cut) errors.cut = 'Kesim tarihini seç';
  const amount = parseTryAmountField(input.amount);
  if (amount.kind === 'empty') errors.amount = 'Dönem borcunu yaz';
  else if (amount.kind === 'error') errors.amount = amount.message;
  const minimum = parseTryAmountField(input.minimum);
  if (minimum.kind === 'error') errors.minimum = minimum.message;
  if (!input.due) errors.due = 'Son ödeme tarihini seç';
  else if (input.cut && input.due < input.cut) errors.due = 'Son ödeme kesimden önce olamaz';
  const rate = input.rate === null ? null : parseRateField(input.rate);
  if (rate?.kind === 'error') errors.rate = rate.message;
  if (Object.keys(errors).length > 0 || amount.kind !== 'ok') return { ok: false, errors };

  const keepRule = m.ownTerms && input.due === suggestedDue(m, input.cut);
  const statement: Statement = {
    id: input.id,
    period_start: null,
    period_end: input.cut,
    statement_amount: amount.value,
    minimum_amount: minimum.kind === 'ok' ? minimum.value : null,
    due_date: keepRule ? null : input.due,
    entered_by: 'user',
  };
  const newRate: RateRow | null =
    rate?.kind === 'ok' && rate.value !== m.rateBp
      ? { rate_monthly_bp: rate.value, valid_from: m.ctx.today }
      : null;
  const today = m.ctx.today;
  return { ok: true, change: (d) => enterStatement(d, m.ref, statement, newRate, today) };
}
