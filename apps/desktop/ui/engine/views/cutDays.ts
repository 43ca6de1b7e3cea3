// The Cards screen's figures: the tax-profile filter, the cut-day table and the spending advisor
// as the calculator and the Today panel show it.
import {
  withCase,
  amountText,
  daysBetween,
  decimalToMinor,
  isNegativeDecimal,
  monthOf,
  parseDate,
  parseDecimal,
  shortDateText,
} from '../core';
import {
  dueRuleForMonth,
  isSupplementary,
  nextStatementDate,
  shiftedDueDate,
  termsForMonth,
} from '../cards';
import { bankChip, recordGradient } from '../catalog';
import type { AppData, CardNetwork, Label, Owner, TaxProfile } from '../model';
import { adviseCard, exclusionText } from '../portfolio';
import type { CalcContext } from '../rules';
import { activeOwners } from '../state';
import { answers } from './answers';
import type { Lookup } from './lookup';

/** The main cards of one tax profile (none counting as individual) and their supplementary cards. */
export function withTaxProfile(data: AppData, profile: TaxProfile | null): AppData {
  if (!profile) return data;
  const cards = data.portfolio.cards ?? [];
  const mainOf = new Map(cards.map((c) => [c.account.source_id, c.account]));
  const keep = (id: string): boolean => {
    const account = mainOf.get(id)!;
    const main = isSupplementary(account)
      ? mainOf.get(account.parent_card_id as string) ?? account
      : account;
    return (main.tax_profile ?? 'individual') === profile;
  };
  return {
    ...data,
    portfolio: { ...data.portfolio, cards: cards.filter((c) => keep(c.account.source_id)) },
  };
}

/** The calculator's amount field: "₺" and "TL" dropped, a non-negative decimal in kuruş. */
export function readAmount(text: string): { amount: number | null; invalid: boolean } {
  const bare = text.replace(/₺|tl/gi, '').trim();
  if (bare === '') return { amount: null, invalid: false };
  const d = parseDecimal(bare);
  if (d === null || isNegativeDecimal(d)) return { amount: null, invalid: true };
  try {
    return { amount: decimalToMinor(d, 2), invalid: false };
  } catch {
    return { amount: null, invalid: true };
  }
}

interface CardLook {
  name: string;
  bank: string;
  program: string | null;
  last4: string | null;
  network: CardNetwork | null;
  label: Label | null;
  owner: string;
  gradient: string;
}

function cardLook(look: Lookup, id: string): CardLook {
  const label = look.labels[id] ?? null;
  const name = look.name(id);
  return {
    name,
    bank: bankChip(label, name),
    program: label?.program || null,
    last4: label?.last4 || null,
    network: label?.network ?? null,
    label,
    owner: look.ownerName(id),
    gradient: recordGradient(label, 'card') ?? 'var(--grad-card-blue)',
  };
}

export interface CutDayRow extends CardLook {
  ref: string;
  day: number | null;
  due: string | null;
  days: number | null;
  limit: string;
  debt: string;
  inactive: boolean;
  best: boolean;
}

export interface CutDayGroup {
  id: '0' | '1' | '2' | '3' | '4';
  title: string;
  rows: CutDayRow[];
}

const GROUPS: { id: CutDayGroup['id']; title: string; upTo: number }[] = [
  { id: '1', title: `Ayın 1-${withCase(7, 'possessive')} arası kesim`, upTo: 7 },
  { id: '2', title: `Ayın 8-${withCase(14, 'possessive')} arası kesim`, upTo: 14 },
  { id: '3', title: `Ayın 15-${withCase(21, 'possessive')} arası kesim`, upTo: 21 },
  { id: '4', title: `Ayın 22-${withCase(31, 'possessive')} arası kesim`, upTo: 31 },
];

