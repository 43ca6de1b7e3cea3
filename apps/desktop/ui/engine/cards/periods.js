// Which period a date belongs to: a period is named by the month of its statement date.
import { addMonths, monthOf } from '../core';
import { lastStatement } from './statements';
import { statementDateInMonth } from './terms';
export function currentPeriod(account, date) {
    const month = monthOf(date);
    const cut = statementDateInMonth(account, month);
    if (!cut)
        return null;
    return cut <= date ? month : addMonths(month, -1);
}
/** The period a newly entered statement most likely belongs to. */
export function suggestedPeriod(account, today) {
    const current = currentPeriod(account, today);
    const last = lastStatement(account);
    const afterLast = last ? addMonths(monthOf(last.period_end), 1) : null;
    if (current === null)
        return afterLast;
    return afterLast !== null && afterLast > current ? afterLast : current;
}
export function nextStatementDate(account, date) {
    const cut = statementDateInMonth(account, monthOf(date));
    if (!cut)
        return null;
    return cut >= date ? cut : statementDateInMonth(account, addMonths(monthOf(date), 1));
}
