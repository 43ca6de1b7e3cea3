// Due dates on weekends and public holidays move to the next day banks are open.
import { dateFromDayNumber, dayNumber, isDateText } from '../core';
/** A business day is looked for this many dates at most before giving up. */
export const BUSINESS_DAY_SEARCH_LIMIT = 366;
const weekdayOf = (day) => (((day + 4) % 7) + 7) % 7;
// Only a package frozen through its holidays is cached: nothing can change it afterwards.
const closedCache = new WeakMap();
function closedDays(rules) {
    const cached = closedCache.get(rules);
    if (cached)
        return cached;
    const weekend = rules.weekend;
    const holidays = rules.holidays;
    if (!Array.isArray(weekend) || !Array.isArray(holidays))
        return null;
    if (!holidays.every((h) => typeof h === 'object' && h !== null))
        return null;
    const days = new Set();
    const oddDates = new Set();
    for (const h of holidays) {
        if (h.half_day)
            continue;
        if (isDateText(h.date))
            days.add(dayNumber(h.date));
        else
            oddDates.add(h.date);
    }
    const closed = {
        weekend: [0, 1, 2, 3, 4, 5, 6].map((w) => weekend.includes(w)),
        holidays: days,
        oddDates,
    };
    const frozen = Object.isFrozen(rules) &&
        Object.isFrozen(weekend) &&
        Object.isFrozen(holidays) &&
        holidays.every((h) => Object.isFrozen(h));
    if (frozen)
        closedCache.set(rules, closed);
    return closed;
}
/** Open by the package alone (weekend and public holidays); `date` is the text of `day`. */
function openByRules(day, date, rules, closed) {
    if (closed)
        return (!closed.weekend[weekdayOf(day)] && !closed.holidays.has(day) && !closed.oddDates.has(date));
    if (rules.weekend.includes(weekdayOf(day)))
        return false;
    return !rules.holidays.some((h) => h.date === date && !h.half_day);
}
const openByUser = (date, customHolidays) => !customHolidays.some((h) => h.date === date && h.closes_banks === true);
export function isBusinessDay(date, rules, customHolidays = []) {
    const day = dayNumber(date);
    return openByRules(day, date, rules, closedDays(rules)) && openByUser(date, customHolidays);
}
function roll(date, step, rules, customHolidays) {
    let day = dayNumber(date);
    const closed = closedDays(rules);
    for (let i = 0; i < BUSINESS_DAY_SEARCH_LIMIT; i++, day += step) {
        // Weekends and public holidays are ruled out by day number before any text is made.
        if (closed && (closed.weekend[weekdayOf(day)] || closed.holidays.has(day)))
            continue;
        const d = i === 0 ? date : dateFromDayNumber(day);
        if (openByRules(day, d, rules, closed) && openByUser(d, customHolidays))
            return d;
    }
    throw new RangeError(`iş günü bulunamadı: ${date}`);
}
export function nextBusinessDay(date, rules, customHolidays = []) {
    return roll(date, 1, rules, customHolidays);
}
export function shiftedDate(date, ctx) {
    return nextBusinessDay(date, ctx.rules, ctx.custom_holidays ?? []);
}
/** Backwards roll over weekends and public holidays only; the user's own days do not count here. */
export function previousBusinessDay(date, rules) {
    return roll(date, -1, rules, []);
}
export function holidaysBetween(rules, first, last) {
    const out = {};
    for (const h of [...rules.holidays].sort((a, b) => a.date < b.date ? -1 : a.date > b.date ? 1 : 0)) {
        if (h.date >= first && h.date <= last)
            out[h.date] = { date: h.date, name: h.name, half_day: h.half_day };
    }
    return out;
}
/** The row in force on `date`: the greatest `valid_from` not after it, else an undated row. */
export function rowInForce(rows, date, { ties = 'earlier', undated = 'none' } = {}) {
    let best = null;
    let fallback = null;
    for (const row of rows) {
        const from = row.valid_from;
        if (from == null) {
            if (undated === 'last' || (undated === 'first' && fallback === null))
                fallback = row;
            continue;
        }
        if (from > date)
            continue;
        const than = best?.valid_from;
        if (best === null || from > than || (ties === 'later' && from === than))
            best = row;
    }
    return best ?? fallback;
}
/** How rate rows are read: the later of rows of one day, else the last undated row. */
export const RATE_ROWS = { ties: 'later', undated: 'last' };
/** The row in force on `date`: greatest `valid_from` not after it, the earlier row on a tie. */
export function latestValid(rows, date) {
    return rowInForce(rows, date);
}
