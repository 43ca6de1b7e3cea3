import { daysBetween, parseDate, weekday } from './dates';
import { MONTH_NAMES, MONTH_SHORT_NAMES, WEEKDAY_NAMES, WEEKDAY_SHORT_NAMES } from './names';
/** "Cumartesi, 14 Kasım" */
export function longDateText(date) {
    const { month, day } = parseDate(date);
    return `${WEEKDAY_NAMES[weekday(date)]}, ${day} ${MONTH_NAMES[month - 1]}`;
}
/** "14 Kas" */
export function shortDateText(date) {
    const { month, day } = parseDate(date);
    return `${day} ${MONTH_SHORT_NAMES[month - 1]}`;
}
export function weekdayShortText(date) {
    return WEEKDAY_SHORT_NAMES[weekday(date)];
}
export function monthShortText(date) {
    return MONTH_SHORT_NAMES[parseDate(date).month - 1];
}
export function relativeDaysText(from, to) {
    const n = daysBetween(from, to);
    if (n === 0)
        return 'Bugün';
    if (n === 1)
        return 'Yarın';
    return `${n} gün`;
}
