import { findRecord, replaceEntry } from './records';
// Payments only grow: one already present (same id) is not added twice.
export function addPayment(data, payment) {
    const payments = data.portfolio.payments ?? [];
    if (payments.some((p) => p.id === payment.id))
        return data;
    return { ...data, portfolio: { ...data.portfolio, payments: [...payments, payment] } };
}
// A reversal cancels a payment; a personal debt also drops it from its own list.
export function undoPayment(data, reversal, debtId) {
    let next = addPayment(data, reversal);
    const found = debtId ? findRecord(next.portfolio, debtId) : undefined;
    if (found?.kind === 'personal_debt') {
        const entry = found.entry;
        const payments = (entry.payments ?? []).filter((p) => p.id !== reversal.reverses);
        next = { ...next, portfolio: replaceEntry(next.portfolio, found, { ...entry, payments }) };
    }
    return next;
}
