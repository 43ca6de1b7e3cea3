// Month parts and total parts of loans and obligations.
import { monthOf } from '../core';
import { itemId, itemRef } from '../model';
import { totals } from '../payments';
const NO_PARTS = [];
const itemMonths = new WeakMap();
function itemsIn(view, month) {
    let byMonth = itemMonths.get(view);
    if (!byMonth) {
        byMonth = new Map();
        for (const item of view.items) {
            const m = monthOf(item.due_date);
            const same = byMonth.get(m);
            if (same)
                same.push(item);
            else
                byMonth.set(m, [item]);
        }
        itemMonths.set(view, byMonth);
    }
    return byMonth.get(month) ?? [];
}
export function loanMonthParts(scan, loan, month) {
    const { paid, view } = scan.loan(loan);
    const items = itemsIn(view, month);
    if (items.length === 0)
        return NO_PARTS;
    let targets = [];
    const inputs = () => {
        targets = items.map((item) => itemId({ kind: 'installment', id: loan.id, n: item.number }));
        return [view, paid, ...targets.map((t) => scan.ledger.of(t))];
    };
    return scan.keep(loan, `month|${month}`, inputs, () => items.map((item, i) => {
        const remaining = item.number <= paid ? 0 : scan.ledger.settle(targets[i], item.amount).remaining;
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
    }));
}
export function loanTotalPart(scan, loan) {
    const { view } = scan.loan(loan);
    return scan.keep(loan, 'total', [view], () => {
        const { remaining_principal: r } = view;
        return [
            {
                ref: loan.id,
                kind: 'loan',
                amount: r.amount,
                status: r.status,
                verified_by: r.source === 'bank' ? 'bank' : null,
                counted: true,
            },
        ];
    });
}
/** Paid with a card of the portfolio: it is on that card's statements, not a payment of its own. */
export function isReflected(scan, obligation) {
    return obligation.source_id !== null && scan.cardIds.has(obligation.source_id);
}
/** `occurrenceRemaining`, settled against the occurrence's own payments only. */
function occurrenceRemainingIn(scan, occurrence) {
    if (!occurrence.key)
        return occurrence.amount;
    return scan.ledger.settle(itemId(occurrence.key), occurrence.amount).remaining;
}
export function obligationMonthParts(scan, obligation, month) {
    const { id, kind } = obligation;
    if (isReflected(scan, obligation)) {
        return scan.keep(obligation, 'reflected', [], () => [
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
        ]);
    }
    const due = scan.occurrencesIn(obligation, month);
    if (due.length === 0)
        return NO_PARTS;
    const inputs = () => [due, ...due.map((o) => (o.key ? scan.ledger.of(itemId(o.key)) : null))];
    return scan.keep(obligation, `month|${month}`, inputs, () => due.map((o) => ({
        ref: id,
        kind,
        item_ref: o.key ? itemRef(o.key) : null,
        due_date: o.due_date,
        amount: o.amount,
        remaining: occurrenceRemainingIn(scan, o),
        status: o.status,
        verified_by: o.amount === null ? null : 'user',
        note: o.amount === null ? 'amount_missing' : null,
    })));
}
/** What is still owed on an installment purchase, cheque or note; bills and card purchases add nothing. */
export function obligationTotalPart(scan, obligation) {
    const { id, kind } = obligation;
    if (isReflected(scan, obligation) || kind === 'recurring')
        return NO_TOTALS;
    if (!obligation.first_date)
        throw new RangeError(`ilk vade gerekli: ${id}`);
    const hasCount = obligation.count != null || kind === 'cheque' || kind === 'note';
    if (!hasCount && !obligation.end_date)
        throw new RangeError(`taksitte sayı ya da bitiş gerekli: ${id}`);
    let all = [];
    const inputs = () => {
        all = scan.occurrences(obligation, '9999-12-31');
        return [all, ...all.map((o) => (o.key ? scan.ledger.of(itemId(o.key)) : null))];
    };
    return scan.keep(obligation, 'total', inputs, () => {
        const left = totals(all.map((o) => ({ amount: occurrenceRemainingIn(scan, o), status: o.status })));
        const unknown = left.unknown_count > 0;
        return [
            {
                ref: id,
                kind,
                amount: unknown ? null : left.total,
                status: unknown ? 'unknown' : 'exact',
                verified_by: unknown ? null : 'user',
                counted: true,
            },
        ];
    });
}
const NO_TOTALS = [];
