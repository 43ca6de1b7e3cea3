// When the bank charges overdraft interest: a fixed day, monthly or every third month, under the
// terms row in force on each date.
import { addDays, addMonths, clampedDate, daysInMonth, formatDate, monthOf, parseMonth, } from '../core';
import { latestValid } from '../rules';
const LOOKBACK_DAYS = 125;
function checkTerms(row) {
    const day = row.charge_day;
    if (!Number.isInteger(day) || day < 1 || day > 31)
        throw new RangeError(`geçersiz tahsil günü: ${String(day)}`);
    if (row.charge_frequency === 'quarterly') {
        const a = row.anchor_month;
        if (a === null || !Number.isInteger(a) || a < 1 || a > 12) {
            throw new RangeError(`3 aylık tahsilde anchor_month 1-12 olmalı: ${String(a)}`);
        }
    }
    return row;
}
export function chargeDateInMonth(row, month) {
    checkTerms(row);
    const { year, month: m } = parseMonth(month);
    if (row.charge_frequency === 'quarterly' &&
        (((m - row.anchor_month) % 3) + 3) % 3 !== 0)
        return null;
    return clampedDate(year, m, row.charge_day);
}
/** Charge dates from `first` to `last` (both included), each under the terms valid on it. */
export function chargeDatesBetween(rows, first, last) {
    const byStart = new Map();
    for (const row of rows)
        if (!byStart.has(checkTerms(row).valid_from))
            byStart.set(row.valid_from, row);
    const ordered = [...byStart.values()].sort((a, b) => (a.valid_from < b.valid_from ? -1 : 1));
    const dates = [];
    ordered.forEach((row, i) => {
        const from = row.valid_from > first ? row.valid_from : first;
        const next = ordered[i + 1];
        const until = next && addDays(next.valid_from, -1) < last ? addDays(next.valid_from, -1) : last;
        for (let m = monthOf(from); m <= monthOf(until); m = addMonths(m, 1)) {
            const date = chargeDateInMonth(row, m);
            if (date && date >= from && date <= until)
                dates.push(date);
        }
    });
    return dates;
}
/** Start of the interest period that ends on the charge date: the previous charge date. */
export function interestPeriodStart(rows, chargeDate) {
    const from = addDays(chargeDate, -LOOKBACK_DAYS);
    const to = addDays(chargeDate, -1);
    const earlier = chargeDatesBetween(rows, from, to);
    if (earlier.length > 0)
        return earlier[earlier.length - 1];
    const row = latestValid(rows, chargeDate);
    const back = row ? chargeDatesBetween([{ ...row, valid_from: from }], from, to) : [];
    if (back.length === 0)
        throw new RangeError(`${chargeDate} için geçerli tahsil düzeni yok`);
    return back[back.length - 1];
}
export function lastDayOfMonth(month) {
    const { year, month: m } = parseMonth(month);
    return formatDate(year, m, daysInMonth(year, m));
}
