// What the Calendar screen draws: the month or two-week grid with each day's filtered rows,
// statement days, holiday and load; the dated lists (agenda, 60 days); and their texts.
import {
  addDays,
  daysInMonth,
  formatDate,
  formatMoney,
  monthOf,
  parseDate,
  parseMonth,
  relativeDaysText,
  weekday,
  MONTH_NAMES,
  WEEKDAY_NAMES,
  amountText,
  largest,
  type AmountStatus,
} from '../core';
import type { Totals } from '../payments';
import { holidaysBetween, type CalcContext, type HolidayInfo } from '../rules';
import type { AppData, Owner } from '../model';
import { activeOwners, ownerIdOrDefault, withOwners } from '../state';
import {
  calendarMonth,
  calendarRange,
  statementCuts,
  upcomingDays,
  type DayList,
  type ProjectionLike,
  type StatementCut,
} from './calendar';
import { filterDayGroup, rowFilter, type DayGroup, type StatusFilter } from './days';
import type { CalendarRow } from './rows';

export type CalendarFilter = 'tumu' | 'odemeler' | 'kesimler' | 'gecikenler' | 'odenenler';

/** Statement days are shown only with these filters. */
export const showsCuts = (filter: StatusFilter): boolean =>
  filter === 'tumu' || filter === 'kesimler';

/** "14 Kasım Cumartesi" */
export function dayWeekdayText(date: string): string {
  const { month, day } = parseDate(date);
  return `${day} ${MONTH_NAMES[month - 1]} ${WEEKDAY_NAMES[weekday(date)]}`;
}

/** "Kasım 2026" */
export function monthTitleText(month: string): string {
  const { year, month: m } = parseMonth(month);
  return `${MONTH_NAMES[m - 1]} ${year}`;
}

/** The 14 days from `start`, the year and month written once when they do not change. */
export function rangeTitleText(start: string): string {
  const a = parseDate(start);
  const b = parseDate(addDays(start, 13));
  const ma = MONTH_NAMES[a.month - 1];
  const mb = MONTH_NAMES[b.month - 1];
  if (a.year !== b.year) return `${a.day} ${ma} ${a.year} – ${b.day} ${mb} ${b.year}`;
  if (a.month !== b.month) return `${a.day} ${ma} – ${b.day} ${mb} ${b.year}`;
  return `${a.day} – ${b.day} ${mb} ${b.year}`;
}

/** The Monday of the week holding `date`. */
export const mondayOf = (date: string): string => addDays(date, -((weekday(date) + 6) % 7));

/** A compact total, estimated when part of it is. */
export const compactTotalText = (t: Totals): string =>
  formatMoney(t.total, { style: 'compact', estimated: t.estimated_part > 0 });

/** The day's count, total, missing amounts and late rows in one line. */
export function daySummaryText(group: DayGroup): string {
  const own = group.rows.filter((r) => !r.reflectedOn);
  const n = own.length;
  if (n === 0) return 'Karta yansıyan ödemeler';
  if (group.total.item_count === 0) return `${n} ödeme · hepsi ödendi`;
  const missing = group.total.unknown_count;
  const late = own.filter((r) => r.durum === 'overdue').length;
  const total = compactTotalText(group.total);
  return (
    `${n} ödeme · ${missing > 0 ? `bilinen ${total}` : total}` +
    (missing > 0 ? ` · ${missing} ödemenin tutarı eksik` : '') +
    (late > 0 ? ` · ${late} ödeme gecikti` : '')
  );
}

/** One line per distinct moved due date: "1 Ağustos Cumartesi · vade 3 Ağustos'a kaydı". */
export function shiftLines(rows: readonly CalendarRow[]): { key: string; text: string }[] {
  const seen = new Set<string>();
  const out: { key: string; text: string }[] = [];
  for (const r of rows) {
    if (!r.shiftedFrom || !r.date) continue;
    const key = `${r.shiftedFrom}|${r.date}`;
    if (seen.has(key)) continue;
    seen.add(key);
    const to = parseDate(r.date);
    const suffix = to.month === 9 || to.month === 10 ? "'e" : "'a";
    out.push({
      key,
      text: `${dayWeekdayText(r.shiftedFrom)} · vade ${to.day} ${MONTH_NAMES[to.month - 1]}${suffix} kaydı`,
    });
  }
  return out;
}

