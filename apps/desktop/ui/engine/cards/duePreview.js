// The due date a card with the given statement day and due rule would have next, as the card
// form previews it before the card exists.
import { addMonths, monthOf, parseDate, weekday, MONTH_NAMES, WEEKDAY_NAMES } from '../core';
import { shiftedDate } from '../rules';
import { currentPeriod } from './periods';
import { dueDateFor, statementDateInMonth } from './terms';
export function duePreview(statementDay, dueRule, dueValue, ctx) {
    const account = {
        source_id: 'onizleme',
        limit: null,
        parent_card_id: null,
        terms: [{ statement_day: statementDay, due_rule: dueRule, due_value: dueValue, valid_from: null }],
        statements: [],
    };
    const rule = { due_rule: dueRule, due_value: dueValue };
    try {
        const period = currentPeriod(account, ctx.today);
        if (!period)
            return null;
        let candidate = dueDateFor(rule, statementDateInMonth(account, period));
        let due = shiftedDate(candidate, ctx);
        if (due < ctx.today) {
            candidate = dueDateFor(rule, statementDateInMonth(account, addMonths(period, 1)));
            due = shiftedDate(candidate, ctx);
        }
        const day = weekday(candidate);
        const moved = due === candidate ? null : day === 0 || day === 6 ? 'weekend' : 'holiday';
        return { candidate, due, thisMonth: monthOf(due) === monthOf(ctx.today), moved };
    }
    catch (e) {
        if (e instanceof RangeError)
            return null;
        throw e;
    }
}
const dayText = (date) => {
    const d = parseDate(date);
    return `${d.day} ${MONTH_NAMES[d.month - 1]} ${WEEKDAY_NAMES[weekday(date)]}`;
};
export function duePreviewText(p) {
    const head = p.thisMonth ? 'Bu ay' : 'Sıradaki';
    if (!p.moved)
        return `${head}: ${dayText(p.due)}`;
    const why = p.moved === 'weekend' ? 'hafta sonu kaydırıldı' : 'tatil nedeniyle kaydırıldı';
    return `${head}: ${dayText(p.candidate)} → ${dayText(p.due)} (${why})`;
}
