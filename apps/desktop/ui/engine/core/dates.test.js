import { describe, expect, it } from 'vitest';
import { addDays, addMonths, addMonthsToDate, clampedDate, compareText, dateFromDayNumber, dayNumber, daysBetween, daysInMonth, formatDate, formatMonth, monthOf, parseDate, parseMonth, weekday, } from './dates';
describe('parsing', () => {
    it.each(['2028-02-29', '2000-02-29', '2026-12-31', '0001-01-01', '9999-12-31'])('accepts %s', (d) => {
        const { year, month, day } = parseDate(d);
        expect(formatDate(year, month, day)).toBe(d);
    });
    it.each(['2026-02-29', '1900-02-29', '2026-2-01', '2026-04-31', '2026-13-01', '2026-00-10', '2026-01-00', '26-01-01', '2026-01-01T00:00', ' 2026-01-01', ''])('refuses %j', (d) => {
        expect(() => parseDate(d)).toThrow(new RangeError(`geçersiz tarih: ${d}`));
    });
    it('refuses non-texts with the same message', () => {
        expect(() => parseDate(null)).toThrow('geçersiz tarih: null');
    });
    it('months', () => {
        expect(parseMonth('2026-11')).toEqual({ year: 2026, month: 11 });
        for (const bad of ['2026-13', '2026-1', '2026-11-01']) {
            expect(() => parseMonth(bad)).toThrow(new RangeError(`geçersiz ay: ${bad}`));
        }
        expect(formatMonth(33, 2)).toBe('0033-02');
    });
    it.each([
        [2026, 2, 28],
        [2028, 2, 29],
        [1900, 2, 28],
        [2000, 2, 29],
        [2026, 4, 30],
        [2026, 12, 31],
    ])('daysInMonth(%d, %d) = %d', (y, m, n) => {
        expect(daysInMonth(y, m)).toBe(n);
    });
});
describe('day numbers', () => {
    it('agree with the Gregorian calendar over four centuries', () => {
        const start = Date.UTC(1900, 0, 1) / 86_400_000;
        const wrong = [];
        for (let n = start; n < start + 146_097 + 400; n += 1) {
            const js = new Date(n * 86_400_000);
            const iso = js.toISOString().slice(0, 10);
            if (dateFromDayNumber(n) !== iso || dayNumber(iso) !== n || weekday(iso) !== js.getUTCDay())
                wrong.push(iso);
        }
        expect(wrong).toEqual([]);
    });
    it.each([
        ['2026-11-14', 1, '2026-11-15'],
        ['2026-12-31', 1, '2027-01-01'],
        ['2028-02-28', 1, '2028-02-29'],
        ['2026-02-28', 1, '2026-03-01'],
        ['2026-03-01', -1, '2026-02-28'],
        ['1970-01-01', -1, '1969-12-31'],
        ['2026-11-14', 0, '2026-11-14'],
        ['2026-01-01', 365, '2027-01-01'],
    ])('addDays(%s, %d) = %s', (d, n, r) => {
        expect(addDays(d, n)).toBe(r);
    });
    it('daysBetween is signed and refuses fractional steps elsewhere', () => {
        expect(daysBetween('2026-11-14', '2026-11-13')).toBe(-1);
        expect(daysBetween('2028-01-01', '2029-01-01')).toBe(366);
        expect(() => addDays('2026-11-14', 0.5)).toThrow(RangeError);
    });
    it('weekday of known days', () => {
        expect(weekday('2026-11-14')).toBe(6);
        expect(weekday('2026-05-31')).toBe(0);
        expect(weekday('1969-12-28')).toBe(0);
    });
});
describe('month arithmetic', () => {
    it.each([
        ['2026-01', 1, '2026-02'],
        ['2026-01', -1, '2025-12'],
        ['2026-12', 1, '2027-01'],
        ['2026-11', -23, '2024-12'],
        ['2026-11', 14, '2028-01'],
        ['0001-01', -1, '0000-12'],
    ])('addMonths(%s, %d) = %s', (m, n, r) => {
        expect(addMonths(m, n)).toBe(r);
    });
    it.each([
        ['2026-01-31', 1, '2026-02-28'],
        ['2028-01-31', 1, '2028-02-29'],
        ['2026-01-31', 2, '2026-03-31'],
        ['2026-01-31', 3, '2026-04-30'],
        ['2026-03-31', -1, '2026-02-28'],
        ['2026-11-14', 12, '2027-11-14'],
        ['2028-02-29', 12, '2029-02-28'],
    ])('addMonthsToDate(%s, %d) = %s', (d, n, r) => {
        expect(addMonthsToDate(d, n)).toBe(r);
    });
    it('steps from the first date keep the 31st in long months', () => {
        const steps = Array.from({ length: 12 }, (_, n) => addMonthsToDate('2026-01-31', n).slice(8));
        expect(steps).toEqual(['31', '28', '31', '30', '31', '30', '31', '31', '30', '31', '30', '31']);
    });
    it('clampedDate lowers the day to the month end', () => {
        expect(clampedDate(2026, 4, 31)).toBe('2026-04-30');
        expect(clampedDate(2026, 2, 30)).toBe('2026-02-28');
        expect(clampedDate(2026, 5, 15)).toBe('2026-05-15');
    });
    it('monthOf and compareText', () => {
        expect(monthOf('2026-11-14')).toBe('2026-11');
        expect(compareText('2026-11-14', '2026-11-15')).toBe(-1);
        expect(compareText('2026-11', '2026-11')).toBe(0);
        expect(compareText('9999-12-31', '2026-11-15')).toBe(1);
    });
});
