import { overdraftTotalPart } from '../overdraft';
import { totals } from '../payments';
import { personalDebtTotalPart } from '../personal';
import { cardTotalParts } from './cardParts';
import { loanTotalPart, obligationTotalPart } from './debtParts';
import { sumByRef } from './month';
import { perDebt, scanPortfolio } from './scan';
export function scanTotalParts(scan) {
    return scan.remember('total-parts', () => {
        // Each debt's parts are kept while they are the same: then so is the whole list.
        const pieces = partsByDebt(scan);
        return scan.keep(scan.ctx, 'total-parts', pieces, () => pieces.flat());
    });
}
function partsByDebt(scan) {
    const { ctx } = scan;
    const rates = scan.portfolio.fx_rates ?? [];
    return perDebt(scan, 'total-parts', true, {
        card: (entry) => cardTotalParts(scan, entry),
        overdraft: (entry) => scan.keep(entry, 'total', [], () => [overdraftTotalPart(entry, ctx)]),
        loan: (loan) => loanTotalPart(scan, loan),
        obligation: (o) => obligationTotalPart(scan, o),
        personalDebt: (entry) => scan.keep(entry, 'total', [rates], () => [personalDebtTotalPart(entry, rates, ctx)]),
    });
}
export function totalParts(portfolio, ctx) {
    return [...scanTotalParts(scanPortfolio(portfolio, ctx))];
}
export function scanTotalDebt(scan) {
    return scan.remember('total-debt', () => {
        const parts = scanTotalParts(scan);
        return scan.keep(scan.ctx, 'total-debt', [parts], () => totalDebtOf(parts));
    });
}
function totalDebtOf(parts) {
    const counted = parts
        .filter((p) => p.counted)
        .map((p) => ({ amount: p.amount, status: p.status, ref: p.ref, verified_by: p.verified_by }));
    return { total: totals(counted, { withParts: true }), parts, by_ref: sumByRef(parts) };
}
export function totalDebt(portfolio, ctx) {
    return scanTotalDebt(scanPortfolio(portfolio, ctx));
}
