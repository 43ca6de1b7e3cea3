import { describe, expect, it } from 'vitest';
import { fromRecords, toRecords, type AppData, type Loan, type Obligation } from '../model';
import { calendarRows, detailModel, findPayableItem, paymentList } from '../views';
import { todayAgenda } from '../portfolio';
import { ctx, TODAY } from '../../test-support/views.fixture';
import { markedPaidCount, setPaidCount } from './paidCount';

// A loan taken in May, first installment 20 June, entered on 14 November.
const loan = (extra: Partial<Loan> = {}): Loan => ({
  id: 'kredi',
  principal: 2_400_000,
  installment_amount: 120_000,
  count: 24,
  first_date: '2026-06-20',
  frequency: 'monthly',
  drawn_on: '2026-05-20',
  tax_profile: 'individual',
  rates: [],
  balance_snapshots: [],
  early_close_fee_bp: null,
  ...extra,
});
const purchase: Obligation = {
  id: 'tv',
  kind: 'installment',
  source_id: null,
  amount: 50_000,
  first_date: '2026-07-05',
  frequency: 'monthly',
  count: 6,
};
const dataOf = (l: Loan): AppData => ({
  portfolio: { loans: [l], obligations: [purchase] },
  labels: { kredi: { name: 'İhtiyaç' }, tv: { name: 'Televizyon' } },
});
const reload = (d: AppData) => fromRecords(toRecords(d));
const paidText = (d: AppData) =>
  detailModel(d, 'kredi', ctx)!.info.find((i) => i.label === 'Taksitler')!.value;
const late = (d: AppData, ref: string) =>
  paymentList(d, ctx)
    .filter((r) => r.ref === ref && r.gecikti)
    .map((r) => r.iso);
const gridLate = (d: AppData, ref: string) =>
  ['2026-06', '2026-07', '2026-08', '2026-09', '2026-10', '2026-11'].flatMap((m) =>
    calendarRows(d, ctx, m)
      .filter((r) => r.ref === ref && r.durum === 'overdue')
      .map((r) => r.date),
  );

describe('installments paid before the record was entered', () => {
  it('every installment the month grid marks late is in the payment list and the agenda', () => {
    const d = dataOf(loan());
    const grid = gridLate(d, 'kredi');
    expect(grid).toHaveLength(5);
    expect(late(d, 'kredi')).toEqual(grid);
    expect(todayAgenda(d.portfolio, ctx).overdue.filter((i) => i.ref === 'kredi')).toHaveLength(5);
  });

  it('marks the first installments paid, survives a save and a new read, and can be lowered', () => {
    const four = setPaidCount(dataOf(loan()), 'kredi', 4, TODAY);
    expect(paidText(four)).toBe('4 / 24 ödendi');
    expect(gridLate(four, 'kredi')).toEqual(['2026-10-20']);
    expect(late(four, 'kredi')).toEqual(['2026-10-20']);
    // each marker is dated on its own installment's day
    expect(four.portfolio.payments!.map((p) => [p.kind, p.paid_on])).toEqual([
      ['mark_paid', '2026-06-20'],
      ['mark_paid', '2026-07-20'],
      ['mark_paid', '2026-08-20'],
      ['mark_paid', '2026-09-20'],
    ]);

    const back = reload(four);
    expect(paidText(back)).toBe('4 / 24 ödendi');
    expect(markedPaidCount(back, 'kredi')).toBe(4);

    const two = setPaidCount(back, 'kredi', 2, TODAY);
    expect(two.portfolio.payments!.slice(4).map((p) => [p.kind, p.reverses])).toEqual([
      ['reversal', 'kredi|paid|3'],
      ['reversal', 'kredi|paid|4'],
    ]);
    expect(paidText(reload(two))).toBe('2 / 24 ödendi');
    // raising it again writes fresh markers next to the reversed ones
    const five = setPaidCount(reload(two), 'kredi', 5, TODAY);
    expect(paidText(reload(five))).toBe('5 / 24 ödendi');
    expect(setPaidCount(five, 'kredi', 5, TODAY)).toBe(five);
  });

  it('turns a count held in memory into the markers the vault already stores for it', () => {
    const d = setPaidCount(dataOf(loan({ paid_count: 3 })), 'kredi', 4, TODAY);
    expect(d.portfolio.loans![0].paid_count).toBeUndefined();
    expect(paidText(d)).toBe('4 / 24 ödendi');
    const records = toRecords(d).filter((r) => r.entity === 'payments');
    expect(records.map((r) => r.id)).toEqual([
      'kredi|paid|1',
      'kredi|paid|2',
      'kredi|paid|3',
      'kredi|paid|4',
    ]);
  });

  it('works for an installment purchase, and refuses a count outside the schedule', () => {
    const d = setPaidCount(dataOf(loan()), 'tv', 3, TODAY);
    expect(markedPaidCount(reload(d), 'tv')).toBe(3);
    expect(late(d, 'tv')).toEqual(['2026-10-05', '2026-11-05']);
    expect(() => setPaidCount(d, 'tv', 7, TODAY)).toThrow(RangeError);
    expect(() => setPaidCount(d, 'tv', -1, TODAY)).toThrow(RangeError);
  });
});

describe('an old installment', () => {
  it('can be found for the payment form however far back it fell', () => {
    const june = findPayableItem(dataOf(loan()), ctx, 'installment|kredi|1');
    expect(june).toMatchObject({ due_date: '2026-06-22', remaining: 120_000 });
  });
});
