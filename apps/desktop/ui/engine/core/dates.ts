// Dates are YYYY-MM-DD texts and months YYYY-MM texts; fixed widths make text order calendar
// order. Day arithmetic goes through day numbers (days since 1970-01-01), so no time of day or
// time zone ever enters.

export type DateText = string;
export type MonthText = string;

export interface YMD {
  year: number;
  month: number;
  day: number;
}

export interface YM {
  year: number;
  month: number;
}

const DATE_RE = /^(\d{4})-(\d{2})-(\d{2})$/;
const MONTH_RE = /^(\d{4})-(\d{2})$/;

export function isLeapYear(year: number): boolean {
  return (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0;
}

export function daysInMonth(year: number, month: number): number {
  if (month === 2) return isLeapYear(year) ? 29 : 28;
  return month === 4 || month === 6 || month === 9 || month === 11 ? 30 : 31;
}

export function parseDate(text: DateText): YMD {
  const m = typeof text === 'string' ? DATE_RE.exec(text) : null;
  if (m) {
    const year = Number(m[1]);
    const month = Number(m[2]);
    const day = Number(m[3]);
    if (month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month)) return { year, month, day };
  }
  throw new RangeError(`geçersiz tarih: ${String(text)}`);
}

export function isDateText(text: unknown): text is DateText {
  try {
    parseDate(text as string);
    return true;
  } catch {
    return false;
  }
}

export function parseMonth(text: MonthText): YM {
  const m = typeof text === 'string' ? MONTH_RE.exec(text) : null;
  if (m) {
    const year = Number(m[1]);
    const month = Number(m[2]);
    if (month >= 1 && month <= 12) return { year, month };
  }
  throw new RangeError(`geçersiz ay: ${String(text)}`);
}

export function isMonthText(text: unknown): text is MonthText {
  try {
    parseMonth(text as string);
    return true;
  } catch {
    return false;
  }
}

const pad = (n: number, width: number): string => String(n).padStart(width, '0');

export function formatMonth(year: number, month: number): MonthText {
  return `${pad(year, 4)}-${pad(month, 2)}`;
}

export function formatDate(year: number, month: number, day: number): DateText {
  return `${pad(year, 4)}-${pad(month, 2)}-${pad(day, 2)}`;
}

// Proleptic Gregorian day count, using 400-year eras that start on 1 March.
function daysFromCivil(year: number, month: number, day: number): number {
  const y = month <= 2 ? year - 1 : year;
  const era = Math.floor(y / 400);
  const yoe = y - era * 400;
  const mp = (month + 9) % 12;
  const doy = Math.floor((153 * mp + 2) / 5) + day - 1;
  const doe = yoe * 365 + Math.floor(yoe / 4) - Math.floor(yoe / 100) + doy;
  return era * 146097 + doe - 719468;
}

export function dayNumber(date: DateText): number {
  const { year, month, day } = parseDate(date);
  return daysFromCivil(year, month, day);
}

function checkWhole(n: number, what: string): void {
  if (!Number.isSafeInteger(n)) throw new RangeError(`${what} tam sayı olmalı: ${String(n)}`);
}

export function dateFromDayNumber(n: number): DateText {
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

export function addDays(date: DateText, n: number): DateText {
  checkWhole(n, 'gün sayısı');
  return dateFromDayNumber(dayNumber(date) + n);
}

export function daysBetween(a: DateText, b: DateText): number {
  return dayNumber(b) - dayNumber(a);
}

/** 0 = Sunday … 6 = Saturday; 1970-01-01 was a Thursday. */
export function weekday(date: DateText): number {
  return (((dayNumber(date) + 4) % 7) + 7) % 7;
}

export function clampedDate(year: number, month: number, day: number): DateText {
  return formatDate(year, month, Math.min(day, daysInMonth(year, month)));
}

export function addMonths(month: MonthText, n: number): MonthText {
  checkWhole(n, 'ay sayısı');
  const ym = parseMonth(month);
  const count = ym.year * 12 + (ym.month - 1) + n;
  const year = Math.floor(count / 12);
  return formatMonth(year, count - year * 12 + 1);
}

/** Same day n months later, lowered to the month's end; step from the first date with growing n. */
export function addMonthsToDate(date: DateText, n: number): DateText {
  const { day } = parseDate(date);
  const ym = parseMonth(addMonths(monthOf(date), n));
  return clampedDate(ym.year, ym.month, day);
}

export function monthOf(date: DateText): MonthText {
  return date.slice(0, 7);
}

export function compareText(a: string, b: string): -1 | 0 | 1 {
  return a < b ? -1 : a > b ? 1 : 0;
}