const STATUS_NOTES: Partial<Record<AmountStatus, string>> = {
  estimated: 'Uygulamanın tahmini; ekstre gelince kesinleşir',
  unverified: 'Son bilinen tutar; yeni dönem girilmedi, tutar değişmiş olabilir',
};
const MISSING_NOTE = 'Bu ödemenin tutarını gir; şu an toplama dahil değil';

export interface RowTexts {
  last4: string | null;
  second: string;
  amount: string;
  /** The amount's status explained, for its tooltip. */
  note: string | null;
  tag: { text: string; tone: 'gecikti' | 'odendi' | 'gun' } | null;
  name: string;
}

/** The texts of a calendar row as the screen's lists show and name it. */
export function rowTexts(row: CalendarRow, today: string): RowTexts {
  const reflected = !!row.reflectedOn;
  const last4 = row.kind === 'card' && !reflected ? (row.label?.last4 ?? null) : null;
  let second = row.typeLabel;
  if (reflected) second = `Karta yansır · ${row.reflectedOn}`;
  else if (row.kind === 'card' && row.minimum && row.minimum.amount != null)
    second = `${row.typeLabel} · asgari ${amountText(row.minimum.amount, row.minimum.status)}`;
  const amount = amountText(row.amount, row.amountStatus);
  const note = row.amount == null ? MISSING_NOTE : (STATUS_NOTES[row.amountStatus] ?? null);
  let tag: RowTexts['tag'] = null;
  if (!reflected) {
    if (row.durum === 'overdue') tag = { text: 'gecikti', tone: 'gecikti' };
    else if (row.durum === 'paid') tag = { text: 'ödendi', tone: 'odendi' };
    else if (row.date && row.date >= today)
      tag = { text: relativeDaysText(today, row.date), tone: 'gun' };
  }
  const name = [
    row.name,
    last4 ? `son 4 hane ${last4}` : null,
    second,
    amount,
    note,
    tag?.text,
    'ayrıntı',
  ]
    .filter(Boolean)
    .join(', ');
  return { last4, second, amount, note, tag, name };
}

/** Shading strength in percent: 6 to 28 by the day's share of the view's largest total. */
export const loadShade = (total: number, largest: number): number =>
  Math.round(6 + (22 * total) / Math.max(largest, 1));

export interface CalendarCell {
  date: string;
  day: number;
  today: boolean;
  past: boolean;
  weekend: boolean;
  holiday: HolidayInfo | null;
  /** The day's rows that pass the filter; none when every row is filtered out. */
  group: DayGroup | null;
  cuts: StatementCut[];
  late: boolean;
  /** Load shading in percent; none when the day's total is 0. */
  shade: number | null;
  /** The cell's accessible name. */
  name: string;
}

export type GridView = { view: 'ay'; month: string } | { view: 'iki'; start: string };

export interface CalendarGrid {
  first: string;
  last: string;
  /** The month view's leading empty cells (Monday first). */
  lead: number;
  cells: CalendarCell[];
  undated: CalendarRow[];
  heavy: Totals | null;
}

function cellName(date: string, holiday: HolidayInfo | null, group: DayGroup | null, cuts: number) {
  return (
    dayWeekdayText(date) +
    (holiday ? `, ${holiday.name}` : '') +
    (group ? `, ${daySummaryText(group)}` : '') +
    (cuts > 0 ? `, ${cuts} hesap kesimi` : '')
  );
}

