import { addMonths, monthOf } from '../core';
import type { Portfolio } from '../model';

// Ten years of months at most: older items are not looked for.
const OLDEST_MONTHS = 120;

/**
 * The first month to look for overdue items of loans, obligations and personal debts: the month
 * of the earliest scheduled date, at most ten years back, never after `latest`.
 */
export function overdueSearchStart(portfolio: Portfolio, today: string, latest: string): string {
  let first: string | null = null;
  const see = (d: string | null | undefined) => {
    if (d && (first === null || d < first)) first = d;
  };
  for (const l of portfolio.loans ?? []) see(l.first_date);
  for (const o of portfolio.obligations ?? []) see(o.first_date);
  for (const d of portfolio.personal_debts ?? []) if (!d.debt.open_ended) see(d.debt.first_date);
  const oldest = addMonths(monthOf(today), -OLDEST_MONTHS);
  if (first === null) return latest;
  const m = monthOf(first);
  return m < oldest ? oldest : m > latest ? latest : m;
}
