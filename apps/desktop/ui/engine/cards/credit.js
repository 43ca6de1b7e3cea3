// Money paid above a statement stays with the bank as credit. It is closed by the next statement
// cut after the last payment (the bank has shown it there); until then it lowers the periods
// that repeat an older statement, starting with its offset period.
import { addMonths, monthOf, sumMoney } from '../core';
import { dedupePayments, settleTarget } from '../payments';
import { datedInMonth, lastDated, repeatedBefore, sortedStatements, statementTarget, } from './statements';
import { cutInMonth } from './terms';
const OFFSET_SEARCH_MONTHS = 24;
function lastPaidOn(own) {
    const reversed = new Set(own.filter((p) => p.kind === 'reversal' && p.reverses).map((p) => p.reverses));
    let last = '';
    for (const p of own)
        if (p.kind !== 'reversal' && !reversed.has(p.id) && p.paid_on > last)
            last = p.paid_on;
    return last;
}
function overpaidBy(statement, target, own) {
    if (own.length === 0)
        return 0;
    const money = own.filter((p) => p.kind !== 'mark_paid');
    // Settling is needed only when the valid amounts together exceed the statement.
    let most = 0;
    for (const p of money)
        if (Number.isSafeInteger(p.amount) && p.amount > 0)
            most += p.amount;
    if (most <= statement.statement_amount)
        return 0;
    return settleTarget(money, { target_id: target, due: statement.statement_amount }).overpaid ?? 0;
}
/** Payments grouped by target, after the one de-duplication that settling would do anyway. */
function byTarget(payments) {
    const groups = new Map();
    for (const p of dedupePayments(payments)) {
        const list = groups.get(p.target_id);
        if (list)
            list.push(p);
        else
            groups.set(p.target_id, [p]);
    }
    return groups;
}
export function openCredits(account, payments) {
    return creditsOf(account, sortedStatements(account), payments);
}
/** `openCredits` over the card's statements already sorted. */
export function creditsOf(account, sorted, payments) {
    const groups = byTarget(payments);
    // The latest cut of all: a credit is closed once any cut falls after its statement and its last payment.
    const latest = lastDated(sorted)?.period_end ?? null;
    const credits = [];
    for (const statement of sorted) {
        const target = statementTarget(account, statement);
        const own = groups.get(target) ?? [];
        const amount = overpaidBy(statement, target, own);
        if (amount <= 0)
            continue;
        const lastPaid = lastPaidOn(own);
        const cut = statement.period_end;
        const closed = latest !== null && latest > lastPaid && (cut === null || latest > cut);
        if (closed)
            continue;
        let offset = null;
        if (cut !== null) {
            for (let k = 1; k <= OFFSET_SEARCH_MONTHS && offset === null; k++) {
                const month = addMonths(monthOf(cut), k);
                const next = cutInMonth(account, month, () => lastDated(sorted));
                if (next !== null && next > lastPaid)
                    offset = month;
            }
        }
        credits.push({ statement_id: statement.id, amount, offset_period: offset });
    }
    return credits;
}
export function openCredit(account, payments) {
    return sumMoney(openCredits(account, payments).map((c) => c.amount));
}
/** The credit a repeated period P absorbs, after earlier repeated periods took their share. */
export function carriedCredit(account, period, credits) {
    return carriedOver(() => sortedStatements(account), period, credits);
}
/** `carriedCredit` with the card's sorted statements given on demand. */
export function carriedOver(statements, period, credits) {
    const due = credits.filter((c) => c.offset_period !== null && c.offset_period <= period);
    if (due.length === 0)
        return 0;
    let month = due.reduce((m, c) => (c.offset_period < m ? c.offset_period : m), period);
    const sorted = statements();
    let running = 0;
    for (;;) {
        for (const c of due)
            if (c.offset_period === month)
                running += c.amount;
        const projected = datedInMonth(sorted, month).length > 0
            ? 0
            : (repeatedBefore(sorted, month)?.statement_amount ?? 0);
        const taken = Math.min(running, projected);
        if (month === period)
            return taken;
        running -= taken;
        month = addMonths(month, 1);
    }
}
