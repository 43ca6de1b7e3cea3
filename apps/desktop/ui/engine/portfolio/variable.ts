// Bills whose amount changes every month (electricity, gas) are planned at the average of what
// was actually paid for them lately, and shown as estimates.
import { addMonths, divRound, monthOf, parseMonth, toSafeNumber } from '../core';
import { monthHorizon, obligationSchedule } from '../loans';
import type { AppData, Label, Obligation, Payment, Portfolio } from '../model';
import { itemId } from '../model';
import { totals, type Settlement, type Totals, type MonthPart } from '../payments';
import { withPortfolioHolidays, type CalcContext } from '../rules';
import { ledger, type Ledger } from './ledger';
import { cached } from './memo';
import { remainingPart } from './month';

const LOOKBACK_MONTHS = 12;
const AVERAGED_MONTHS = 3;

export interface BillPaid {
  amount: number;
  /** Some occurrence was only marked paid: its planned amount stands in for the real one. */
  estimated: boolean;
}

function inForce(s: Settlement): Payment[] {
  const cancelled = new Set(
    s.records_kept
      .filter((p) => p.kind === 'reversal' && !s.orphan_reversals.includes(p))
      .map((p) => p.reverses),
  );
  return s.records_kept.filter((p) => p.kind !== 'reversal' && !cancelled.has(p.id));
}

function paidIn(ctx: CalcContext, book: Ledger, bill: Obligation, month: string): BillPaid | null {
  const last = monthHorizon(month);
  let sum = 0n;
  let counted = 0;
  let estimated = false;
  for (const o of obligationSchedule(bill, last, ctx, ctx.custom_holidays, month)) {
    if (o.key === null || o.month !== month) continue;
    const s = book.settle(itemId(o.key), o.amount);
    if (s.unique_payments === 0 || s.effective_paid === null) continue;
    sum += BigInt(s.effective_paid);
    counted++;
    const force = inForce(s);
    const money = force.some((p) => p.kind !== 'mark_paid' && !s.invalid_records.includes(p));
    if (!money) estimated = true;
  }
  return counted === 0 ? null : { amount: toSafeNumber(sum), estimated };
}

/** What was paid for the bill's occurrences of the month; null when nothing was planned or paid. */
export function billPaidInMonth(
  portfolio: Portfolio,
  ctx: CalcContext,
  bill: Obligation,
  month: string,
): BillPaid | null {
  parseMonth(month);
  return paidIn(
    withPortfolioHolidays(ctx, portfolio),
    ledger(portfolio.payments ?? []),
    bill,
    month,
  );
}

function averageOf(ctx: CalcContext, book: Ledger, bill: Obligation): number | null {
  const found: number[] = [];
  const start = monthOf(ctx.today);
  for (let k = 0; k < LOOKBACK_MONTHS && found.length < AVERAGED_MONTHS; k++) {
    const paid = paidIn(ctx, book, bill, addMonths(start, -k));
    if (paid && !paid.estimated) found.push(paid.amount);
  }
  if (found.length === 0) return null;
  const sum = found.reduce((a, b) => a + BigInt(b), 0n);
  return toSafeNumber(divRound(sum, BigInt(found.length)));
}

/** The average of the last (at most three) months actually paid for the bill, within a year. */
export function variableBillAmount(
  data: AppData,
  ctx: CalcContext,
  bill: Obligation,
): number | null {
  const { portfolio } = data;
  return averageOf(withPortfolioHolidays(ctx, portfolio), ledger(portfolio.payments ?? []), bill);
}

const isVarying = (labels: Record<string, Label>, id: string): boolean =>
  Object.hasOwn(labels, id) && labels[id]?.degisken === true;