/** The shown days of the month or the two weeks, with everything their cells draw. */
export function calendarGrid(
  data: AppData,
  ctx: CalcContext,
  shown: GridView,
  filter: CalendarFilter,
  projection?: ProjectionLike | null,
): CalendarGrid {
  let first: string;
  let last: string;
  if (shown.view === 'ay') {
    const { year, month } = parseMonth(shown.month);
    first = formatDate(year, month, 1);
    last = formatDate(year, month, daysInMonth(year, month));
  } else {
    first = shown.start;
    last = addDays(first, 13);
  }
  const months = [monthOf(first)];
  if (monthOf(last) !== months[0]) months.push(monthOf(last));
  const models = months.map((m) => calendarMonth(data, ctx, m, projection));
  const days: Record<string, DayGroup> = Object.assign({}, ...models.map((m) => m.days));
  const holidays = holidaysBetween(ctx.rules, first, last);
  const cuts = showsCuts(filter) ? statementCuts(data, first, last) : [];

  const cells: CalendarCell[] = [];
  for (let d = first; d <= last; d = addDays(d, 1)) {
    const raw = days[d];
    const group = raw ? filterDayGroup(raw, filter) : null;
    cells.push({
      date: d,
      day: parseDate(d).day,
      today: d === ctx.today,
      past: d < ctx.today,
      weekend: weekday(d) === 0 || weekday(d) === 6,
      holiday: holidays[d] ?? null,
      group,
      cuts: cuts.filter((c) => c.date === d),
      late: !!group?.dots.includes('overdue'),
      shade: null,
      name: '',
    });
  }
  const most = largest(cells.map((c) => c.group?.total.total ?? 0), 0);
  for (const c of cells) {
    const total = c.group?.total.total ?? 0;
    if (total > 0) c.shade = loadShade(total, most);
    c.name = cellName(c.date, c.holiday, c.group, c.cuts.length);
  }
  return {
    first,
    last,
    lead: shown.view === 'ay' ? (weekday(first) + 6) % 7 : 0,
    cells,
    undated:
      shown.view === 'ay' ? models[0].undated.filter((r) => rowFilter(r, filter)) : [],
    heavy: shown.view === 'ay' ? models[0].heavy : null,
  };
}

/**
 * The day chosen when a month is shown: in today's month today when it has rows, else the
 * first later day with rows, else today; in another month its first day with rows, or none.
 */
export function monthDefaultDay(grid: CalendarGrid, today: string): string | null {
  const withRows = grid.cells.filter((c) => c.group).map((c) => c.date);
  if (monthOf(grid.first) !== monthOf(today)) return withRows[0] ?? null;
  if (withRows.includes(today)) return today;
  return withRows.find((d) => d > today) ?? today;
}

export interface ListDay {
  date: string;
  group: DayGroup | null;
  holiday: HolidayInfo | null;
  cuts: StatementCut[];
}

export interface CalendarList {
  from: string;
  to: string;
  overdue: CalendarRow[];
  days: ListDay[];
}

function listOf(
  data: AppData,
  ctx: CalcContext,
  list: DayList,
  filter: CalendarFilter,
  filtered: boolean,
): CalendarList {
  const cuts = showsCuts(filter) ? statementCuts(data, list.from, list.to) : [];
  const holidays = holidaysBetween(ctx.rules, list.from, list.to);
  const groups = new Map<string, DayGroup>();
  for (const g of list.days) {
    const kept = filtered ? g : filterDayGroup(g, filter);
    if (kept) groups.set(g.date, kept);
  }
  const dates = [...new Set([...groups.keys(), ...cuts.map((c) => c.date)])].sort();
  return {
    from: list.from,
    to: list.to,
    overdue: filtered ? list.overdue : list.overdue.filter((r) => rowFilter(r, filter)),
    days: dates.map((date) => ({
      date,
      group: groups.get(date) ?? null,
      holiday: holidays[date] ?? null,
      cuts: cuts.filter((c) => c.date === date),
    })),
  };
}

/** The agenda: the anchor and the 14 days after it, with earlier overdue rows when it is not later than today. */
export function calendarAgenda(
  data: AppData,
  ctx: CalcContext,
  anchor: string,
  filter: CalendarFilter,
): CalendarList {
  return listOf(data, ctx, calendarRange(data, ctx, anchor, 14, { durum: filter }), filter, true);
}

/** The list view: the next 60 days from today. */
export function calendarUpcoming(
  data: AppData,
  ctx: CalcContext,
  filter: CalendarFilter,
): CalendarList {
  return listOf(data, ctx, upcomingDays(data, ctx, 60), filter, false);
}

/** The owner shown beside each row when more than one active owner exists, else none. */
export function rowOwners(data: AppData): (ref: string) => Owner | null {
  const p = data.portfolio;
  const owners = activeOwners(p);
  if (owners.length < 2) return () => null;
  const seen = new Map<string, Owner | null>();
  return (ref) => {
    let o = seen.get(ref);
    if (o === undefined) {
      const id = ownerIdOrDefault(p, ref);
      o = withOwners(p).owners!.find((x) => x.id === id) ?? null;
      seen.set(ref, o);
    }
    return o;
  };
}
