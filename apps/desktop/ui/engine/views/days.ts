// Rows grouped by day, with the day's total and status dots, and the calendar's status filter.
import { DURUM_ORDER, totals, type Durum, type Totals } from '../payments';
import { totalsPart } from './groups';
import type { CalendarRow } from './rows';

export interface DayGroup {
  date: string;
  rows: CalendarRow[];
  total: Totals;
  dots: Durum[];
}

export type DotOrder = 'status' | 'appearance';

/** Reflected rows go last and stay out of the total and the dots. */
export function dayGroup(
  date: string,
  rows: readonly CalendarRow[],
  order: DotOrder = 'status',
): DayGroup {
  const own = rows.filter((r) => !r.reflectedOn);
  const present = own.map((r) => r.durum);
  const dots =
    order === 'status'
      ? DURUM_ORDER.filter((d) => present.includes(d))
      : present.filter((d, i) => present.indexOf(d) === i);
  return {
    date,
    rows: [...own, ...rows.filter((r) => r.reflectedOn)],
    total: totals(own.filter((r) => r.durum !== 'paid').map(totalsPart)),
    dots,
  };
}

function byDate(rows: readonly CalendarRow[]): Map<string, CalendarRow[]> {
  const days = new Map<string, CalendarRow[]>();
  for (const r of rows) {
    if (!r.date) continue;
    const list = days.get(r.date);
    if (list) list.push(r);
    else days.set(r.date, [r]);
  }
  return days;
}

export function groupByDay(rows: readonly CalendarRow[], order: DotOrder = 'status'): DayGroup[] {
  return [...byDate(rows)]
    .sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0))
    .map(([date, list]) => dayGroup(date, list, order));
}

export type StatusFilter = 'tumu' | 'odemeler' | 'kesimler' | 'gecikenler' | 'odenenler' | string;

export function rowFilter(
  row: Pick<CalendarRow, 'durum'>,
  filter: StatusFilter | null | undefined,
): boolean {
  switch (filter) {
    case 'kesimler':
      return false;
    case 'odemeler':
      return row.durum !== 'paid';
    case 'gecikenler':
      return row.durum === 'overdue';
    case 'odenenler':
      return row.durum === 'paid';
    default:
      return true;
  }
}

export function filterDayGroup(
  group: DayGroup,
  filter: StatusFilter | null | undefined,
): DayGroup | null {
  if (filter === 'tumu') return group;
  const rows = group.rows.filter((r) => rowFilter(r, filter));
  return rows.length === 0 ? null : dayGroup(group.date, rows);
}
