// Bills whose amount changes every month (electricity, gas) are planned at the average of what
// was actually paid for them lately, and shown as estimates.
import { addMonths, divRound, monthOf, parseMonth, toSafeNumber } from '../core';
import { monthHorizon, obligationSchedule } from '../loans';
import { itemId } from '../model';
import { totals } from '../payments';
import { withPortfolioHolidays } from '../rules';
import { ledger } from './ledger';
import { cached } from './memo';
import { remainingPart } from './month';
const LOOKBACK_MONTHS = 12;
const AVERAGED_MONTHS = 3;
function inForce(s) {
    const cancelled = new Set(s.records_kept
        .filter((p) => p.kind === 'reversal' && !s.orphan_reversals.includes(p))
        .map((p) => p.reverses));
    return s.records_kept.filter((p) => p.kind !== 'reversal' && !cancelled.has(p.id));
}
function paidIn(ctx, book, bill, month) {
    const last = monthHorizon(month);
    let sum = 0n;
    let counted = 0;
    let estimated = false;
    for (const o of obligationSchedule(bill, last, ctx, ctx.custom_holidays, month)) {
        if (o.key === null || o.month !== month)
            continue;
        const s = book.settle(itemId(o.key), o.amount);
        if (s.unique_payments === 0 || s.effective_paid === null)
            continue;
        sum += BigInt(s.effective_paid);
        counted++;
        const force = inForce(s);
        const money = force.some((p) => p.kind !== 'mark_paid' && !s.invalid_records.includes(p));
        if (!money)
            estimated = true;
    }
    return counted === 0 ? null : { amount: toSafeNumber(sum), estimated };
}
/** What was paid for the bill's occurrences of the month; null when nothing was planned or paid. */
export function billPaidInMonth(portfolio, ctx, bill, month) {
    parseMonth(month);
    return paidIn(withPortfolioHolidays(ctx, portfolio), ledger(portfolio.payments ?? []), bill, month);
}
function averageOf(ctx, book, bill) {
    const found = [];
    const start = monthOf(ctx.today);
    for (let k = 0; k < LOOKBACK_MONTHS && found.length < AVERAGED_MONTHS; k++) {
        const paid = paidIn(ctx, book, bill, addMonths(start, -k));
        if (paid && !paid.estimated)
            found.push(paid.amount);
    }
    if (found.length === 0)
        return null;
    const sum = found.reduce((a, b) => a + BigInt(b), 0n);
    return toSafeNumber(divRound(sum, BigInt(found.length)));
}
/** The average of the last (at most three) months actually paid for the bill, within a year. */
export function variableBillAmount(data, ctx, bill) {
    const { portfolio } = data;
    return averageOf(withPortfolioHolidays(ctx, portfolio), ledger(portfolio.payments ?? []), bill);
}
const isVarying = (labels, id) => Object.hasOwn(labels, id) && labels[id]?.degisken === true;
/** The data with every varying bill planned at its recent average (unchanged when there is none). */
export function withVariableBills(data, ctx) {
    const obligations = data.portfolio.obligations ?? [];
    if (!obligations.some((o) => o.kind === 'recurring' && isVarying(data.labels, o.id)))
        return data;
    const calc = withPortfolioHolidays(ctx, data.portfolio);
    const book = ledger(data.portfolio.payments ?? []);
    let changed = false;
    const next = obligations.map((o) => {
        if (o.kind !== 'recurring' || !isVarying(data.labels, o.id))
            return o;
        const average = averageOf(calc, book, o);
        if (average === null || average === o.amount)
            return o;
        changed = true;
        return { ...o, amount: average };
    });
    return changed ? { ...data, portfolio: { ...data.portfolio, obligations: next } } : data;
}
export function effectiveStatus(labels, kind, ref, status) {
    return kind === 'recurring' && status === 'exact' && isVarying(labels, ref)
        ? 'estimated'
        : status;
}
// Kept by the parts list and the labels, which the month view and the app keep while unchanged.
const minimums = new WeakMap();
/** What is left to pay of the parts, a varying bill counting as an estimate; read it only. */
export function monthMinimumTotals(labels, parts) {
    const byLabels = cached(minimums, parts, () => new WeakMap());
    return cached(byLabels, labels, () => totals(parts.map((p) => p.remaining === null || p.remaining === 0
        ? remainingPart(p)
        : remainingPart(p, effectiveStatus(labels, p.kind, p.ref, p.status)))));
}
