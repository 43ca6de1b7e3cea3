// Scheduled dates are always taken from the first date with a growing step, so the day of
// month lowered in a short month never drifts into later months.
import {
  addDays,
  addMonths,
  addMonthsToDate,
  checkAmount,
  monthOf,
  type AmountStatus,
} from '../core';
import type { CustomHoliday, Frequency, ItemKey, Obligation, Payment } from '../model';
import { itemId, itemRef } from '../model';
import { settleTarget } from '../payments';
import { nextBusinessDay, type CalcContext, type RulesPackage } from '../rules';

const MAX_OCCURRENCES = 1200;

export interface ScheduleItem {
  /** The item reference text. */
  id: string;
  number: number;
  original_date: string;
  due_date: string;
  amount: number | null;
  status: AmountStatus;
}

export interface ScheduleInput {
  obligation_id: string;
  first_date: string;
  frequency?: Frequency | null;
  count?: number | null;
  end_date?: string | null;
  amount: number | null;
  status?: AmountStatus;
}

export interface Occurrence {
  obligation_id: string;
  /** From 1; 0 for the undated occurrence of a recurring bill without a first date. */
  number: number;
  original_date: string | null;
  due_date: string | null;
  month: string | null;
  key: ItemKey | null;
  amount: number | null;
  status: AmountStatus;
}

export function stepDate(
  first: string,
  frequency: Frequency | null | undefined,
  k: number,
): string {
  switch (frequency ?? 'monthly') {
    case 'weekly':
      return addDays(first, 7 * k);
    case 'monthly':
      return addMonthsToDate(first, k);
    case 'quarterly':
      return addMonthsToDate(first, 3 * k);
    case 'yearly':
      return addMonthsToDate(first, 12 * k);
    default:
      throw new RangeError(`geçersiz sıklık: ${String(frequency)}`);
  }
}

export function installmentSchedule(
  input: ScheduleInput,
  rules: RulesPackage,
  customHolidays: readonly CustomHoliday[] = [],
): ScheduleItem[] {
  const { count = null, end_date = null, amount } = input;
  if (count !== null && (!Number.isSafeInteger(count) || count < 0)) {
    throw new RangeError(`geçersiz taksit sayısı: ${String(count)}`);
  }
  if (count === null && !end_date) throw new RangeError('count ya da end_date gerekli');
  if (amount !== null) checkAmount(amount);
  const status: AmountStatus = amount === null ? 'unknown' : (input.status ?? 'exact');
  const limit = count ?? MAX_OCCURRENCES;
  const items: ScheduleItem[] = [];
  for (let k = 0; k < limit; k++) {
    const original = stepDate(input.first_date, input.frequency, k);
    if (end_date && original > end_date) break;
    items.push({
      id: itemRef({ kind: 'installment', id: input.obligation_id, n: k + 1 }),
      number: k + 1,
      original_date: original,
      due_date: nextBusinessDay(original, rules, customHolidays),
      amount,
      status,
    });
  }
  return items;
}

/** The last scheduled date whose occurrence can fall due in the month, moved past closed days. */
export function monthHorizon(month: string): string {
  return `${addMonths(month, 1)}-15`;
}

/** Occurrences of an installment purchase, recurring bill, cheque or note up to `lastDate`. */
export function obligationSchedule(
  obligation: Obligation,
  lastDate: string,
  ctx: CalcContext,
  customHolidays: readonly CustomHoliday[] = ctx.custom_holidays ?? [],
  month?: string | null,
): Occurrence[] {
  const { id, kind, amount, count } = obligation;
  if (amount !== null) checkAmount(amount);
  const status: AmountStatus = amount === null ? 'unknown' : 'exact';
  if (count !== null && count !== undefined && (!Number.isSafeInteger(count) || count < 0)) {
    throw new RangeError(`geçersiz kalem sayısı: ${String(count)}`);
  }
  const limit = count ?? (kind === 'cheque' || kind === 'note' ? 1 : MAX_OCCURRENCES);
  const frequency = obligation.frequency ?? 'monthly';
  if (!obligation.first_date) {
    if (kind !== 'recurring' || frequency !== 'monthly') {
      throw new RangeError(`ilk vade yalnız aylık düzenli ödemede boş olabilir: ${id}`);
    }
    if (!month) return [];
    return [
      {
        obligation_id: id,
        number: 0,
        original_date: null,
        due_date: null,
        month,
        key: null,
        amount,
        status,
      },
    ];
  }
  const end = obligation.end_date ?? null;
  const out: Occurrence[] = [];
  for (let k = 0; k < limit; k++) {
    const original = stepDate(obligation.first_date, frequency, k);
    if ((end && original > end) || original > lastDate) break;
    const due = nextBusinessDay(original, ctx.rules, customHolidays);
    if (obligation.tracked_from && due < obligation.tracked_from) continue;
    const key: ItemKey =
      kind === 'recurring'
        ? { kind: 'recurring', id, date: original }
        : { kind: 'installment', id, n: k + 1 };
    const paid = obligation.paid_amounts?.[original];
    out.push({
      obligation_id: id,
      number: k + 1,
      original_date: original,
      due_date: due,
      month: monthOf(due),
      key,
      amount: paid ?? amount,
      status: paid === undefined ? status : 'exact',
    });
  }
  return out;
}

/** What is still due on an occurrence after its payments. */
export function occurrenceRemaining(
  occurrence: Occurrence,
  payments: readonly Payment[],
): number | null {
  if (!occurrence.key) return occurrence.amount;
  return settleTarget(payments, { target_id: itemId(occurrence.key), due: occurrence.amount })
    .remaining;
}
