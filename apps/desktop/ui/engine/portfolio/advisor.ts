// "Hangi kartla harcamalı?": the card whose next statement and due date leave the most days
// before a purchase made on a given day has to be paid, among those with enough free limit.
import {
  bracketedAmountText,
  checkAmount,
  daysBetween,
  monthOf,
  parseDate,
  type AmountStatus,
} from '../core';
import {
  cardTargets,
  dueRuleForMonth,
  isSupplementary,
  limitUsage,
  nextStatementDate,
  shiftedDueDate,
} from '../cards';
import type { CardAccount, Payment, TaxProfile } from '../model';
import type { CalcContext } from '../rules';
import { ledger } from './ledger';

export interface AdviceRequest {
  amount: number;
  /** The purchase date; today when absent. */
  date?: string | null;
  tax_profile?: TaxProfile | null;
  source_ids?: readonly string[] | null;
}

export interface AdviceOption {
  source_id: string;
  statement_date: string;
  due_date: string;
  days: number;
  available: number;
  available_after: number;
  status: AmountStatus;
}

export type ExclusionReason =
  | 'inactive'
  | 'limit_missing'
  | 'debt_unknown'
  | 'insufficient_limit'
  | 'terms_missing'
  | 'due_rule_missing';

export interface AdviceExclusion {
  source_id: string;
  reason: ExclusionReason;
  /** The free limit, for "insufficient_limit" only. */
  available: number | null;
}

export interface Advice {
  date: string;
  amount: number;
  options: AdviceOption[];
  best: AdviceOption | null;
  excluded: AdviceExclusion[];
}

export const EXCLUSION_TEXTS: Readonly<Record<ExclusionReason, string>> = {
  inactive: 'pasif kart',
  limit_missing: 'limit eksik',
  debt_unknown: 'borcu bilinmiyor',
  insufficient_limit: 'limit yetmiyor',
  terms_missing: 'kesim günü eksik',
  due_rule_missing: 'son ödeme kuralı eksik',
};

export function exclusionText(exclusion: Pick<AdviceExclusion, 'reason' | 'available'>): string {
  const text = EXCLUSION_TEXTS[exclusion.reason];
  if (exclusion.reason === 'insufficient_limit' && exclusion.available !== null) {
    return `${text} (kullanılabilir ${bracketedAmountText(exclusion.available, 'estimated')})`;
  }
  return text;
}

const byText = (a: string, b: string): number => (a < b ? -1 : a > b ? 1 : 0);

/** Pass the effective card accounts of the cards to choose from. */
export function adviseCard(
  cards: readonly CardAccount[],
  request: AdviceRequest,
  ctx: CalcContext,
  payments: readonly Payment[],
): Advice {
  const amount = checkAmount(request.amount, 'amount');
  const date = request.date ?? ctx.today;
  parseDate(date);
  const book = ledger(payments);
  const options: AdviceOption[] = [];
  const excluded: AdviceExclusion[] = [];
  const exclude = (source_id: string, reason: ExclusionReason, available: number | null = null) =>
    excluded.push({ source_id, reason, available });

  for (const card of cards) {
    const id = card.source_id;
    if (isSupplementary(card)) continue;
    if (request.tax_profile && (card.tax_profile ?? 'individual') !== request.tax_profile) continue;
    if (request.source_ids && !request.source_ids.includes(id)) continue;
    if (card.inactive === true) {
      exclude(id, 'inactive');
      continue;
    }
    const usage = limitUsage(card, ctx, book.subset(cardTargets(card, ctx.today)), cards);
    if (usage.limit === null) {
      exclude(id, 'limit_missing');
      continue;
    }
    if (usage.available === null) {
      exclude(id, 'debt_unknown');
      continue;
    }
    if (usage.available < amount) {
      exclude(id, 'insufficient_limit', usage.available);
      continue;
    }
    const statement = nextStatementDate(card, date);
    if (statement === null) {
      exclude(id, 'terms_missing');
      continue;
    }
    const rule = dueRuleForMonth(card, monthOf(statement));
    if (rule === null) {
      exclude(id, 'due_rule_missing');
      continue;
    }
    const due = shiftedDueDate(rule, statement, ctx) as string;
    options.push({
      source_id: id,
      statement_date: statement,
      due_date: due,
      days: daysBetween(date, due),
      available: usage.available,
      available_after: usage.available - amount,
      status: usage.status,
    });
  }
  options.sort(
    (a, b) => b.days - a.days || b.available - a.available || byText(a.source_id, b.source_id),
  );
  return { date, amount, options, best: options[0] ?? null, excluded };
}
