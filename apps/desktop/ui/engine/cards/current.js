// What the card screens show and propose: the current payment, and the figures offered when a
// new statement is entered.
import { addMonths, monthOf } from '../core';
import { withPortfolioHolidays } from '../rules';
import { openCredits } from './credit';
import { effectiveCard } from './effective';
import { cardPeriodItem, minimumOptions } from './items';
import { statementMinimum } from './minimum';
import { currentPeriod, suggestedPeriod } from './periods';
import { statementsInMonth } from './statements';
import { dueRuleForMonth, shiftedDueDate, statementDateInMonth } from './terms';
export function currentCardItem(portfolio, entry, calc, period) {
    const ctx = withPortfolioHolidays(calc, portfolio);
    const account = effectiveCard(portfolio, entry);
    const payments = portfolio.payments ?? [];
    if (period)
        return cardPeriodItem(account, period, ctx, payments);
    const p = currentPeriod(account, ctx.today);
    if (p === null)
        return null;
    const credits = openCredits(account, payments);
    for (const m of [addMonths(p, -1), p, addMonths(p, 1)]) {
        const item = cardPeriodItem(account, m, ctx, payments, credits);
        if (!item.paid && item.basis !== 'none')
            return item;
    }
    return null;
}
/** The statement date to propose for a new statement of the card. */
export function suggestedStatementDate(portfolio, entry, ctx) {
    const account = effectiveCard(portfolio, entry);
    const current = currentPeriod(account, ctx.today);
    const period = current !== null && statementsInMonth(account, current).length === 0
        ? current
        : suggestedPeriod(account, ctx.today);
    return period === null ? null : statementDateInMonth(account, period);
}
/** The due date to propose for a statement cut on `cut`. */
export function proposedDueDate(account, cut, ctx) {
    return shiftedDueDate(dueRuleForMonth(account, monthOf(cut)), cut, ctx);
}
/** The minimum to propose for a statement amount cut on `cut`. */
export function proposedMinimum(account, amount, cut, ctx) {
    return statementMinimum({ statement_amount: amount, minimum_amount: null }, account.limit, cut, ctx.rules, minimumOptions(account));
}
