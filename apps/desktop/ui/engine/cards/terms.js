// Statement (cut) dates and due dates under the terms in force for each month.
import { addDays, addMonths, clampedDate, formatDate, monthOf, parseDate, parseMonth, daysInMonth, } from '../core';
import { rowInForce, shiftedDate } from '../rules';
import { lastStatement } from './statements';
function checkDay(value, field) {
    if (typeof value !== 'number' || !Number.isInteger(value) || value < 1 || value > 31) {
        throw new RangeError(`${field} 1-31 olmalı: ${String(value)}`);
    }
    return value;
}
function lastDay(month) {
    const { year, month: m } = parseMonth(month);
    return formatDate(year, m, daysInMonth(year, m));
}
/** Terms are chosen at the month's last day, so a row valid from the 20th governs the whole month. */
export function termsForMonth(account, month) {
    const terms = account.terms ?? [];
    return rowInForce(terms, lastDay(month), { undated: 'first' });
}
export function dueRuleForMonth(account, month) {
    const t = termsForMonth(account, month);
    if (!t ||
        t.due_rule === null ||
        t.due_rule === undefined ||
        t.due_value === null ||
        t.due_value === undefined) {
        return null;
    }
    return { due_rule: t.due_rule, due_value: t.due_value };
}
export function statementDateInMonth(account, month) {
    return cutInMonth(account, month, () => lastStatement(account));
}
/** The statement date in `month`; `last` gives the last dated statement when no terms are known. */
export function cutInMonth(account, month, last) {
    const { year, month: m } = parseMonth(month);
    const t = termsForMonth(account, month);
    if (t)
        return clampedDate(year, m, checkDay(t.statement_day, 'statement_day'));
    const dated = last();
    return dated ? clampedDate(year, m, parseDate(dated.period_end).day) : null;
}
/**
 * The unshifted due date of a statement cut on `statementDate`. A "fixed_day" rule may be given
 * only the period month; the due day then falls in the month after it.
 */
export function dueDateFor(rule, statementDate, periodMonth) {
    if (rule.due_rule === 'offset_days') {
        const v = rule.due_value;
        if (typeof v !== 'number' || !Number.isSafeInteger(v) || v < 0) {
            throw new RangeError(`due_value negatif olmayan tam sayı olmalı: ${String(v)}`);
        }
        if (!statementDate)
            throw new RangeError('kesimden gün sayılan kural kesim tarihi ister');
        return addDays(statementDate, v);
    }
    const day = checkDay(rule.due_value, 'due_value');
    if (!statementDate) {
        const next = parseMonth(addMonths(periodMonth, 1));
        return clampedDate(next.year, next.month, day);
    }
    const s = parseDate(statementDate);
    const inMonth = clampedDate(s.year, s.month, day);
    // The first date after the cut with that day: a day lowered onto the cut itself moves on.
    if (day > s.day && inMonth > statementDate)
        return inMonth;
    const next = parseMonth(addMonths(monthOf(statementDate), 1));
    return clampedDate(next.year, next.month, day);
}
export function shiftedDueDate(rule, statementDate, ctx, periodMonth) {
    if (!rule)
        return null;
    if (!statementDate && rule.due_rule !== 'offset_days' && !periodMonth)
        return null;
    return shiftedDate(dueDateFor(rule, statementDate, periodMonth), ctx);
}
