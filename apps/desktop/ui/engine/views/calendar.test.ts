import { describe, expect, it } from 'vitest';
import { DEMO_TODAY, demoData } from '../../demo/portfolio';
import { totals } from '../payments';
import { withVariableBills } from '../portfolio';
import { cardEntry, ctx, data, obligation, payCard, statement } from '../../test-support/views.fixture';
import {
  calendarMonth,
  calendarRange,
  calendarRows,
  dayGroup,
  filterDayGroup,
  groupByDay,
  groupOf,
  groupTotals,
  olderOverdueCardRows,
  periodSummary,
  rowFilter,
  searchNormalize,
  statementCuts,
  upcomingDays,
  type CalendarRow,
} from './index';

const demo = demoData();
const row = (rows: CalendarRow[], key: string) => rows.find((r) => r.key === key)!;

describe('calendar rows', () => {
  it('keeps the unshifted due date of an item moved off a weekend', () => {
    // Cut on Wednesday the 11th, due on the 21st, a Saturday: paid on Monday the 23rd.
    const d = data({
      cards: [cardEntry('c', 11, 'fixed_day', 21, [statement('s', '2026-11-11', 100_000)])],
    });
    const r = row(calendarRows(d, ctx, '2026-11'), 'card|c|2026-11');
    expect(r).toMatchObject({
      date: '2026-11-23',
      shiftedFrom: '2026-11-21',
      typeLabel: 'Dönem borcu',
      amount: 100_000,
    });
    // The cheque of the demonstration data falls on Saturday the 28th.
    const cheque = row(calendarRows(demo, ctx, '2026-11'), 'installment|cek|1');
    expect(cheque).toMatchObject({
      date: '2026-11-30',
      shiftedFrom: '2026-11-28',
      typeLabel: 'Çek',
      name: 'Tedarikçi çeki',
    });
    expect(
      row(calendarRows(demo, ctx, '2026-11'), 'recurring|kira|2026-11-25').shiftedFrom,
    ).toBeUndefined();
  });

  it('keeps a paid card period with its full debt and no item reference', () => {
    const card = cardEntry('c', 5, 'offset_days', 10, [
      statement('s', '2026-11-05', 300_000, { minimum_amount: 60_000 }),
    ]);
    const paid = data({ cards: [card], payments: [payCard('p', 'c', '2026-11', 300_000)] });
    expect(row(calendarRows(paid, ctx, '2026-11'), 'card|c|2026-11')).toMatchObject({
      item_ref: null,
      durum: 'paid',
      amount: 300_000,
      date: '2026-11-16',
      shiftedFrom: '2026-11-15',
    });
    const part = data({ cards: [card], payments: [payCard('p', 'c', '2026-11', 100_000)] });
    expect(row(calendarRows(part, ctx, '2026-11'), 'card|c|2026-11')).toMatchObject({
      item_ref: 'card|c|2026-11',
      durum: 'exact',
      amount: 200_000,
      minimum: { amount: 0, status: 'exact' },
    });
  });

  it('names rows and labels installments with their number and count', () => {
    const rows = calendarRows(demo, ctx, '2026-11');
    expect(row(rows, 'installment|kredi|5')).toMatchObject({
      name: 'İhtiyaç Kredisi',
      typeLabel: 'Taksit 5/12',
      kind: 'loan',
    });
    expect(row(rows, 'overdraft|kmh|2026-11-01')).toMatchObject({
      typeLabel: 'KMH faizi',
      durum: 'estimated',
    });
    expect(row(rows, 'installment|ahmet|1')).toMatchObject({
      typeLabel: 'Kişiye borç',
      durum: 'exact',
    });
    expect(row(rows, 'recurring|internet|2026-11-13').durum).toBe('overdue');
    expect(row(rows, 'recurring|su|2026-11-08')).toMatchObject({
      durum: 'paid',
      amount: 45_000,
      item_ref: null,
    });
    expect(row(rows, 'card|bonus|2026-11')).toMatchObject({ durum: 'missing', amount: null });
  });

  it('shows a bill paid through a card after the other rows of its day and outside the total', () => {
    const d = data(
      {
        cards: [cardEntry('c', 5, 'offset_days', 10)],
        obligations: [
          obligation('music', { source_id: 'c', amount: 9_900 }),
          obligation('rent', { amount: 1_500_000 }),
        ],
      },
      { c: { name: 'Kart' }, music: { name: 'Müzik' } },
    );
    const rows = calendarRows(d, ctx, '2026-11');
    const reflected = row(rows, 'yansir|music|1');
    expect(reflected).toMatchObject({
      item_ref: null,
      reflectedOn: 'Kart',
      date: '2026-11-20',
      durum: 'exact',
      name: 'Müzik',
    });
    const day = calendarMonth(d, ctx, '2026-11').days['2026-11-20'];
    expect(day.rows.map((r) => r.ref)).toEqual(['rent', 'music']);
    expect(day.total.total).toBe(1_500_000);
    expect(day.dots).toEqual(['exact']);
  });

  it('lists older overdue card periods only when their period is recent enough', () => {
    const d = data({
      cards: [
        // Period September, cut on the 1st, due 11 September: 64 days overdue, still listed.
        cardEntry('sep', 1, 'offset_days', 10, [statement('a', '2026-09-01', 100_000)]),
        // Period August, cut on the 25th, due 4 September: older than two months back.
        cardEntry('aug', 25, 'offset_days', 10, [statement('b', '2026-08-25', 100_000)]),
        // Period September, due 5 October, 40 days ago.
        cardEntry('oct', 25, 'offset_days', 10, [statement('c', '2026-09-25', 100_000)]),
      ],
      payments: [payCard('p1', 'sep', '2026-10', null), payCard('p2', 'sep', '2026-11', null)],
    });
    expect(olderOverdueCardRows(d, ctx).map((r) => r.key)).toEqual(['card|sep|2026-09']);
    const overdue = upcomingDays(d, ctx).overdue.map((r) => r.key);
    expect(overdue).toContain('card|sep|2026-09');
    expect(overdue).toContain('card|oct|2026-09');
    expect(overdue).not.toContain('card|aug|2026-08');
  });
});

