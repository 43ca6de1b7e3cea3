// Desktop reminders: the Today agenda's overdue items and the items due today or tomorrow,
// each with the notification's texts. One reminder per payable occurrence (its item_ref).
import { addDays, formatMoney, MISSING_AMOUNT_TEXT, shortDateText } from '../core';
const TITLES = {
    overdue: 'Gecikmiş ödeme: ',
    today: 'Bugün son ödeme: ',
    tomorrow: 'Yarın son ödeme: ',
};
function money(item) {
    if (item.amount == null)
        return MISSING_AMOUNT_TEXT;
    const estimated = item.status === 'estimated' || item.status === 'unverified';
    return formatMoney(item.amount, { estimated });
}
function reminder(item, when) {
    const parts = [item.typeLabel, money(item)];
    if (when === 'overdue')
        parts.push(`son gün ${shortDateText(item.due_date)}`);
    return {
        key: item.item_ref,
        ref: item.ref,
        when,
        title: TITLES[when] + item.name,
        body: parts.join(' · '),
    };
}
// Nothing left to pay (a fully settled remainder) is no reason to remind.
const owed = (item) => item.amount !== 0;
/** Overdue first (oldest first), then today's, then tomorrow's items. */
export function dueReminders(model) {
    const today = model.view.today;
    const tomorrow = addDays(today, 1);
    const overdue = model.overdue.filter(owed).map((i) => reminder(i, 'overdue'));
    const soon = model.week
        .filter((i) => owed(i) && (i.due_date === today || i.due_date === tomorrow))
        .map((i) => reminder(i, i.due_date === today ? 'today' : 'tomorrow'));
    return [...overdue, ...soon];
}
/** What was already shown today, read from a stored value of any shape (another day: nothing). */
export function shownToday(stored, today) {
    if (typeof stored !== 'object' || stored === null)
        return [];
    const { gun, ogeler } = stored;
    if (gun !== today || !Array.isArray(ogeler))
        return [];
    return ogeler.filter((k) => typeof k === 'string');
}