/** The main cards by statement day, with the days a purchase made today waits to be paid. */
export function cutDayTable(data: AppData, ctx: CalcContext): CutDayGroup[] {
  const a = answers(data, ctx);
  const { look } = a;
  const today = look.ctx.today;
  const rows: CutDayRow[] = [];
  for (const entry of look.portfolio.cards ?? []) {
    const id = entry.account.source_id;
    const account = look.effective(id)!;
    if (isSupplementary(account)) continue;
    const next = nextStatementDate(account, today);
    const day =
      termsForMonth(account, monthOf(today))?.statement_day ??
      (next ? parseDate(next).day : null);
    const rule = next ? dueRuleForMonth(account, monthOf(next)) : null;
    const due = next && rule ? (shiftedDueDate(rule, next, look.ctx) as string) : null;
    const usage = a.usages.usage(id);
    rows.push({
      ref: id,
      ...cardLook(look, id),
      day,
      due: due ? shortDateText(due) : null,
      days: due ? daysBetween(today, due) : null,
      limit: account.limit == null ? 'Limit eksik' : amountText(account.limit, 'exact'),
      debt: usage.debt == null ? 'Borç eksik' : amountText(usage.debt, usage.status),
      inactive: account.inactive === true,
      best: false,
    });
  }
  const longest = Math.max(
    -Infinity,
    ...rows.filter((r) => !r.inactive && r.days !== null).map((r) => r.days as number),
  );
  for (const r of rows) r.best = !r.inactive && r.days === longest;
  const groups: CutDayGroup[] = [];
  let from = 1;
  for (const g of GROUPS) {
    const mine = rows
      .filter((r) => r.day !== null && r.day >= from && r.day <= g.upTo)
      .sort((x, y) => (x.day as number) - (y.day as number));
    from = g.upTo + 1;
    if (mine.length) groups.push({ id: g.id, title: g.title, rows: mine });
  }
  const none = rows.filter((r) => r.day === null);
  if (none.length) groups.push({ id: '0', title: 'Kesim günü eksik', rows: none });
  return groups;
}

export interface AdvisorOptionRow {
  ref: string;
  name: string;
  bank: string;
  program: string | null;
  last4: string | null;
  network: CardNetwork | null;
  owner: string;
  gradient: string;
  days: number;
  cut: number;
  due: string;
  statement: string;
  available: string;
  after: string;
}

export interface AdvisorModel {
  owners: Owner[];
  cardCount: number;
  options: AdvisorOptionRow[];
  excluded: { ref: string; name: string; reason: string }[];
}

export interface AdvisorInput {
  /** Kuruş; null reads as 0. */
  amount: number | null;
  /** The spending date; empty or null is today. */
  date?: string | null;
  taxProfile?: TaxProfile | null;
  ownerId?: string | null;
}

/** The advisor's answer as the calculator and the Today panel show it. */
export function advisorModel(data: AppData, ctx: CalcContext, input: AdvisorInput): AdvisorModel {
  const { look } = answers(data, ctx);
  const p = look.portfolio;
  const accounts = (p.cards ?? []).map((c) => look.effective(c.account.source_id)!);
  const date = input.date || look.ctx.today;
  const ids = input.ownerId
    ? accounts
        .map((c) => c.source_id)
        .filter((id) => look.ownerId(id) === input.ownerId)
    : null;
  const advice = adviseCard(
    accounts,
    { amount: input.amount ?? 0, date, tax_profile: input.taxProfile ?? null, source_ids: ids },
    look.ctx,
    look.payments,
  );
  return {
    owners: activeOwners(p),
    cardCount: advice.options.length + advice.excluded.length,
    options: advice.options.map((o) => {
      const c = cardLook(look, o.source_id);
      return {
        ref: o.source_id,
        name: c.name,
        bank: c.bank,
        program: c.program,
        last4: c.last4,
        network: c.network,
        owner: c.owner,
        gradient: c.gradient,
        days: o.days,
        cut: Math.min(o.days, Math.max(0, daysBetween(date, o.statement_date))),
        due: shortDateText(o.due_date),
        statement: shortDateText(o.statement_date),
        available: amountText(o.available, o.status),
        after: amountText(o.available_after, o.status),
      };
    }),
    excluded: advice.excluded.map((e) => ({
      ref: e.source_id,
      name: look.name(e.source_id),
      reason: exclusionText(e),
    })),
  };
}
