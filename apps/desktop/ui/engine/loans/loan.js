// A loan's amortisation follows the contractual rate over time. Two balances run side by side:
// X restarts from the bank's latest stated balance, Y is pure computation from the principal,
// so the screen can show both what the bank says and how far the contract has drifted from it.
import { checkAmount, mulDivRound, toSafeNumber } from '../core';
import { itemId } from '../model';
import { settleTarget } from '../payments';
import { annuityPayment, installmentDeviates } from './annuity';
import { balanceOf, growBalance, payBalance, roundBalance } from './balance';
import { installmentSchedule } from './schedule';
import { checkRateBp, effectiveMonthlyRate } from './tax';
function invalid(field, value) {
    return new RangeError(`geçersiz ${field}: ${String(value)}`);
}
function checkNonNegative(value, field) {
    if (value === null || value === undefined)
        return;
    try {
        checkAmount(value, field);
    }
    catch {
        throw invalid(field, value);
    }
}
function checkLoan(loan) {
    const { count } = loan;
    if (!Number.isSafeInteger(count) || count < 1)
        throw invalid('count', count);
    const paid = loan.paid_count ?? 0;
    if (!Number.isSafeInteger(paid) || paid < 0 || paid > count)
        throw invalid('paid_count', loan.paid_count);
    checkNonNegative(loan.principal, 'principal');
    checkNonNegative(loan.installment_amount, 'installment_amount');
    for (const r of loan.rates ?? [])
        checkNonNegative(r.installment_amount, 'rates.installment_amount');
    for (const s of loan.balance_snapshots ?? [])
        checkNonNegative(s.amount, 'balance_snapshots.amount');
    for (const r of loan.rates ?? [])
        checkRateBp(r.rate_monthly_bp, 'rate_monthly_bp');
    const frequency = loan.frequency ?? 'monthly';
    if (frequency !== 'monthly' && (loan.rates ?? []).some((r) => r.rate_monthly_bp > 0)) {
        throw new RangeError('faizli kredi yalnız aylık taksitle hesaplanır');
    }
    return paid;
}
/** The installment index (from 0) at which each rate takes over; later rates win ties. */
function rateStarts(loan, scheduled) {
    const rates = [...(loan.rates ?? [])].sort((a, b) => a.valid_from < b.valid_from ? -1 : a.valid_from > b.valid_from ? 1 : 0);
    const starts = new Map();
    if (rates.length === 0)
        return starts;
    if (rates.length > 1 && !loan.first_date)
        throw new RangeError('oran değişikliği için first_date gerekli');
    starts.set(0, rates[0]);
    for (const rate of rates.slice(1)) {
        let k = 0;
        while (k < scheduled.length && scheduled[k] < rate.valid_from)
            k++;
        if (k < loan.count)
            starts.set(k, rate);
    }
    return starts;
}
function latestBankSnapshot(snapshots) {
    let best = null;
    for (const s of snapshots)
        if (s.entered_by === 'bank' && (!best || s.as_of >= best.as_of))
            best = s;
    return best;
}
export function earlyCloseCost(remaining, feeBp) {
    const fee = checkRateBp(feeBp, 'early_close_fee_bp');
    if (remaining === null)
        return { amount: null, status: 'unknown' };
    return {
        amount: toSafeNumber(BigInt(remaining) + BigInt(mulDivRound(remaining, fee, 10000))),
        status: 'estimated',
    };
}
export function loanView(loan, ctx, customHolidays = ctx.custom_holidays ?? []) {
    const paid = checkLoan(loan);
    const { count } = loan;
    const profile = loan.tax_profile ?? 'individual';
    const taxDate = loan.drawn_on ?? loan.first_date ?? ctx.today;
    const schedule = loan.first_date
        ? installmentSchedule({
            obligation_id: loan.id,
            first_date: loan.first_date,
            frequency: loan.frequency,
            count,
            amount: null,
        }, ctx.rules, customHolidays)
        : [];
    const starts = rateStarts(loan, schedule.map((i) => i.original_date));
    const hasRates = starts.size > 0;
    const bank = latestBankSnapshot(loan.balance_snapshots ?? []);
    let f = null;
    if (bank) {
        f = loan.first_date
            ? Math.min(schedule.filter((i) => i.due_date <= bank.as_of).length, paid)
            : paid;
    }
    let x = loan.principal === null ? null : balanceOf(loan.principal);
    let y = x;
    // x rounded, carried from one period's closing to the next one's opening.
    let xRounded = null;
    let computedRemaining = null;
    let bankRemaining = null;
    const segments = [];
    const rows = [];
    let rate = null;
    let installment = null;
    for (let p = 0; p < count; p++) {
        if (p === f && bank) {
            x = balanceOf(bank.amount);
            xRounded = null;
        }
        const opening = x ? (xRounded ??= roundBalance(x)) : null;
        if (p === paid) {
            computedRemaining = hasRates && y ? roundBalance(y) : null;
            bankRemaining = opening;
        }
        const starting = starts.get(p);
        if (p === 0 || starting) {
            rate = starting
                ? effectiveMonthlyRate(starting.rate_monthly_bp, profile, taxDate, ctx.rules, 'loan')
                : null;
            const computed = opening !== null && rate ? annuityPayment(opening, rate.rate, count - p) : null;
            const stated = p === 0
                ? (loan.installment_amount ?? starting?.installment_amount ?? null)
                : (starting?.installment_amount ?? null);
            installment = stated ?? computed;
            segments.push({
                from_number: p + 1,
                rate_monthly_bp: starting?.rate_monthly_bp ?? null,
                effective: rate,
                installment,
                status: stated !== null ? 'exact' : computed !== null ? 'estimated' : 'unknown',
                computed_installment: computed,
                deviation: stated !== null && computed !== null && installmentDeviates(stated, computed),
            });
        }
        if (!rate || installment === null) {
            x = null;
            y = null;
            continue;
        }
        if (y)
            y = payBalance(growBalance(y, rate.rate), installment);
        if (x && opening !== null) {
            const grown = growBalance(x, rate.rate);
            x = payBalance(grown, installment);
            const closing = roundBalance(x);
            xRounded = closing;
            rows.push({
                number: p + 1,
                opening,
                interest: roundBalance(grown) - opening,
                principal: opening - closing,
                closing,
                from_bank: p === f,
            });
        }
    }
    if (paid === count)
        computedRemaining = hasRates && y ? roundBalance(y) : null;
    let remaining;
    if (paid === count)
        remaining = { amount: 0, status: 'exact', source: 'closed' };
    else if (bank && f === paid)
        remaining = { amount: bank.amount, status: 'exact', source: 'bank' };
    else if (bank && bankRemaining !== null)
        remaining = { amount: bankRemaining, status: 'estimated', source: 'bank' };
    else if (!bank && computedRemaining !== null)
        remaining = { amount: computedRemaining, status: 'estimated', source: 'computed' };
    else
        remaining = { amount: null, status: 'unknown', source: null };
    const segmentFor = (n) => {
        let found = segments[0];
        for (const s of segments)
            if (s.from_number <= n)
                found = s;
        return found;
    };
    const items = schedule.map((item) => {
        const s = segmentFor(item.number);
        return { ...item, amount: s.installment, status: s.status };
    });
    const currentSegment = segmentFor(Math.min(paid + 1, count));
    const deviation = segments.some((s) => s.deviation);
    const known = remaining.amount !== null;
    return {
        segments,
        current: { amount: currentSegment.installment, status: currentSegment.status },
        items,
        unpaid_items: items.filter((i) => i.number > paid),
        rows,
        computed_remaining: computedRemaining,
        remaining_principal: remaining,
        deviation_flag: deviation,
        ask_bank_remaining: deviation && remaining.status === 'estimated',
        tax_date_assumed: loan.drawn_on === null || loan.drawn_on === undefined,
        unknown_count: known ? 0 : 1,
        total_complete: known,
        early_close: earlyCloseCost(remaining.amount, loan.early_close_fee_bp ?? 0),
    };
}
/** Installments settled as paid from the first on, unless the loan carries its own count. */
export function loanPaidCount(loan, payments) {
    return paidCountBy(loan, (target, due) => settleTarget(payments, { target_id: target, due }));
}
/** `loanPaidCount`, each installment settled by the caller (who may know its payments). */
export function paidCountBy(loan, settle) {
    if (loan.paid_count !== undefined && loan.paid_count !== null)
        return loan.paid_count;
    let i = 0;
    while (i < loan.count) {
        const target = itemId({ kind: 'installment', id: loan.id, n: i + 1 });
        if (!settle(target, loan.installment_amount).paid)
            break;
        i++;
    }
    return i;
}
