// The card as the engine reads it: installment purchases paid with it (or with its
// supplementary cards) joined in, and terms inferred from a statement when none were entered.
import { addMonthsToDate, checkAmount, daysBetween, parseDate } from '../core';
import { lastStatement } from './statements';
function checkCount(value, field) {
    if (typeof value !== 'number' || !Number.isSafeInteger(value) || value < 0) {
        throw new RangeError(`${field} negatif olmayan tam sayı olmalı: ${String(value)}`);
    }
    return value;
}
/** Installments of the purchase not yet billed at the date. */
export function remainingInstallments(installment, date) {
    checkAmount(installment.installment_amount, 'installment_amount');
    const count = checkCount(installment.count, 'count');
    let billed;
    if (installment.billed_count !== null && installment.billed_count !== undefined) {
        billed = checkCount(installment.billed_count, 'billed_count');
        if (billed > count)
            throw new RangeError('billed_count taksit sayısını aşamaz');
    }
    else {
        billed = 0;
        while (billed < count && addMonthsToDate(installment.first_date, billed) <= date)
            billed++;
    }
    return count - billed;
}
export function effectiveCard(portfolio, entry) {
    const account = entry.account;
    const id = account.source_id;
    const supplementary = (portfolio.cards ?? [])
        .map((c) => c.account)
        .filter((a) => a.parent_card_id === id && a.source_id !== id);
    const payers = new Set([id, ...supplementary.map((a) => a.source_id)]);
    const last = lastStatement(account);
    const linked = [];
    for (const o of portfolio.obligations ?? []) {
        if (o.kind !== 'installment' || o.amount === null || o.count === null || o.source_id === null)
            continue;
        if (!payers.has(o.source_id))
            continue;
        let first = o.first_date;
        if (!first) {
            if (!last || o.billed_count === null || o.billed_count === undefined) {
                throw new RangeError(`karta bağlı taksitte ilk tarih ya da ekstreye giren sayı gerekli: ${o.id}`);
            }
            first = addMonthsToDate(last.period_end, -Math.max(0, o.billed_count - 1));
        }
        linked.push({
            obligation_id: o.id,
            installment_amount: o.amount,
            count: o.count,
            first_date: first,
            billed_count: o.billed_count ?? null,
        });
    }
    const installments = [
        ...(account.installments ?? []),
        ...supplementary.flatMap((a) => a.installments ?? []),
        ...linked,
    ];
    let terms = account.terms ?? [];
    if (terms.length === 0 && last && last.due_date && last.due_date >= last.period_end) {
        terms = [
            {
                statement_day: parseDate(last.period_end).day,
                due_rule: 'offset_days',
                due_value: daysBetween(last.period_end, last.due_date),
                valid_from: null,
            },
        ];
    }
    return { ...account, installments, terms };
}
