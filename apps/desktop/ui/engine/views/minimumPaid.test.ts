import { describe, expect, it } from 'vitest';
import { todayAgenda, totalDebt } from '../portfolio';
import { cardEntry, ctx, data, payCard, statement } from '../../test-support/views.fixture';
import { calendarRows, overviewModel, paymentList, rowTexts } from './index';

// October's statement: 10,000 TL, minimum 2,000 TL, due on Thursday 15 October.
const withPayment = (amount: number, paid_on: string) =>
  data(
    {
      cards: [
        cardEntry('k', 5, 'offset_days', 10, [
          statement('ekim', '2026-10-05', 1_000_000, { minimum_amount: 200_000 }),
        ]),
      ],
      payments: [{ ...payCard('p', 'k', '2026-10', amount, paid_on), kind: 'minimum' }],
    },
    { k: { name: 'Atlas' } },
  );
const octoberRow = (d: ReturnType<typeof withPayment>) =>
  calendarRows(d, ctx, '2026-10').find((r) => r.ref === 'k')!;
const listed = (d: ReturnType<typeof withPayment>) =>
  paymentList(d, ctx).find((r) => r.item_ref === 'card|k|2026-10')!;

describe('the minimum paid by the due date', () => {
  it('is "Asgari ödendi", not late, and the rest of the debt is still counted', () => {
    const d = withPayment(200_000, '2026-10-15');
    const row = octoberRow(d);
    expect([row.durum, row.amount, rowTexts(row, ctx.today).tag]).toEqual([
      'exact',
      800_000,
      { text: 'asgari ödendi', tone: 'odendi' },
    ]);
    expect(listed(d)).toMatchObject({ kalan: 'Asgari ödendi', gecikti: false });
    expect(todayAgenda(d.portfolio, ctx).overdue).toEqual([]);
    expect(overviewModel(d, ctx).cards.find((c) => c.ref === 'k')!.overdue).toBe(false);
    expect(totalDebt(d.portfolio, ctx).total.total).toBe(800_000);
  });

  it.each([
    ['paid after the due date', 200_000, '2026-10-20'],
    ['less than the minimum', 150_000, '2026-10-14'],
  ])('stays overdue when %s', (_name, amount, paidOn) => {
    const d = withPayment(amount, paidOn);
    expect(octoberRow(d).durum).toBe('overdue');
    expect(listed(d).gecikti).toBe(true);
    expect(todayAgenda(d.portfolio, ctx).overdue.map((o) => o.ref)).toEqual(['k']);
  });
});