describe('day groups and filters', () => {
  const r = (
    durum: CalendarRow['durum'],
    amount: number | null,
    extra: Partial<CalendarRow> = {},
  ): CalendarRow => ({
    key: `${durum}-${amount}`,
    ref: 'x',
    kind: 'recurring',
    label: null,
    item_ref: 'recurring|x|2026-11-20',
    date: '2026-11-20',
    name: 'x',
    typeLabel: 'Düzenli ödeme',
    amount,
    amountStatus: amount === null ? 'unknown' : 'exact',
    durum,
    ...extra,
  });

  it('totals unpaid rows, counting unknown amounts, with dots in status order', () => {
    const g = dayGroup('2026-11-20', [
      r('paid', 5),
      r('estimated', 20, { amountStatus: 'estimated' }),
      r('missing', null),
      r('overdue', 10),
    ]);
    expect(g.dots).toEqual(['overdue', 'estimated', 'missing', 'paid']);
    expect(g.total).toMatchObject({ total: 30, status: 'INCOMPLETE', unknown_count: 1 });
  });

  it.each([
    ['tumu', 4],
    ['odemeler', 3],
    ['gecikenler', 1],
    ['odenenler', 1],
    ['kesimler', 0],
    ['başka', 4],
  ])('status filter %s passes %i rows', (filter, n) => {
    const rows = [r('paid', 5), r('overdue', 10), r('exact', 20), r('missing', null)];
    expect(rows.filter((x) => rowFilter(x, filter)).length).toBe(n);
    const g = dayGroup('2026-11-20', rows);
    const filtered = filterDayGroup(g, filter);
    if (filter === 'tumu') expect(filtered).toBe(g);
    else expect(filtered?.rows.length ?? 0).toBe(n);
  });

  it('groups dated rows by day in date order', () => {
    const days = groupByDay([
      r('exact', 1, { date: '2026-11-22' }),
      r('exact', 2, { date: null }),
      r('exact', 3),
    ]);
    expect(days.map((d) => d.date)).toEqual(['2026-11-20', '2026-11-22']);
  });

  it('groups kinds and orders group totals by amount', () => {
    expect(
      [
        'card',
        'overdraft',
        'loan',
        'installment',
        'recurring',
        'cheque',
        'note',
        'personal_debt',
        'other',
      ].map(groupOf),
    ).toEqual(['kart', 'kart', 'kredi', 'kredi', 'duzenli', 'cek', 'cek', 'kisi', 'kart']);
    const g = groupTotals([
      r('exact', 10),
      r('exact', 500, { kind: 'loan' }),
      r('missing', null, { kind: 'card' }),
    ]);
    expect(g.map((x) => [x.id, x.ad, x.adet, x.toplam.total])).toEqual([
      ['kredi', 'Krediler', 1, 500],
      ['duzenli', 'Düzenli ödeme', 1, 10],
      ['kart', 'Kartlar', 1, 0],
    ]);
  });
});

