// Due dates on weekends and public holidays move to the next day banks are open.
import { addDays, weekday, type DateText } from '../core';
import type { CustomHoliday } from '../model';
import type { CalcContext } from './context';
import type { RulesPackage } from './types';

/** A business day is looked for this many dates at most before giving up. */
export const BUSINESS_DAY_SEARCH_LIMIT = 366;

function isPublicHolidayClosed(date: DateText, rules: RulesPackage): boolean {
  return rules.holidays.some((h) => h.date === date && !h.half_day);
}

export function isBusinessDay(
  date: DateText,
  rules: RulesPackage,
  customHolidays: readonly CustomHoliday[] = [],
): boolean {
  if (rules.weekend.includes(weekday(date))) return false;
  if (isPublicHolidayClosed(date, rules)) return false;
  return !customHolidays.some((h) => h.date === date && h.closes_banks === true);
}

function roll(date: DateText, step: 1 | -1, open: (d: DateText) => boolean): DateText {
  let d = date;
  for (let i = 0; i < BUSINESS_DAY_SEARCH_LIMIT; i++) {
    if (open(d)) return d;
    d = addDays(d, step);
  }
  throw new RangeError(`iş günü bulunamadı: ${date}`);
}

export function nextBusinessDay(
  date: DateText,
  rules: RulesPackage,
  customHolidays: readonly CustomHoliday[] = [],
): DateText {
  return roll(date, 1, (d) => isBusinessDay(d, rules, customHolidays));
}

export function shiftedDate(date: DateText, ctx: CalcContext): DateText {
  return nextBusinessDay(date, ctx.rules, ctx.custom_holidays ?? []);
}

/** Backwards roll over weekends and public holidays only; the user's own days do not count here. */
export function previousBusinessDay(date: DateText, rules: RulesPackage): DateText {
  return roll(date, -1, (d) => isBusinessDay(d, rules));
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
