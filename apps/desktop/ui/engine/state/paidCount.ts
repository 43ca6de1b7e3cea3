import type { DateText } from '../core';
import { stepDate } from '../loans/schedule';
import { itemId } from '../model/itemRef';
import type { AppData, Loan, Obligation, Payment } from '../model/types';
import { dedupePayments } from '../payments/dedupe';
import { markPaid, newReversal } from '../payments/build';
import { findRecord, replaceEntry } from './records';

// Markers already in force, by installment number (a reversed marker is not in force).
function markersInForce(payments: readonly Payment[], id: string, count: number): Map<number, Payment> {
  const byTarget = new Map<string, number>();
  for (let n = 1; n <= count; n++) byTarget.set(itemId({ kind: 'installment', id, n }), n);
  const reversed = new Set<string>();
  const kept = dedupePayments(payments.filter((p) => byTarget.has(p.target_id)));
  for (const p of kept) if (p.kind === 'reversal' && p.reverses) reversed.add(p.reverses);
  const out = new Map<number, Payment>();
  for (const p of kept)
    if (p.kind === 'mark_paid' && !reversed.has(p.id)) out.set(byTarget.get(p.target_id)!, p);
  return out;
}

function freeId(taken: ReadonlySet<string>, base: string): string {
  if (!taken.has(base)) return base;
  let i = 2;
  while (taken.has(`${base}|${i}`)) i++;
  return `${base}|${i}`;
}

/**
 * The installments 1..n of a loan or installment purchase marked paid, and the markers of
 * later ones reversed: how a record that was running before it was entered says so. Payments
 * only grow, so lowering the count writes reversals.
 */
export function setPaidCount(data: AppData, id: string, n: number, today: DateText): AppData {
  const found = findRecord(data.portfolio, id);
  if (found?.kind !== 'loan' && found?.kind !== 'obligation') return data;
  const entry = found.entry as Loan | Obligation;
  const count = entry.count ?? 0;
  if (!Number.isSafeInteger(n) || n < 0 || n > count)
    throw new RangeError(`ödenmiş taksit sayısı 0 ile ${count} arasında olmalı: ${n}`);

  let payments = [...(data.portfolio.payments ?? [])];
  let portfolio = data.portfolio;
  const loan = found.kind === 'loan' ? (entry as Loan) : null;
  if (loan && loan.paid_count !== undefined) {
    // The in-memory count becomes the markers the vault stores for it, with the same ids.
    for (let k = 1; k <= loan.paid_count; k++)
      payments.push({
        id: `${id}|paid|${k}`,
        target_type: 'obligation_item',
        target_id: itemId({ kind: 'installment', id, n: k }),
        paid_on: loan.first_date ?? '1900-01-01',
        kind: 'mark_paid',
        amount: null,
      });
    const rest = { ...loan };
    delete rest.paid_count;
    portfolio = replaceEntry(portfolio, found, rest);
    payments = dedupePayments(payments);
  }

  const taken = new Set(payments.map((p) => p.id));
  const inForce = markersInForce(payments, id, count);
  const added: Payment[] = [];
  for (let k = 1; k <= count; k++) {
    const marker = inForce.get(k);
    if (k <= n && !marker) {
      const due = entry.first_date ? stepDate(entry.first_date, entry.frequency, k - 1) : today;
      const markerId = freeId(taken, `${id}|paid|${k}`);
      taken.add(markerId);
      added.push(
        markPaid({
          id: markerId,
          target_type: 'obligation_item',
          target_id: itemId({ kind: 'installment', id, n: k }),
          paid_on: due < today ? due : today,
        }),
      );
    } else if (k > n && marker) {
      const reversalId = freeId(taken, `${marker.id}|geri`);
      taken.add(reversalId);
      added.push(newReversal(marker, { id: reversalId, paid_on: today }));
    }
  }
  if (!added.length && portfolio === data.portfolio) return data;
  return { ...data, portfolio: { ...portfolio, payments: [...payments, ...added] } };
}

/** How many installments from the first are marked paid, as the form shows it again. */
export function markedPaidCount(data: AppData, id: string): number {
  const found = findRecord(data.portfolio, id);
  if (found?.kind !== 'loan' && found?.kind !== 'obligation') return 0;
  const entry = found.entry as Loan | Obligation;
  if (found.kind === 'loan' && (entry as Loan).paid_count !== undefined)
    return (entry as Loan).paid_count!;
  const inForce = markersInForce(data.portfolio.payments ?? [], id, entry.count ?? 0);
  let k = 0;
  while (inForce.has(k + 1)) k++;
  return k;
}
