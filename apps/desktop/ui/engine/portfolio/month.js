// What must be paid in a month, gathered from every debt of the portfolio.
import { parseMonth, toSafeNumber } from '../core';
import { overdraftMonthItem, overdraftPartOf, overdraftTarget } from '../overdraft/account';
import { totals } from '../payments';
import { personalDebtMonthPartsOf } from '../personal/debt';
import { cardMonthParts } from './cardParts';
import { loanMonthParts, obligationMonthParts } from './debtParts';
import { perDebt, scanPortfolio } from './scan';
/** Month parts in the order cards, overdraft accounts, loans, obligations, personal debts. */
export function scanMonthParts(scan, month, withCards = true) {
    const key = `month-parts|${month}|${withCards}`;
    return scan.remember(key, () => {
        // Each debt's parts are kept while they are the same: then so is the month's list.
        const pieces = partsByDebt(scan, month, withCards);
        return scan.keep(scan.ctx, key, pieces, () => pieces.flat());
    });
}
function partsByDebt(scan, month, withCards) {
    const { ctx, ledger } = scan;
    const rates = scan.portfolio.fx_rates ?? [];
    return perDebt(scan, `month-parts|${month}|${withCards}`, withCards, {
        card: (entry) => cardMonthParts(scan, entry, month),
        overdraft(entry) {
            const item = () => scan.keep(entry, `item|${month}`, [], () => overdraftMonthItem(entry, month, ctx));
            const inputs = () => {
                const it = item();
                return [it, it.item_ref === null ? null : ledger.of(overdraftTarget(entry, it))];
            };
            return scan.keep(entry, `month|${month}`, inputs, () => [
                overdraftPartOf(entry, item(), ledger.settle),
            ]);
        },
        loan: (loan) => loanMonthParts(scan, loan, month),
        obligation: (o) => obligationMonthParts(scan, o, month),
        personalDebt(entry) {
            const view = () => scan.personalDebt(entry);
            return scan.keep(entry, `month|${month}`, () => [view()], () => personalDebtMonthPartsOf(entry, view(), month, rates, ctx));
        },
    });
}
export function monthParts(portfolio, month, ctx) {
    parseMonth(month);
    return [...scanMonthParts(scanPortfolio(portfolio, ctx), month)];
}
/** Sum of each debt's amounts; null for a debt with any unknown amount. */
export function sumByRef(parts) {
    const sums = new Map();
    for (const { ref, amount } of parts) {
        const had = sums.has(ref) ? sums.get(ref) : 0n;
        sums.set(ref, had === null || amount === null ? null : had + BigInt(amount));
    }
    const out = {};
    for (const [ref, sum] of sums) {
        Object.defineProperty(out, ref, {
            value: sum === null ? null : toSafeNumber(sum),
            enumerable: true,
            writable: true,
            configurable: true,
        });
    }
    return out;
}
/**
 * The part's remaining amount for a total. A paid installment whose amount was never known
 * still owes exactly nothing, so its remaining 0 counts as exact.
 */
export function remainingPart(part, status = part.status) {
    const known = part.remaining !== null;
    return {
        amount: part.remaining,
        status: known && status === 'unknown' ? 'exact' : status,
        ref: part.ref,
        verified_by: part.verified_by,
    };
}
export function viewOfParts(month, parts) {
    return {
        month,
        gross: totals(parts.map((p) => ({
            amount: p.amount,
            status: p.status,
            ref: p.ref,
            verified_by: p.verified_by,
        }))),
        remaining: totals(parts.map((p) => remainingPart(p))),
        parts,
        by_ref: sumByRef(parts),
    };
}
export function scanMonthView(scan, month) {
    return scan.remember(`month-view|${month}`, () => {
        const parts = scanMonthParts(scan, month);
        return scan.keep(scan.ctx, `month-view|${month}`, [parts], () => viewOfParts(month, parts));
    });
}
export function monthView(portfolio, month, ctx) {
    parseMonth(month);
    return scanMonthView(scanPortfolio(portfolio, ctx), month);
}
