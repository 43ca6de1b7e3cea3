import { describe, expect, it } from 'vitest';
import { addDays, weekday } from '../core';
import { holidaysBetween, isBusinessDay, latestValid, rowInForce, RATE_ROWS, makeContext, nextBusinessDay, previousBusinessDay, shiftedDate, TR_RULES, withPortfolioHolidays, } from './index';
describe('the Turkish package', () => {
    it('holds its fixed figures', () => {
        expect(TR_RULES).toMatchObject({
            id: 'tr',
            version: 1,
            holidays_until: '2027-12-31',
            weekend: [0, 6],
            heavy_month_threshold_x100: 125,
            fx_stale_days: 7,
            gram_per_troy_ounce_x10000: 311035,
        });
        expect(TR_RULES.assumptions).toHaveLength(5);
        expect(TR_RULES.interest_tax).toHaveLength(10);
        expect(TR_RULES.card_min_rate).toHaveLength(4);
        expect(TR_RULES.sources.holidays_law).toMatch(/^https:\/\//);
    });
    it('lists 50 holidays: national days every year, festivals with a half-day eve', () => {
        const h = TR_RULES.holidays;
        expect(h).toHaveLength(50);
        expect(h.map((r) => r.date)).toEqual([...h.map((r) => r.date)].sort());
        expect(new Set(h.map((r) => r.date)).size).toBe(50);
        for (const row of h) {
            expect(row.checked).toBe('2026-11-14');
            expect(row.source).toMatch(/^https:\/\//);
            expect(row.half_day).toBe(/arifesi/.test(row.name));
        }
        for (const year of ['2025', '2026', '2027']) {
            const days = h.filter((r) => r.date.startsWith(year)).map((r) => r.date.slice(5));
            for (const fixed of ['01-01', '04-23', '05-01', '05-19', '07-15', '08-30', '10-28', '10-29']) {
                expect(days).toContain(fixed);
            }
            const of = (word) => h.filter((r) => r.date.startsWith(year) && r.name.includes(word));
            expect(of('Ramazan Bayramı').map((r) => r.half_day)).toEqual([true, false, false, false]);
            expect(of('Kurban Bayramı').map((r) => r.half_day)).toEqual([true, false, false, false, false]);
        }
    });
    it('cannot be changed by a caller', () => {
        expect(Object.isFrozen(TR_RULES.holidays[0])).toBe(true);
        expect(() => TR_RULES.weekend.push(5)).toThrow(TypeError);
    });
    it('tax and minimum rows carry source and check date', () => {
        for (const row of [...TR_RULES.interest_tax, ...TR_RULES.card_min_rate]) {
            expect(row.checked).toBe('2026-11-14');
            expect(row.source).toMatch(/^https:\/\//);
        }
        expect(TR_RULES.interest_tax.filter((r) => !r.verified)).toHaveLength(6);
        expect(TR_RULES.interest_tax.find((r) => r.profile === 'commercial')).toMatchObject({
            product: null,
            kkdf_bp: 0,
            bsmv_bp: 500,
        });
    });
});
describe('business days', () => {
    const rules = TR_RULES;
    it.each([
        ['2026-05-30', '2026-06-01', 'Kurban Bayramı 4. gün on a Saturday'],
        ['2026-05-26', '2026-05-26', 'Kurban eve, half day'],
        ['2026-05-27', '2026-06-01', 'the whole Kurban run and the weekend'],
        ['2026-03-19', '2026-03-19', 'Ramazan eve, half day'],
        ['2026-03-20', '2026-03-23', 'three festival days and the weekend'],
        ['2026-03-21', '2026-03-23', 'Saturday inside the festival'],
        ['2026-10-28', '2026-10-28', 'Republic Day eve, afternoon only'],
        ['2026-10-29', '2026-10-30', 'Republic Day'],
        ['2026-01-01', '2026-01-02', "New Year's Day"],
        ['2026-11-14', '2026-11-16', 'a plain Saturday'],
        ['2026-11-15', '2026-11-16', 'a plain Sunday'],
        ['2026-11-16', '2026-11-16', 'a plain Monday'],
        ['2025-03-30', '2025-04-02', 'Ramazan 2025 from its Sunday'],
        ['2025-06-06', '2025-06-10', 'Kurban 2025'],
        ['2027-05-15', '2027-05-20', 'Kurban 2027 eve on a Saturday, then four closed days'],
        ['2027-05-19', '2027-05-20', 'Youth Day joined with Kurban 4. gün'],
        ['2027-03-09', '2027-03-12', 'Ramazan 2027'],
        ['2028-01-01', '2028-01-03', 'after the table: weekends only (Saturday)'],
        ['2028-05-19', '2028-05-19', 'after the table: a national day is not known yet'],
    ])('%s rolls to %s (%s)', (date, rolled) => {
        expect(nextBusinessDay(date, rules)).toBe(rolled);
        expect(shiftedDate(date, makeContext('2026-11-14'))).toBe(rolled);
    });
    it('custom holidays close banks only when they say so', () => {
        const monday = '2026-11-16';
        const open = [{ date: monday, name: 'Özel', closes_banks: false }];
        const closed = [{ date: monday, closes_banks: true }];
        expect(nextBusinessDay(monday, rules, open)).toBe(monday);
        expect(nextBusinessDay(monday, rules, closed)).toBe('2026-11-17');
        expect(isBusinessDay(monday, rules, closed)).toBe(false);
        const ctx = withPortfolioHolidays(makeContext('2026-11-14'), { custom_holidays: closed });
        expect(shiftedDate('2026-11-14', ctx)).toBe('2026-11-17');
        expect(shiftedDate('2026-11-14', withPortfolioHolidays(makeContext('2026-11-14'), {}))).toBe(monday);
    });
    it('rolls backwards over weekends and public holidays, never over custom days', () => {
        expect(previousBusinessDay('2026-06-01', rules)).toBe('2026-06-01');
        expect(previousBusinessDay('2026-05-31', rules)).toBe('2026-05-26');
        expect(previousBusinessDay('2026-03-22', rules)).toBe('2026-03-19');
        expect(previousBusinessDay('2026-01-01', rules)).toBe('2025-12-31');
    });
    it('gives up after 366 dates', () => {
        const everyDay = Array.from({ length: 400 }, (_, i) => ({
            date: addDays('2026-11-16', i),
            closes_banks: true,
        }));
        expect(() => nextBusinessDay('2026-11-16', rules, everyDay)).toThrow(new RangeError('iş günü bulunamadı: 2026-11-16'));
        const closedRules = { ...rules, weekend: [0, 1, 2, 3, 4, 5, 6] };
        expect(() => previousBusinessDay('2026-11-16', closedRules)).toThrow('iş günü bulunamadı: 2026-11-16');
    });
    it('a rolled date is a business day and nothing between is one', () => {
        for (let d = '2025-01-01'; d <= '2027-12-31'; d = addDays(d, 1)) {
            const r = nextBusinessDay(d, rules);
            expect(isBusinessDay(r, rules)).toBe(true);
            for (let x = d; x < r; x = addDays(x, 1))
                expect(isBusinessDay(x, rules)).toBe(false);
            if (weekday(r) === 0 || weekday(r) === 6)
                throw new Error(`weekend result ${r}`);
        }
    });
    it('answers each package by its own holidays, also when one is changed after use', () => {
        const monday = '2026-11-16';
        const holiday = { date: monday, name: 'Ek tatil', half_day: false, source: '', checked: '' };
        const frozenExtra = Object.freeze({ ...rules, holidays: Object.freeze([...rules.holidays, Object.freeze(holiday)]) });
        const frozenHalf = Object.freeze({
            ...rules,
            holidays: Object.freeze([...rules.holidays, Object.freeze({ ...holiday, half_day: true })]),
        });
        expect(nextBusinessDay(monday, rules)).toBe(monday);
        expect(nextBusinessDay(monday, frozenExtra)).toBe('2026-11-17');
        expect(nextBusinessDay(monday, frozenHalf)).toBe(monday);
        expect(isBusinessDay(monday, frozenExtra)).toBe(false);
        expect(isBusinessDay(monday, rules)).toBe(true);
        expect(previousBusinessDay(monday, frozenExtra)).toBe('2026-11-13');
        const editable = { ...rules, holidays: [...rules.holidays], weekend: [...rules.weekend] };
        expect(nextBusinessDay(monday, editable)).toBe(monday);
        editable.holidays.push(holiday);
        expect(nextBusinessDay(monday, editable)).toBe('2026-11-17');
        editable.weekend = [0, 2, 6];
        expect(nextBusinessDay(monday, editable)).toBe('2026-11-18');
    });
    it('refuses malformed dates', () => {
        expect(() => isBusinessDay('2026-02-30', rules)).toThrow('geçersiz tarih: 2026-02-30');
    });
});
describe('holidaysBetween', () => {
    it('gives May 2027 with the joined name', () => {
        const may = holidaysBetween(TR_RULES, '2027-05-01', '2027-05-31');
        expect(Object.keys(may)).toEqual([
            '2027-05-01',
            '2027-05-15',
            '2027-05-16',
            '2027-05-17',
            '2027-05-18',
            '2027-05-19',
        ]);
        expect(may['2027-05-19']).toEqual({
            date: '2027-05-19',
            name: "Atatürk'ü Anma, Gençlik ve Spor Bayramı + Kurban Bayramı 4. gün",
            half_day: false,
        });
        expect(may['2027-05-15'].half_day).toBe(true);
    });
    it('includes both ends and nothing outside', () => {
        expect(Object.keys(holidaysBetween(TR_RULES, '2026-10-28', '2026-10-29'))).toEqual(['2026-10-28', '2026-10-29']);
        expect(holidaysBetween(TR_RULES, '2026-11-01', '2026-12-31')).toEqual({});
        expect(Object.keys(holidaysBetween(TR_RULES, '2000-01-01', '9999-12-31'))).toHaveLength(50);
    });
});
describe('latestValid', () => {
    const rows = [
        { id: 'a', valid_from: '2026-01-01' },
        { id: 'start', valid_from: null },
        { id: 'b', valid_from: '2026-06-01' },
        { id: 'b2', valid_from: '2026-06-01' },
        { id: 'c', valid_from: '2025-01-01' },
    ];
    it.each([
        ['2024-12-31', null],
        ['2025-01-01', 'c'],
        ['2026-05-31', 'a'],
        ['2026-06-01', 'b'],
        ['9999-12-31', 'b'],
    ])('at %s → %s', (date, id) => {
        expect(latestValid(rows, date)?.id ?? null).toBe(id);
    });
    it.each([
        ['2024-12-31', { ties: 'later', undated: 'last' }, 'end'],
        ['2024-12-31', { undated: 'first' }, 'start'],
        ['2026-06-01', { ties: 'later' }, 'b2'],
        ['2026-06-01', RATE_ROWS, 'b2'],
    ])('rowInForce at %s, %o → %s', (date, how, id) => {
        expect(rowInForce([...rows, { id: 'end', valid_from: null }], date, how)?.id).toBe(id);
    });
    it('finds the legal minimum rows of the package', () => {
        expect(latestValid(TR_RULES.card_min_rate, '2020-03-29')).toBeNull();
        expect(latestValid(TR_RULES.card_min_rate, '2026-09-30')?.threshold).toBe(5000000);
        expect(latestValid(TR_RULES.card_min_rate, '2026-10-01')?.threshold).toBe(10000000);
    });
});
