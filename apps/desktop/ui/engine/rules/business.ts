// Due dates on weekends and public holidays move to the next day banks are open.
import { dateFromDayNumber, dayNumber, type DateText } from '../core';
import type { CustomHoliday } from '../model';
import type { CalcContext } from './context';
import type { RulesPackage } from './types';

/** A business day is looked for this many dates at most before giving up. */
export const BUSINESS_DAY_SEARCH_LIMIT = 366;

const weekdayOf = (day: number): number => (((day + 4) % 7) + 7) % 7;

// `day` is the day number of `date`; rolling works on day numbers to avoid re-reading texts.
function openOn(
  date: DateText,
  day: number,
  rules: RulesPackage,
  customHolidays: readonly CustomHoliday[],
): boolean {
  if (rules.weekend.includes(weekdayOf(day))) return false;
  if (rules.holidays.some((h) => h.date === date && !h.half_day)) return false;
  return !customHolidays.some((h) => h.date === date && h.closes_banks === true);
}

export function isBusinessDay(
  date: DateText,
  rules: RulesPackage,
  customHolidays: readonly CustomHoliday[] = [],
): boolean {
  return openOn(date, dayNumber(date), rules, customHolidays);
}

function roll(
  date: DateText,
  step: 1 | -1,
  rules: RulesPackage,
  customHolidays: readonly CustomHoliday[],
): DateText {
  let day = dayNumber(date);
  for (let i = 0; i < BUSINESS_DAY_SEARCH_LIMIT; i++, day += step) {
    const d = i === 0 ? date : dateFromDayNumber(day);
    if (openOn(d, day, rules, customHolidays)) return d;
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
  for (const h of [...rules.holidays].sort((a, b) => (a.date < b.date ? -1 : a.date > b.date ? 1 : 0))) {
    if (h.date >= first && h.date <= last) out[h.date] = { date: h.date, name: h.name, half_day: h.half_day };
  }
  return out;
}

/** The row in force on `date`: greatest `valid_from` not after it, the earlier row on a tie. */
export function latestValid<T extends { valid_from?: DateText | null }>(
  rows: readonly T[],
  date: DateText,
): T | null {
  let best: T | null = null;
  for (const row of rows) {
    const from = row.valid_from;
    if (from == null || from > date) continue;
    if (best === null || from > (best.valid_from as DateText)) best = row;
  }
  return best;
}
