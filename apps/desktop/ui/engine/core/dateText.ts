import { daysBetween, parseDate, weekday, type DateText } from './dates';
import { MONTH_NAMES, MONTH_SHORT_NAMES, WEEKDAY_NAMES, WEEKDAY_SHORT_NAMES } from './names';

/** "Cumartesi, 14 Kasım" */
export function longDateText(date: DateText): string {
  const { month, day } = parseDate(date);
  return `${WEEKDAY_NAMES[weekday(date)]}, ${day} ${MONTH_NAMES[month - 1]}`;
}

/** "14 Kas" */
export function shortDateText(date: DateText): string {
  const { month, day } = parseDate(date);
  return `${day} ${MONTH_SHORT_NAMES[month - 1]}`;
}

export function weekdayShortText(date: DateText): string {
  return WEEKDAY_SHORT_NAMES[weekday(date)];
}

export function monthShortText(date: DateText): string {
  return MONTH_SHORT_NAMES[parseDate(date).month - 1];
}

export function relativeDaysText(from: DateText, to: DateText): string {
  const n = daysBetween(from, to);
  if (n === 0) return 'Bugün';
  if (n === 1) return 'Yarın';
  return `${n} gün`;
}
