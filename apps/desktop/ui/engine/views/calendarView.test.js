import { describe, expect, it } from 'vitest';
import { itemId } from '../model';
import { cardEntry, ctx, data, obligation, statement } from '../../test-support/views.fixture';
import { calendarAgenda, calendarGrid, calendarRows, calendarUpcoming, dayGroup, daySummaryText, dayWeekdayText, loadShade, monthDefaultDay, rangeTitleText, rowOwners, rowTexts, shiftLines, } from './index';
// Four bills on Wednesday the 18th (one without amount), one overdue since the 5th, one paid on
// the 10th, a card cut on Sunday the 22nd with a bill reflected on it on the 25th.
const portfolio = data({
    cards: [cardEntry('c', 22, 'offset_days', 10, [statement('s', '2026-10-22', 150_000)])],
    obligations: [
        obligation('a', { first_date: '2026-11-18', amount: 64_000, count: 1 }),
        obligation('b', { first_date: '2026-11-18', amount: 18_000, count: 1 }),
        obligation('d', { first_date: '2026-11-18', amount: 45_000, count: 1 }),
        obligation('e', { first_date: '2026-11-18', amount: null, count: 1 }),
        obligation('late', { first_date: '2026-11-05', amount: 90_000, count: 1 }),
        obligation('paid', { first_date: '2026-11-10', amount: 23_000, count: 1 }),
        obligation('music', { source_id: 'c', first_date: '2026-11-25', amount: 9_900 }),
    ],
    payments: [
        {
            id: 'p',
            target_type: 'obligation_item',
            target_id: itemId({ kind: 'recurring', id: 'paid', date: '2026-11-10' }),
            paid_on: '2026-11-10',
            kind: 'full',
            amount: 23_000,
        },
    ],
}, { c: { name: 'Bonus', last4: '4417' }, a: { name: 'Elektrik' } });
const november = calendarRows(portfolio, ctx, '2026-11');
const cellOf = (grid, date) => grid.cells.find((c) => c.date === date);
describe('calendar texts', () => {
    it('writes days, ranges and moved due dates', () => {
        expect(dayWeekdayText('2026-11-14')).toBe('14 Kasım Cumartesi');
        expect(['2026-11-09', '2026-11-23', '2026-12-21'].map(rangeTitleText)).toEqual([
            '9 – 22 Kasım 2026',
            '23 Kasım – 6 Aralık 2026',
            '21 Aralık 2026 – 3 Ocak 2027',
        ]);
        const moved = (from, to) => ({ shiftedFrom: from, date: to });
        expect(shiftLines([
            moved('2026-08-01', '2026-08-03'),
            moved('2026-08-01', '2026-08-03'),
            moved('2026-10-03', '2026-10-05'),
            { date: '2026-10-05' },
        ]).map((l) => l.text)).toEqual([
            "1 Ağustos Cumartesi · vade 3 Ağustos'a kaydı",
            "3 Ekim Cumartesi · vade 5 Ekim'e kaydı",
        ]);
    });
    it('sums a day up by its own rows', () => {
        const day = (date, keys) => dayGroup(date, november.filter((r) => keys.some((k) => r.key.includes(`|${k}|`))));
        expect(daySummaryText(day('2026-11-18', ['a', 'b', 'd', 'e']))).toBe('4 ödeme · bilinen ₺1.270 · 1 ödemenin tutarı eksik');
        expect(daySummaryText(day('2026-11-05', ['late']))).toBe('1 ödeme · ₺900 · 1 ödeme gecikti');
        expect(daySummaryText(day('2026-11-10', ['paid']))).toBe('1 ödeme · hepsi ödendi');
        expect(daySummaryText(day('2026-11-25', ['music']))).toBe('Karta yansıyan ödemeler');
    });
    it('names each row with its second line, amount, status note and tag', () => {
        const find = (k) => november.find((r) => r.key === k);
        const card = { ...find('card|c|2026-10'), minimum: { amount: 30_000, status: 'exact' } };
        expect(rowTexts(card, ctx.today)).toMatchObject({
            last4: '4417',
            second: 'Dönem borcu · asgari ₺300',
            tag: { text: 'gecikti' },
        });
        expect(rowTexts(find('recurring|e|2026-11-18'), ctx.today).name).toBe('e, Düzenli ödeme, Tutar eksik, Bu ödemenin tutarını gir; şu an toplama dahil değil, 4 gün, ayrıntı');
        const reflected = rowTexts(find('yansir|music|1'), ctx.today);
        expect([reflected.second, reflected.tag, reflected.last4]).toEqual([
            'Karta yansır · Bonus',
            null,
            null,
        ]);
        expect(rowTexts(find('recurring|paid|2026-11-10'), ctx.today).tag?.text).toBe('ödendi');
    });
    it('shades by load from 6 to 28 percent', () => {
        expect([loadShade(1, 100), loadShade(50, 100), loadShade(100, 100), loadShade(5, 0)]).toEqual([
            6, 17, 28, 116,
        ]);
    });
});
describe('calendarGrid', () => {
    it('lays the month out Monday first with holidays, cuts, shading and names', () => {
        const grid = calendarGrid(portfolio, ctx, { view: 'ay', month: '2026-11' }, 'tumu');
        expect([grid.lead, grid.cells.length, grid.first, grid.last]).toEqual([
            6,
            30,
            '2026-11-01',
            '2026-11-30',
        ]);
        // The card's overdue period on the 2nd is the largest day; a reflected bill adds no load.
        expect(cellOf(grid, '2026-11-02').shade).toBe(28);
        expect(cellOf(grid, '2026-11-18').shade).toBe(25);
        expect(cellOf(grid, '2026-11-25')).toMatchObject({ shade: null });
        expect(cellOf(grid, '2026-11-22')).toMatchObject({
            weekend: true,
            shade: null,
            name: '22 Kasım Pazar, 1 hesap kesimi',
        });
        expect(cellOf(grid, '2026-11-05')).toMatchObject({ late: true, past: true });
        expect(cellOf(grid, '2026-11-14').today).toBe(true);
        const october = calendarGrid(portfolio, ctx, { view: 'ay', month: '2026-10' }, 'tumu');
        expect(cellOf(october, '2026-10-28').holiday?.half_day).toBe(true);
        expect(cellOf(october, '2026-10-29').name).toBe('29 Ekim Perşembe, Cumhuriyet Bayramı');
    });
    it('filters rows and keeps statement days only for tumu and kesimler', () => {
        const shown = (filter) => {
            const g = calendarGrid(portfolio, ctx, { view: 'ay', month: '2026-11' }, filter);
            return {
                days: g.cells.filter((c) => c.group).map((c) => c.day),
                cuts: g.cells.filter((c) => c.cuts.length).map((c) => c.day),
            };
        };
        expect(shown('kesimler')).toEqual({ days: [], cuts: [22] });
        expect(shown('odenenler')).toEqual({ days: [10], cuts: [] });
        expect(shown('gecikenler')).toEqual({ days: [2, 5], cuts: [] });
        expect(shown('odemeler').days).not.toContain(10);
    });
    it('spans two months in the two-week view', () => {
        const grid = calendarGrid(portfolio, ctx, { view: 'iki', start: '2026-11-23' }, 'tumu');
        expect([grid.lead, grid.cells.length, grid.last]).toEqual([0, 14, '2026-12-06']);
        expect(cellOf(grid, '2026-11-25').group?.rows).toHaveLength(1);
        expect(cellOf(grid, '2026-12-02').group).not.toBeNull();
    });
    it.each([
        ['today when it has rows', '2026-11-18', '2026-11-18'],
        ['the first later day with rows', '2026-11-14', '2026-11-18'],
        ['today when nothing follows', '2026-11-28', '2026-11-28'],
    ])('chooses %s in today’s month', (_case, today, expected) => {
        const at = { ...ctx, today };
        const grid = calendarGrid(portfolio, at, { view: 'ay', month: '2026-11' }, 'tumu');
        expect(monthDefaultDay(grid, today)).toBe(expected);
    });
    it('chooses another month’s first day with rows, or none', () => {
        const month = (m) => calendarGrid(portfolio, ctx, { view: 'ay', month: m }, 'tumu');
        expect(monthDefaultDay(month('2026-12'), ctx.today)).toBe('2026-12-02');
        const empty = calendarGrid(data({}), ctx, { view: 'ay', month: '2026-12' }, 'tumu');
        expect(monthDefaultDay(empty, ctx.today)).toBeNull();
    });
});
describe('calendar lists', () => {
    it('adds statement days and holidays to the dated rows', () => {
        const agenda = calendarAgenda(portfolio, ctx, ctx.today, 'tumu');
        expect(agenda.overdue.map((r) => r.key)).toEqual(['card|c|2026-10', 'recurring|late|2026-11-05']);
        expect(agenda.days.map((d) => [d.date, !!d.group, d.cuts.length])).toEqual([
            ['2026-11-18', true, 0],
            ['2026-11-22', false, 1],
            ['2026-11-25', true, 0],
        ]);
        expect(calendarAgenda(portfolio, ctx, ctx.today, 'kesimler')).toMatchObject({
            overdue: [],
            days: [{ date: '2026-11-22', group: null }],
        });
    });
    it('filters the 60 days by status', () => {
        const list = calendarUpcoming(portfolio, ctx, 'gecikenler');
        expect(list.overdue.map((r) => r.key)).toEqual(['card|c|2026-10', 'recurring|late|2026-11-05']);
        expect(list.days).toEqual([]);
        expect(calendarUpcoming(portfolio, ctx, 'odenenler').days).toEqual([]);
    });
});
describe('rowOwners', () => {
    it('names owners only when more than one is active', () => {
        expect(rowOwners(portfolio)('a')).toBeNull();
        const two = data({
            ...portfolio.portfolio,
            owners: [
                { id: 'ev', name: 'Ev', color: '#19b5a8' },
                { id: 'is', name: 'İş', color: '#4c7dff' },
            ],
            obligations: [obligation('a', { owner_id: 'is' })],
        });
        expect(rowOwners(two)('a')?.name).toBe('İş');
    });
});
