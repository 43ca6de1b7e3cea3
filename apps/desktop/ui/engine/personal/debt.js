// Money owed to people, in its own unit; payments live in the debt's own list and amounts reach
// lira totals through `convertToTry`.
import { addMonthsToDate, checkAmount, divRound, mulDivRound, MoneyError, monthOf, parseDate, toSafeNumber, UNITS, } from '../core';
import { itemRef } from '../model';
import { convertToTry, rateOnOrBefore } from './fx';
export function debtInstallmentAmounts(principal, installment, count) {
    checkAmount(principal, 'principal');
    checkAmount(installment, 'installment_amount');
    if (!Number.isSafeInteger(count) || count < 1)
        throw new RangeError('taksit sayısı 1 ya da üstü olmalı');
    const last = BigInt(principal) - BigInt(installment) * BigInt(count - 1);
    if (last <= 0n)
        throw new RangeError('taksitler ana borcu aşıyor');
    return [...Array(count - 1).fill(installment), toSafeNumber(last)];
}
function checkPaymentValue(amount) {
    checkAmount(amount, 'payment');
    if (amount === 0)
        throw new MoneyError('zero_payment', 'payment sıfır olamaz');
    return amount;
}
function checkDebt(debt) {
    checkAmount(debt.principal, 'principal');
    if (debt.open_ended)
        return null;
    const { installment_amount, count, first_date } = debt;
    if (installment_amount == null || count == null || !first_date) {
        throw new RangeError('taksitli kişiye borçta installment_amount, count ve first_date gerekli');
    }
    checkAmount(installment_amount, 'installment_amount');
    if (!Number.isSafeInteger(count) || count < 1)
        throw new RangeError('taksit sayısı 1 ya da üstü olmalı');
    if (debt.frequency != null && debt.frequency !== 'monthly')
        throw new RangeError('yalnız aylık sıklık');
    return { installment: installment_amount, count, first_date };
}
function sumPayments(payments, itemNumber) {
    let sum = 0n;
    for (const p of payments) {
        checkPaymentValue(p.amount);
        if (itemNumber === undefined || p.item_number === itemNumber)
            sum += BigInt(p.amount);
    }
    return sum;
}
const conversionFields = (c) => ({
    amount: c.amount,
    status: c.status,
    stale: c.stale,
    reason: c.reason ?? null,
    rate_as_of: c.rate?.as_of ?? null,
});
export function personalDebtView(debt, payments, rates, ctx) {
    const schedule = checkDebt(debt);
    const paid = sumPayments(payments);
    const principal = BigInt(debt.principal);
    const remaining = toSafeNumber(paid >= principal ? 0n : principal - paid);
    const overpaid = toSafeNumber(paid > principal ? paid - principal : 0n);
    const value = conversionFields(convertToTry(remaining, debt.unit, rates, ctx.today, ctx.today, ctx.rules));
    let items = null;
    if (schedule) {
        const amounts = debtInstallmentAmounts(debt.principal, schedule.installment, schedule.count);
        items = amounts.map((amountUnit, i) => {
            const n = i + 1;
            const due = addMonthsToDate(schedule.first_date, i);
            const at = due < ctx.today ? due : ctx.today;
            const c = conversionFields(convertToTry(amountUnit, debt.unit, rates, at, ctx.today, ctx.rules));
            return {
                id_input: itemRef({ kind: 'installment', id: debt.id, n }),
                number: n,
                due_date: due,
                amount_unit: amountUnit,
                paid_unit: toSafeNumber(sumPayments(payments, n)),
                ...c,
            };
        });
    }
    return {
        obligation_id: debt.id,
        unit: debt.unit,
        remaining_unit: remaining,
        overpaid_unit: overpaid,
        try_value: value.amount,
        status: value.status,
        stale: value.stale,
        reason: value.reason,
        rate_as_of: value.rate_as_of,
        included_in_totals: value.amount !== null,
        in_monthly_minimum: !debt.open_ended,
        in_calendar: !debt.open_ended,
        items,
    };
}
/** Monthly interest the user wants to see as the cost of the remaining debt. */
export function personalDebtCost(debt, payments, rates, ctx) {
    const rate = debt.interest_rate_bp;
    if (rate === undefined || rate === null)
        return null;
    if (!Number.isSafeInteger(rate) || rate < 0) {
        throw new RangeError('faiz oranı negatif olmayan tam sayı (baz puan) olmalı');
    }
    const { remaining_unit } = personalDebtView(debt, payments, rates, ctx);
    if (debt.unit === 'TRY') {
        return {
            cost: mulDivRound(remaining_unit, rate, 10000),
            effective_rate_bp: rate,
            status: 'estimated',
            reason: null,
        };
    }
    const fx = rateOnOrBefore(rates, debt.unit, ctx.today);
    if (!fx)
        return { cost: null, effective_rate_bp: rate, status: 'unknown', reason: 'rate_missing' };
    const cost = divRound(BigInt(remaining_unit) * BigInt(fx.rate_try) * BigInt(rate), BigInt(UNITS[debt.unit].minor) * 10000n);
    return { cost: toSafeNumber(cost), effective_rate_bp: rate, status: 'estimated', reason: null };
}
/** The installments of a scheduled debt due in the month, as month parts. */
export function personalDebtMonthParts(entry, month, rates, ctx) {
    return personalDebtMonthPartsOf(entry, personalDebtView(entry.debt, entry.payments ?? [], rates, ctx), month, rates, ctx);
}
/** `personalDebtMonthParts` from the debt's view, which does not depend on the month. */
export function personalDebtMonthPartsOf(entry, view, month, rates, ctx) {
    const { debt } = entry;
    return (view.items ?? [])
        .filter((item) => monthOf(item.due_date) === month)
        .map((item) => {
        const at = item.due_date < ctx.today ? item.due_date : ctx.today;
        const open = Math.max(item.amount_unit - item.paid_unit, 0);
        const remaining = item.amount === null
            ? null
            : convertToTry(open, debt.unit, rates, at, ctx.today, ctx.rules).amount;
        return {
            ref: debt.id,
            kind: 'personal_debt',
            item_ref: item.id_input,
            due_date: item.due_date,
            amount: item.amount,
            remaining,
            status: item.status,
            verified_by: null,
            note: item.amount === null ? 'amount_missing' : null,
        };
    });
}
export function personalDebtTotalPart(entry, rates, ctx) {
    const view = personalDebtView(entry.debt, entry.payments ?? [], rates, ctx);
    return {
        ref: entry.debt.id,
        kind: 'personal_debt',
        amount: view.try_value,
        status: view.status,
        verified_by: null,
        counted: true,
    };
}
/** Adds a payment to the debt's own list, in the debt's unit. */
export function payDebt(data, debtId, payment) {
    const debts = data.portfolio.personal_debts ?? [];
    const index = debts.findIndex((e) => e.debt.id === debtId);
    if (index < 0)
        throw new RangeError(`kişiye borç bulunamadı: ${debtId}`);
    const entry = debts[index];
    parseDate(payment.paid_on);
    checkPaymentValue(payment.amount);
    if (payment.item_number !== undefined &&
        (!Number.isSafeInteger(payment.item_number) || payment.item_number < 1)) {
        throw new RangeError("taksit sırası 1'den başlar");
    }
    const list = entry.payments ?? [];
    if (list.some((p) => p.id === payment.id))
        return data;
    const added = { id: payment.id, paid_on: payment.paid_on, amount: payment.amount };
    if (payment.item_number !== undefined)
        added.item_number = payment.item_number;
    const next = [...debts];
    next[index] = { ...entry, payments: [...list, added] };
    return { ...data, portfolio: { ...data.portfolio, personal_debts: next } };
}
