// Due dates on weekends and public holidays move to the next day banks are open.
import { dateFromDayNumber, dayNumber, isDateText, type DateText } from '../core';
import type { CustomHoliday } from '../model';
import type { CalcContext } from './context';
import type { RulesPackage } from './types';

/** A business day is looked for this many dates at most before giving up. */
export const BUSINESS_DAY_SEARCH_LIMIT = 366;

const weekdayOf = (day: number): number => (((day + 4) % 7) + 7) % 7;

/** A rules package's closed days in the form rolling asks about: weekday, then day number. */
interface ClosedDays {
  weekend: readonly boolean[];
  holidays: ReadonlySet<number>;
  /** full-day holidays whose date is not a valid date text; they can only match by text */
  oddDates: ReadonlySet<unknown>;
}

// Only a package frozen through its holidays is cached: nothing can change it afterwards.
const closedCache = new WeakMap<RulesPackage, ClosedDays>();

function closedDays(rules: RulesPackage): ClosedDays | null {
  const cached = closedCache.get(rules);
  if (cached) return cached;
  const weekend = rules.weekend;
  const holidays = rules.holidays;
  if (!Array.isArray(weekend) || !Array.isArray(holidays)) return null;
  if (!holidays.every((h) => typeof h === 'object' && h !== null)) return null;
  const days = new Set<number>();
  const oddDates = new Set<unknown>();
  for (const h of holidays) {
    if (h.half_day) continue;
    if (isDateText(h.date)) days.add(dayNumber(h.date));
    else oddDates.add(h.date);
  }
  const closed = {
    weekend: [0, 1, 2, 3, 4, 5, 6].map((w) => weekend.includes(w)),
    holidays: days,
    oddDates,
  };
  const frozen =
    Object.isFrozen(rules) &&
    Object.isFrozen(weekend) &&
    Object.isFrozen(holidays) &&
    holidays.every((h) => Object.isFrozen(h));
  if (frozen) closedCache.set(rules, closed);
  return closed;
}

/** Open by the package alone (weekend and public holidays); `date` is the text of `day`. */
function openByRules(
  day: number,
  date: DateText,
  rules: RulesPackage,
  closed: ClosedDays | null,
): boolean {
  if (closed)
    return (
      !closed.weekend[weekdayOf(day)] && !closed.holidays.has(day) && !closed.oddDates.has(date)
    );
  if (rules.weekend.includes(weekdayOf(day))) return false;
  return !rules.holidays.some((h) => h.date === date && !h.half_day);
}

const openByUser = (date: DateText, customHolidays: readonly CustomHoliday[]): boolean =>
  !customHolidays.some((h) => h.date === date && h.closes_banks === true);

export function isBusinessDay(
  date: DateText,
  rules: RulesPackage,
  customHolidays: readonly CustomHoliday[] = [],
): boolean {
  const day = dayNumber(date);
  return openByRules(day, date, rules, closedDays(rules)) && openByUser(date, customHolidays);
}

function roll(
  date: DateText,
  step: 1 | -1,
  rules: RulesPackage,
  customHolidays: readonly CustomHoliday[],
): DateText {
  let day = dayNumber(date);
  const closed = closedDays(rules);
  for (let i = 0; i < BUSINESS_DAY_SEARCH_LIMIT; i++, day += step) {
    // Weekends and public holidays are ruled out by day number before any text is made.
    if (closed && (closed.weekend[weekdayOf(day)] || closed.holidays.has(day))) continue;
    const d = i === 0 ? date : dateFromDayNumber(day);
    if (openByRules(day, d, rules, closed) && openByUser(d, customHolidays)) return d;
  }
  throw new RangeError(`iş günü bulunamadı: ${date}`);
}

export function nextBusinessDay(
  date: DateText,
  rules: RulesPackage,
  customHolidays: readonly CustomHoliday[] = [],
): DateText {
  return roll(date, 1, rules, customHolidays);
}

export function shiftedDate(date: DateText, ctx: CalcContext): DateText {
  return nextBusinessDay(date, ctx.rules, ctx.custom_holidays ?? []);
}

/** Backwards roll over weekends and public holidays only; the user's own days do not count here. */
export function previousBusinessDay(date: DateText, rules: RulesPackage): DateText {
  return roll(date, -1, rules, []);
}

export interface HolidayInfo {
  date: DateText;
  name: string;
  half_day: boolean;
}

export function holidaysBetween(
  rules: RulesPackage,
  first: DateText,
  last: DateText,
): Record<DateText, HolidayInfo> {
  const out: Record<DateText, HolidayInfo> = {};
  for (const h of [...rules.holidays].sort((a, b) =>
    a.date < b.date ? -1 : a.date > b.date ? 1 : 0,
  )) {
    if (h.date >= first && h.date <= last)
      out[h.date] = { date: h.date, name: h.name, half_day: h.half_day };
  }
  return out;
}

export interface InForce {
  /** Which of rows dated the same day wins: the earlier in the list (rules) or the later (rates). */
  ties?: 'earlier' | 'later';
  /** The row without a date that stands in when no dated row is in force yet. */
  undated?: 'none' | 'first' | 'last';
}

/** The row in force on `date`: the greatest `valid_from` not after it, else an undated row. */
export function rowInForce<T extends { valid_from?: DateText | null }>(
  rows: readonly T[],
  date: DateText,
  { ties = 'earlier', undated = 'none' }: InForce = {},
): T | null {
  let best: T | null = null;
  let fallback: T | null = null;
  for (const row of rows) {
    const from = row.valid_from;
    if (from == null) {
      if (undated === 'last' || (undated === 'first' && fallback === null)) fallback = row;
      continue;
    }
    if (from > date) continue;
    const than = best?.valid_from as DateText;
    if (best === null || from > than || (ties === 'later' && from === than)) best = row;
  }
  return best ?? fallback;
}

/** How rate rows are read: the later of rows of one day, else the last undated row. */
export const RATE_ROWS: InForce = { ties: 'later', undated: 'last' };

/** The row in force on `date`: greatest `valid_from` not after it, the earlier row on a tie. */
export function latestValid<T extends { valid_from?: DateText | null }>(
  rows: readonly T[],
  date: DateText,
): T | null {
  return rowInForce(rows, date);
}