describe('lists over days', () => {
  it('builds the coming days from today with overdue rows by date', () => {
    const u = upcomingDays(demo, ctx, 6);
    expect(u.from).toBe(DEMO_TODAY);
    expect(u.to).toBe('2026-11-20');
    expect(u.days.map((d) => d.date)).toEqual(['2026-11-16', '2026-11-18', '2026-11-20']);
    expect(u.overdue.map((o) => o.date)).toEqual([...u.overdue.map((o) => o.date)].sort());
    expect(u.overdue.every((o) => o.durum === 'overdue')).toBe(true);
  });

  it('filters a range by group and status, and orders dots as they first appear', () => {
    // the varying bills were paid on their days, whatever their averages
    const range = calendarRange(withVariableBills(demo, ctx), ctx, '2026-11-14', 15, {
      grup: 'duzenli',
      durum: 'odemeler',
    });
    expect(range.overdue.map((o) => o.key)).toEqual(['recurring|internet|2026-11-13']);
    const rows = range.days.flatMap((d) => d.rows);
    expect(rows.every((x) => x.kind === 'recurring' && x.durum !== 'paid')).toBe(true);
    const later = calendarRange(demo, ctx, '2026-12-01', 10);
    expect(later.overdue).toEqual([]);
    expect(later.days[0].date).toBe('2026-12-01');
    const mixed = calendarRange(
      data({
        cards: [cardEntry('c', 5, 'offset_days', 10)],
        obligations: [
          obligation('b', { amount: null, first_date: '2026-11-15' }),
          obligation('a', { first_date: '2026-11-16' }),
        ],
      }),
      ctx,
      '2026-11-14',
      5,
    );
    expect(mixed.days.find((d) => d.date === '2026-11-16')!.dots).toEqual(['missing', 'exact']);
  });

  it('a day chosen months back still shows its rows', () => {
    const r = calendarRange(demo, ctx, '2026-07-18', 5);
    expect(r.days.map((d) => d.date)).toContain('2026-07-20');
  });

  it('marks statement days of active main cards, by date then name', () => {
    const d = demoData();
    d.portfolio.cards!.push(cardEntry('ek', 5, 'offset_days', 10, [], { parent_card_id: 'is' }));
    d.portfolio.cards!.push(cardEntry('pasif', 5, 'offset_days', 10, [], { inactive: true }));
    d.portfolio.cards!.push(cardEntry('arsiv', 5, 'offset_days', 10));
    d.portfolio.cards!.push(cardEntry('anlik', 5, 'offset_days', 10, [], { source_id: 'aa' }));
    d.labels.arsiv = { name: 'Arşiv', archived: true };
    const cuts = statementCuts(d, '2026-11-01', '2026-12-06');
    expect(cuts.map((c) => [c.date, c.name])).toEqual([
      ['2026-11-05', 'aa'],
      ['2026-11-05', 'İş Kartı'],
      ['2026-11-10', 'Bonus'],
      ['2026-11-12', 'Şahsi Kart'],
      ['2026-12-05', 'aa'],
      ['2026-12-05', 'İş Kartı'],
    ]);
    expect(cuts[1]).toMatchObject({ key: 'kesim|is|2026-11', ref: 'is', last4: '4821' });
  });

  it('summarises today, the week and the month', () => {
    const week = periodSummary(demo, ctx, 'hafta');
    const rows = upcomingDays(demo, ctx, 6)
      .days.flatMap((d) => d.rows)
      .filter((r) => !r.reflectedOn && r.durum !== 'paid');
    expect(week.adet).toBe(rows.length);
    expect(week.toplam.total).toBe(
      totals(
        rows.map((r) => ({
          amount: r.amount,
          status: r.amount === null ? 'unknown' : r.amountStatus,
        })),
      ).total,
    );
    expect(week.gruplar.map((g) => g.id)).toContain('kredi');
    expect(periodSummary(demo, ctx, 'bugun')).toMatchObject({ donem: 'bugun', adet: 0 });
    const month = periodSummary(demo, ctx, 'ay');
    expect(month.adet).toBeGreaterThan(week.adet);
    expect(month.gruplar.map((g) => g.toplam.total)).toEqual(
      [...month.gruplar.map((g) => g.toplam.total)].sort((a, b) => b - a),
    );
  });

  it('gives the month with undated rows and its heavy total when the projection marks it', () => {
    const d = data({ obligations: [obligation('u', { first_date: null })] });
    const m = calendarMonth(d, ctx, '2026-12', {
      months: [{ month: '2026-12', gross: totals([{ amount: 7, status: 'exact' }]) }],
      heavy: { heavy_indices: [0] },
    });
    expect(m.undated.map((r) => r.key)).toEqual(['recurring|u|2026-12']);
    expect(m.count).toBe(1);
    expect(m.heavy?.total).toBe(7);
    expect(calendarMonth(d, ctx, '2026-12').heavy).toBeNull();
  });
});

describe('search form', () => {
  it.each([
    ['İş Bankası', 'is bankasi'],
    ['  ŞAHSİ   Kart ', 'sahsi kart'],
    ['Garanti BBVA', 'garanti bbva'],
    ['Çağrı Öğün', 'cagri ogun'],
    ['Crème brûlée', 'creme brulee'],
    ['IŞIK', 'isik'],
  ])('%s → %s', (text, form) => expect(searchNormalize(text)).toBe(form));
});
