// Dates are YYYY-MM-DD texts and months YYYY-MM texts; fixed widths make text order calendar
// order. Day arithmetic goes through day numbers (days since 1970-01-01), so no time of day or
// time zone ever enters.
// Texts are read character by character: these readers run for every date of every schedule.
const DASH = 45;
/** The value of `width` ASCII digits at `at`, or -1 when any of them is not a digit. */
function digitsAt(text, at, width) {
    let n = 0;
    for (let i = at; i < at + width; i++) {
        const d = text.charCodeAt(i) - 48;
        if (d < 0 || d > 9)
            return -1;
        n = n * 10 + d;
    }
    return n;
}
export function isLeapYear(year) {
    return (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0;
}
export function daysInMonth(year, month) {
    if (month === 2)
        return isLeapYear(year) ? 29 : 28;
    return month === 4 || month === 6 || month === 9 || month === 11 ? 30 : 31;
}
function validDate(text) {
    if (typeof text !== 'string' || text.length !== 10)
        return false;
    if (text.charCodeAt(4) !== DASH || text.charCodeAt(7) !== DASH)
        return false;
    const year = digitsAt(text, 0, 4);
    const month = digitsAt(text, 5, 2);
    const day = digitsAt(text, 8, 2);
    return year >= 0 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}
const badDate = (text) => new RangeError(`geçersiz tarih: ${String(text)}`);
export function parseDate(text) {
    if (!validDate(text))
        throw badDate(text);
    return { year: digitsAt(text, 0, 4), month: digitsAt(text, 5, 2), day: digitsAt(text, 8, 2) };
}
export function isDateText(text) {
    return validDate(text);
}
/** year × 12 + month − 1 of a valid month text, else -1. */
function monthCount(text) {
    if (typeof text !== 'string' || text.length !== 7 || text.charCodeAt(4) !== DASH)
        return -1;
    const year = digitsAt(text, 0, 4);
    const month = digitsAt(text, 5, 2);
    return year < 0 || month < 1 || month > 12 ? -1 : year * 12 + month - 1;
}
export function parseMonth(text) {
    const count = monthCount(text);
    if (count < 0)
        throw new RangeError(`geçersiz ay: ${String(text)}`);
    return { year: Math.floor(count / 12), month: (count % 12) + 1 };
}
export function isMonthText(text) {
    return monthCount(text) >= 0;
}
const pad = (n, width) => String(n).padStart(width, '0');
const TWO_DIGITS = Array.from({ length: 100 }, (_, n) => pad(n, 2));
const pad2 = (n) => TWO_DIGITS[n] ?? pad(n, 2);
export function formatMonth(year, month) {
    return `${pad(year, 4)}-${pad2(month)}`;
}
export function formatDate(year, month, day) {
    return `${pad(year, 4)}-${pad2(month)}-${pad2(day)}`;
}
// Proleptic Gregorian day count, using 400-year eras that start on 1 March.
function daysFromCivil(year, month, day) {
    const y = month <= 2 ? year - 1 : year;
    const era = Math.floor(y / 400);
    const yoe = y - era * 400;
    const mp = (month + 9) % 12;
    const doy = Math.floor((153 * mp + 2) / 5) + day - 1;
    const doe = yoe * 365 + Math.floor(yoe / 4) - Math.floor(yoe / 100) + doy;
    return era * 146097 + doe - 719468;
}
export function dayNumber(date) {
    if (!validDate(date))
        throw badDate(date);
    return daysFromCivil(digitsAt(date, 0, 4), digitsAt(date, 5, 2), digitsAt(date, 8, 2));
}
function checkWhole(n, what) {
    if (!Number.isSafeInteger(n))
        throw new RangeError(`${what} tam sayı olmalı: ${String(n)}`);
}
export function dateFromDayNumber(n) {
    checkWhole(n, 'gün numarası');
    const z = n + 719468;
    const era = Math.floor(z / 146097);
    const doe = z - era * 146097;
    const yoe = Math.floor((doe - Math.floor(doe / 1460) + Math.floor(doe / 36524) - Math.floor(doe / 146096)) / 365);
    const doy = doe - (365 * yoe + Math.floor(yoe / 4) - Math.floor(yoe / 100));
    const mp = Math.floor((5 * doy + 2) / 153);
    const day = doy - Math.floor((153 * mp + 2) / 5) + 1;
    const month = mp < 10 ? mp + 3 : mp - 9;
    const year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    return formatDate(year, month, day);
}
export function addDays(date, n) {
    checkWhole(n, 'gün sayısı');
    return dateFromDayNumber(dayNumber(date) + n);
}
export function daysBetween(a, b) {
    return dayNumber(b) - dayNumber(a);
}
/** 0 = Sunday … 6 = Saturday; 1970-01-01 was a Thursday. */
export function weekday(date) {
    return (((dayNumber(date) + 4) % 7) + 7) % 7;
}
export function clampedDate(year, month, day) {
    return formatDate(year, month, Math.min(day, daysInMonth(year, month)));
}
export function addMonths(month, n) {
    checkWhole(n, 'ay sayısı');
    const start = monthCount(month);
    if (start < 0)
        throw new RangeError(`geçersiz ay: ${String(month)}`);
    const count = start + n;
    const year = Math.floor(count / 12);
    return formatMonth(year, count - year * 12 + 1);
}
/** Same day n months later, lowered to the month's end; step from the first date with growing n. */
export function addMonthsToDate(date, n) {
    if (!validDate(date))
        throw badDate(date);
    checkWhole(n, 'ay sayısı');
    const count = digitsAt(date, 0, 4) * 12 + digitsAt(date, 5, 2) - 1 + n;
    const year = Math.floor(count / 12);
    const month = count - year * 12 + 1;
    // Beyond four-digit years there is no month text to land on.
    if (!(year >= 0 && year <= 9999))
        throw new RangeError(`geçersiz ay: ${formatMonth(year, month)}`);
    return clampedDate(year, month, digitsAt(date, 8, 2));
}
export function monthOf(date) {
    return date.slice(0, 7);
}
export function compareText(a, b) {
    return a < b ? -1 : a > b ? 1 : 0;
}
