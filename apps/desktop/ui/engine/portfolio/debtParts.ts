// Month parts and total parts of loans and obligations.
import { addMonths, formatDate, monthOf, parseMonth } from '../core';
import type { Occurrence } from '../loans';
import type { Loan, Obligation } from '../model';
import { itemId, itemRef } from '../model';
import { totals } from '../payments';
import type { MonthPart, TotalPart } from '../personal';
import type { Scan } from './scan';

export function loanMonthParts(scan: Scan, loan: Loan, month: string): MonthPart[] {
  const { paid, view } = scan.loan(loan);
  return view.items
    .filter((item) => monthOf(item.due_date) === month)
    .map((item) => {
      const remaining =
        item.number <= paid
          ? 0
          : scan.ledger.settle(
              itemId({ kind: 'installment', id: loan.id, n: item.number }),
              item.amount,
            ).remaining;
      return {
        ref: loan.id,
        kind: 'loan',
        item_ref: item.id,
        due_date: item.due_date,
        amount: item.amount,
        remaining,
        status: item.status,
        verified_by: item.amount === null ? null : 'user',
        note: item.amount === null ? 'amount_missing' : null,
      };
    });
}

export function loanTotalPart(scan: Scan, loan: Loan): TotalPart {
  const { remaining_principal: r } = scan.loan(loan).view;
  return {
    ref: loan.id,
    kind: 'loan',
    amount: r.amount,
    status: r.status,
    verified_by: r.source === 'bank' ? 'bank' : null,
    counted: true,
  };
}

/** Paid with a card of the portfolio: it is on that card's statements, not a payment of its own. */
export function isReflected(scan: Scan, obligation: Obligation): boolean {
  return obligation.source_id !== null && scan.cardIds.has(obligation.source_id);
}

/** `occurrenceRemaining`, settled against the occurrence's own payments only. */
function occurrenceRemainingIn(scan: Scan, occurrence: Occurrence): number | null {
  if (!occurrence.key) return occurrence.amount;
  return scan.ledger.settle(itemId(occurrence.key), occurrence.amount).remaining;
}

export function obligationMonthParts(
  scan: Scan,
  obligation: Obligation,
  month: string,
): MonthPart[] {
  const { id, kind } = obligation;
  if (isReflected(scan, obligation)) {
    return [
      {
        ref: id,
        kind,
        item_ref: null,
        due_date: null,
        amount: 0,
        remaining: 0,
        status: 'exact',
        verified_by: null,
        note: 'reflected_on_card',
      },
    ];
  }
  const next = parseMonth(addMonths(month, 1));
  const last = formatDate(next.year, next.month, 15);
  return scan
    .occurrences(obligation, last, month)
    .filter((o) => (o.due_date === null ? o.month === month : monthOf(o.due_date) === month))
    .map((o) => ({
      ref: id,
      kind,
      item_ref: o.key ? itemRef(o.key) : null,
      due_date: o.due_date,
      amount: o.amount,
      remaining: occurrenceRemainingIn(scan, o),
      status: o.status,
      verified_by: o.amount === null ? null : 'user',
      note: o.amount === null ? 'amount_missing' : null,
    }));
}

/** What is still owed on an installment purchase, cheque or note; bills and card purchases add nothing. */
export function obligationTotalPart(scan: Scan, obligation: Obligation): TotalPart | null {
  const { id, kind } = obligation;
  if (isReflected(scan, obligation) || kind === 'recurring') return null;
  if (!obligation.first_date) throw new RangeError(`ilk vade gerekli: ${id}`);
  const hasCount = obligation.count != null || kind === 'cheque' || kind === 'note';
  if (!hasCount && !obligation.end_date)
    throw new RangeError(`taksitte sayı ya da bitiş gerekli: ${id}`);
  const left = totals(
    scan
      .occurrences(obligation, '9999-12-31')
      .map((o) => ({ amount: occurrenceRemainingIn(scan, o), status: o.status })),
  );
  const unknown = left.unknown_count > 0;
  return {
    ref: id,
    kind,
    amount: unknown ? null : left.total,
    status: unknown ? 'unknown' : 'exact',
    verified_by: unknown ? null : 'user',
    counted: true,
  };
}
