// The coming months at a glance, with the assumptions the figures rest on.
import { addMonths, monthOf, parseMonth } from '../core';
import { isSupplementary } from '../cards';
import { heavyMonths } from './heavy';
import { scanMonthView } from './month';
import { scanPortfolio } from './scan';
export function monthsProjection(portfolio, ctx, options = {}) {
    const count = options.months ?? 12;
    if (!Number.isSafeInteger(count) || count < 1) {
        throw new RangeError(`ay sayısı pozitif tam sayı olmalı: ${String(count)}`);
    }
    const from = options.from ?? addMonths(monthOf(ctx.today), 1);
    parseMonth(from);
    const scan = scanPortfolio(portfolio, ctx);
    const key = `projection|${from}|${count}|${options.threshold_x100 ?? ''}`;
    return scan.remember(key, () => project(scan, from, count, options.threshold_x100));
}
function project(scan, from, count, threshold_x100) {
    const { portfolio, ctx } = scan;
    const labels = Array.from({ length: count }, (_, i) => addMonths(from, i));
    const months = labels.map((m) => scanMonthView(scan, m));
    const minimums = months.map((v) => v.gross.total);
    const heavy = heavyMonths({ minimums, months: labels, threshold_x100 }, ctx.rules);
    // Cards are looked at as stored: inferred terms are an assumption, entered ones are not.
    const main = (portfolio.cards ?? []).filter((c) => !isSupplementary(c.account));
    const assumptions = [];
    if (main.some((c) => (c.account.statements ?? []).length > 0))
        assumptions.push('card_last_statement_repeats');
    if (main.some((c) => (c.account.terms ?? []).length === 0 && scan.card(c).account.terms.length > 0)) {
        assumptions.push('card_terms_inferred');
    }
    if ((portfolio.overdrafts ?? []).length > 0)
        assumptions.push('overdraft_balance_constant');
    if (months.some((v) => v.gross.status === 'INCOMPLETE'))
        assumptions.push('incomplete_months');
    return { months, minimums, heavy, assumptions };
}
