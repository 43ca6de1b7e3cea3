// The calendar's month, the day lists that start today or at a chosen day, statement days and
// the Today screen's period summaries.
import { addDays, addMonths, clampedDate, monthOf, parseMonth } from '../core';
import { isSupplementary, termsForMonth } from '../cards';
import { recordGradient } from '../catalog';
import { totals } from '../payments';
import { visiblePortfolio } from '../state';
import { groupByDay, rowFilter } from './days';
import { groupOf, groupTotals, totalsPart } from './groups';
import { makeLookup } from './lookup';
import { TR_COLLATOR } from './normalize';
import { monthRows, olderOverdueRows, rowsOfMonths } from './rows';
export function calendarMonth(data, ctx, month, projection) {
    const rows = monthRows(makeLookup(data, ctx), month);
    const days = {};
    for (const g of groupByDay(rows))
        days[g.date] = g;
    const index = projection ? projection.months.findIndex((m) => m.month === month) : -1;
    return {
        month,
        days,
        undated: rows.filter((r) => !r.date),
        count: rows.filter((r) => !r.reflectedOn).length,
        heavy: index >= 0 && projection.heavy.heavy_indices.includes(index)
            ? projection.months[index].gross
            : null,
    };
}
const byDate = (a, b) => (a.date ?? '') < (b.date ?? '') ? -1 : (a.date ?? '') > (b.date ?? '') ? 1 : 0;
/** The older overdue card rows, then every month from the one before today's to `lastMonth`. */
function rowsFromLastMonth(look, firstMonth, lastMonth) {
    return [...olderOverdueRows(look), ...rowsOfMonths(look, firstMonth, lastMonth)];
}
export function upcomingDays(data, ctx, days = 60) {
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
const isSet = (v) => !!v && v !== 'tumu';
export function calendarRange(data, ctx, first, days = 45, filter = {}) {
    const to = addDays(first, days);
    const look = makeLookup(data, ctx);
    const passes = (r) => (!isSet(filter.durum) || rowFilter(r, filter.durum)) &&
        (!isSet(filter.grup) || groupOf(r.kind) === filter.grup);
    const past = first <= ctx.today;
    const lastMonth = addMonths(monthOf(ctx.today), -1);
    // A day chosen before last month still shows its own month's rows.
    const start = past ? (monthOf(first) < lastMonth ? monthOf(first) : lastMonth) : monthOf(first);
    const rows = (past ? rowsFromLastMonth(look, start, monthOf(to)) : rowsOfMonths(look, start, monthOf(to))).filter(passes);
    return {
        from: first,
        to,
        overdue: past
            ? rows.filter((r) => r.durum === 'overdue' && r.date && r.date < first).sort(byDate)
            : [],
        days: groupByDay(rows.filter((r) => r.date && r.date >= first && r.date <= to), 'appearance'),
    };
}
export function statementCuts(data, first, last) {
    const cuts = [];
    for (const entry of visiblePortfolio(data).cards ?? []) {
        const account = entry.account;
        if (account.inactive || isSupplementary(account))
            continue;
        const id = account.source_id;
        const label = data.labels[id];
        for (let m = monthOf(first); m <= monthOf(last); m = addMonths(m, 1)) {
            const terms = termsForMonth(account, m);
            if (!terms)
                continue;
            const { year, month } = parseMonth(m);
            const date = clampedDate(year, month, terms.statement_day);
            if (date < first || date > last)
                continue;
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
    return cuts.sort((a, b) => a.date < b.date ? -1 : a.date > b.date ? 1 : TR_COLLATOR.compare(a.name, b.name));
}
export function periodSummary(data, ctx, period) {
    const look = makeLookup(data, ctx);
    const open = (r) => !r.reflectedOn && r.durum !== 'paid';
    const month = monthOf(ctx.today);
    let rows;
    if (period === 'ay') {
        rows = monthRows(look, month).filter(open);
    }
    else {
        const end = period === 'bugun' ? ctx.today : addDays(ctx.today, 6);
        rows = rowsOfMonths(look, month, monthOf(end)).filter((r) => open(r) && r.date !== null && r.date >= ctx.today && r.date <= end);
    }
    return {
        donem: period,
        toplam: totals(rows.map(totalsPart)),
        adet: rows.length,
        gruplar: groupTotals(rows),
    };
}
