// The calendar's month, the day lists that start today or at a chosen day, statement days and
// the Today screen's period summaries.
import { addDays, addMonths, clampedDate, monthOf, parseMonth } from '../core';
import { isSupplementary, termsForMonth } from '../cards';
import { recordGradient } from '../catalog';
import type { AppData } from '../model';
import { totals, type Totals } from '../payments';
import type { CalcContext } from '../rules';
import { visiblePortfolio } from '../state';
import { groupByDay, rowFilter, type DayGroup } from './days';
import { groupOf, groupTotals, totalsPart, type GroupTotal } from './groups';
import { makeLookup, type Lookup } from './lookup';
import { TR_COLLATOR } from './normalize';
import { monthRows, olderOverdueRows, rowsOfMonths, type CalendarRow } from './rows';

/** The parts of a projection the calendar reads. */
export interface ProjectionLike {
  months: readonly { month: string; gross: Totals }[];
  heavy: { heavy_indices: readonly number[] };
}

export interface CalendarMonth {
  month: string;
  days: Record<string, DayGroup>;
  undated: CalendarRow[];
  count: number;
  heavy: Totals | null;
}

export function calendarMonth(
  data: AppData,
  ctx: CalcContext,
  month: string,
  projection?: ProjectionLike | null,
): CalendarMonth {
  const rows = monthRows(makeLookup(data, ctx), month);
  const days: Record<string, DayGroup> = {};
  for (const g of groupByDay(rows)) days[g.date] = g;
  const index = projection ? projection.months.findIndex((m) => m.month === month) : -1;
  return {
    month,
    days,
    undated: rows.filter((r) => !r.date),
    count: rows.filter((r) => !r.reflectedOn).length,
    heavy:
      index >= 0 && projection!.heavy.heavy_indices.includes(index)
        ? projection!.months[index].gross
        : null,
  };
}

export interface DayList {
  from: string;
  to: string;
  overdue: CalendarRow[];
  days: DayGroup[];
}

const byDate = (a: CalendarRow, b: CalendarRow) =>
  (a.date ?? '') < (b.date ?? '') ? -1 : (a.date ?? '') > (b.date ?? '') ? 1 : 0;

/** The older overdue card rows, then every month from the one before today's to `lastMonth`. */
function rowsFromLastMonth(look: Lookup, firstMonth: string, lastMonth: string): CalendarRow[] {
  return [...olderOverdueRows(look), ...rowsOfMonths(look, firstMonth, lastMonth)];
}

export function upcomingDays(data: AppData, ctx: CalcContext, days = 60): DayList {
  const to = addDays(ctx.today, days);
  const look = makeLookup(data, ctx);
  const rows = rowsFromLastMonth(look, addMonths(monthOf(ctx.today), -1), monthOf(to));
  return {
    from: ctx.today,
    to,
    overdue: rows.filter((r) => r.durum === 'overdue').sort(byDate),
    days: groupByDay(rows.filter((r) => r.date && r.date >= ctx.today && r.date <= to)),
  };
}

export interface RangeFilter {
  durum?: string | null;
  grup?: string | null;
}

const isSet = (v: string | null | undefined): v is string => !!v && v !== 'tumu';

export function calendarRange(
  data: AppData,
  ctx: CalcContext,
  first: string,
  days = 45,
  filter: RangeFilter = {},
): DayList {
  const to = addDays(first, days);
  const look = makeLookup(data, ctx);
  const passes = (r: CalendarRow) =>
    (!isSet(filter.durum) || rowFilter(r, filter.durum)) &&
    (!isSet(filter.grup) || groupOf(r.kind) === filter.grup);
  const past = first <= ctx.today;
  const lastMonth = addMonths(monthOf(ctx.today), -1);
  // A day chosen before last month still shows its own month's rows.
  const start = past ? (monthOf(first) < lastMonth ? monthOf(first) : lastMonth) : monthOf(first);
  const rows = (
    past ? rowsFromLastMonth(look, start, monthOf(to)) : rowsOfMonths(look, start, monthOf(to))
  ).filter(passes);
  return {
    from: first,
    to,
    overdue: past
      ? rows.filter((r) => r.durum === 'overdue' && r.date && r.date < first).sort(byDate)
      : [],
    days: groupByDay(
      rows.filter((r) => r.date && r.date >= first && r.date <= to),
      'appearance',
    ),
  };
}

export interface StatementCut {
  key: string;
  ref: string;
  name: string;
  last4: string | null;
  date: string;
  gradient: string | undefined;
}

export function statementCuts(data: AppData, first: string, last: string): StatementCut[] {
  const cuts: StatementCut[] = [];
  for (const entry of visiblePortfolio(data).cards ?? []) {
    const account = entry.account;
    if (account.inactive || isSupplementary(account)) continue;
    const id = account.source_id;
    const label = data.labels[id];
    for (let m = monthOf(first); m <= monthOf(last); m = addMonths(m, 1)) {
      const terms = termsForMonth(account, m);
      if (!terms) continue;
      const { year, month } = parseMonth(m);
      const date = clampedDate(year, month, terms.statement_day);
      if (date < first || date > last) continue;
      cuts.push({
        key: `kesim|${id}|${m}`,
        ref: id,
        name: label?.name || id,
        last4: label?.last4 ?? null,
        date,
        gradient: recordGradient(label, 'card'),
      });
    }
  }
  return cuts.sort((a, b) =>
    a.date < b.date ? -1 : a.date > b.date ? 1 : TR_COLLATOR.compare(a.name, b.name),
  );
}

export type SummaryPeriod = 'bugun' | 'hafta' | 'ay';

export interface PeriodSummary {
  donem: SummaryPeriod;
  toplam: Totals;
  adet: number;
  gruplar: GroupTotal[];
}

export function periodSummary(
  data: AppData,
  ctx: CalcContext,
  period: SummaryPeriod,
): PeriodSummary {
  const look = makeLookup(data, ctx);
  const open = (r: CalendarRow) => !r.reflectedOn && r.durum !== 'paid';
  const month = monthOf(ctx.today);
  let rows: CalendarRow[];
  if (period === 'ay') {
    rows = monthRows(look, month).filter(open);
  } else {
    const end = period === 'bugun' ? ctx.today : addDays(ctx.today, 6);
    rows = rowsOfMonths(look, month, monthOf(end)).filter(
      (r) => open(r) && r.date !== null && r.date >= ctx.today && r.date <= end,
    );
  }
  return {
    donem: period,
    toplam: totals(rows.map(totalsPart)),
    adet: rows.length,
    gruplar: groupTotals(rows),
  };
}
