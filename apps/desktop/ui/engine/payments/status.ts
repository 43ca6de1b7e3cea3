import type { DateText } from '../core';

export type Durum = 'overdue' | 'exact' | 'estimated' | 'missing' | 'paid';

/** The order in which the calendar draws its status dots. */
export const DURUM_ORDER: readonly Durum[] = ['overdue', 'exact', 'estimated', 'missing', 'paid'];

export function rowStatus(
  paid: boolean,
  dueDate: DateText | null | undefined,
  kind: string,
  amount: number | null | undefined,
  status: string | null | undefined,
  today: DateText,
): Durum {
  if (paid) return 'paid';
  const past = dueDate != null && dueDate < today;
  const unknown = amount == null;
  // The bank collects overdraft interest itself, so a past charge is never overdue.
  if (kind === 'overdraft' && past) return unknown ? 'missing' : 'estimated';
  if (past && !(kind === 'card' && unknown)) return 'overdue';
  if (unknown) return 'missing';
  if (status === 'estimated' || status === 'unverified') return 'estimated';
  return 'exact';
}