// What was paid in money on each occurrence up to today: a varying bill's real amount.
function paidAmounts(ctx: CalcContext, book: Ledger, bill: Obligation): Record<string, number> {
  const out: Record<string, number> = {};
  const plain = { ...bill, paid_amounts: undefined };
  for (const o of obligationSchedule(plain, ctx.today, ctx, ctx.custom_holidays)) {
    if (o.key === null || o.original_date === null) continue;
    const s = book.settle(itemId(o.key), o.amount);
    if (s.unique_payments === 0) continue;
    const money = inForce(s).filter(
      (p) => p.kind !== 'mark_paid' && !s.invalid_records.includes(p) && p.amount !== null,
    );
    if (money.length) out[o.original_date] = toSafeNumber(money.reduce((a, p) => a + BigInt(p.amount!), 0n));
  }
  return out;
}

const sameAmounts = (a: Readonly<Record<string, number>> | undefined, b: Record<string, number>) => {
  const keys = Object.keys(b);
  return (
    !!a && Object.keys(a).length === keys.length && keys.every((k) => a[k] === b[k])
  );
};

/**
 * The data with every varying bill planned at its recent average (unchanged when there is none),
 * and each past occurrence paid in money taken at what was paid: a bill paid on its day is paid,
 * whatever the average says.
 */
export function withVariableBills(data: AppData, ctx: CalcContext): AppData {
  const obligations = data.portfolio.obligations ?? [];
  if (!obligations.some((o) => o.kind === 'recurring' && isVarying(data.labels, o.id))) return data;
  return estimated(data, ctx, obligations);
}

/**
 * The figures every view shows: varying bills estimated, and a recurring bill entered after it
 * began not asked for the occurrences due before it was entered.
 */
export function figures(data: AppData, ctx: CalcContext): AppData {
  const obligations = data.portfolio.obligations ?? [];
  let changed = false;
  const tracked = obligations.map((o) => {
    const added = data.labels[o.id]?.added_on;
    if (o.kind !== 'recurring' || !added || !o.first_date || o.first_date >= added) return o;
    if (o.tracked_from === added) return o;
    changed = true;
    return { ...o, tracked_from: added };
  });
  const next = changed ? { ...data, portfolio: { ...data.portfolio, obligations: tracked } } : data;
  return withVariableBills(next, ctx);
}

function estimated(data: AppData, ctx: CalcContext, obligations: readonly Obligation[]): AppData {
  const calc = withPortfolioHolidays(ctx, data.portfolio);
  const book = ledger(data.portfolio.payments ?? []);
  let changed = false;
  const next = obligations.map((o) => {
    if (o.kind !== 'recurring' || !isVarying(data.labels, o.id)) return o;
    const average = averageOf(calc, book, o) ?? o.amount;
    const paid = paidAmounts(calc, book, o);
    const samePaid = Object.keys(paid).length === 0 ? !o.paid_amounts : sameAmounts(o.paid_amounts, paid);
    if (average === o.amount && samePaid) return o;
    changed = true;
    const bill: Obligation = { ...o, amount: average };
    if (Object.keys(paid).length) bill.paid_amounts = paid;
    else delete bill.paid_amounts;
    return bill;
  });
  return changed ? { ...data, portfolio: { ...data.portfolio, obligations: next } } : data;
}

export function effectiveStatus<S extends string>(
  labels: Record<string, Label>,
  kind: string,
  ref: string,
  status: S,
): S | 'estimated' {
  return kind === 'recurring' && status === 'exact' && isVarying(labels, ref)
    ? 'estimated'
    : status;
}

// Kept by the parts list and the labels, which the month view and the app keep while unchanged.
const minimums = new WeakMap<readonly MonthPart[], WeakMap<Record<string, Label>, Totals>>();

/** What is left to pay of the parts, a varying bill counting as an estimate; read it only. */
export function monthMinimumTotals(
  labels: Record<string, Label>,
  parts: readonly MonthPart[],
): Totals {
  const byLabels = cached(minimums, parts, () => new WeakMap<Record<string, Label>, Totals>());
  return cached(byLabels, labels, () =>
    totals(
      parts.map((p) =>
        p.remaining === null || p.remaining === 0
          ? remainingPart(p)
          : remainingPart(p, effectiveStatus(labels, p.kind, p.ref, p.status)),
      ),
    ),
  );
}
