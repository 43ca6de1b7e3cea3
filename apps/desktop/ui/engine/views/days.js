// Rows grouped by day, with the day's total and status dots, and the calendar's status filter.
import { DURUM_ORDER, totals } from '../payments';
import { totalsPart } from './groups';
/** Reflected rows go last and stay out of the total and the dots. */
export function dayGroup(date, rows, order = 'status') {
    const own = rows.filter((r) => !r.reflectedOn);
    const present = own.map((r) => r.durum);
    const dots = order === 'status'
        ? DURUM_ORDER.filter((d) => present.includes(d))
        : present.filter((d, i) => present.indexOf(d) === i);
    return {
        date,
        rows: [...own, ...rows.filter((r) => r.reflectedOn)],
        total: totals(own.filter((r) => r.durum !== 'paid').map(totalsPart)),
        dots,
    };
}
function byDate(rows) {
    const days = new Map();
    for (const r of rows) {
        if (!r.date)
            continue;
        const list = days.get(r.date);
        if (list)
            list.push(r);
        else
            days.set(r.date, [r]);
    }
    return days;
}
export function groupByDay(rows, order = 'status') {
    return [...byDate(rows)]
        .sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0))
        .map(([date, list]) => dayGroup(date, list, order));
}
export function rowFilter(row, filter) {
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
export function filterDayGroup(group, filter) {
    if (filter === 'tumu')
        return group;
    const rows = group.rows.filter((r) => rowFilter(r, filter));
    return rows.length === 0 ? null : dayGroup(group.date, rows);
}
