import { describe, expect, it } from 'vitest';
import type { AppData, Payment } from '../model';
import type { MonthPart } from '../payments';
import {
  billPaidInMonth,
  effectiveStatus,
  monthMinimumTotals,
  variableBillAmount,
  withVariableBills,
} from './index';
import { ctx, obligation, paid } from '../../test-support/portfolio.fixture';
import { calendarRows } from '../views';

// An electricity bill on the 10th, planned at 1,500.00 TL; today is 2026-11-14.
const bill = obligation('elektrik', { first_date: '2026-01-10', amount: 150_000 });
const ref = (date: string) => `recurring|elektrik|${date}`;
const reversal = (p: Payment): Payment => ({
  ...p,
  id: `${p.id}-r`,
  kind: 'reversal',
  amount: null,
  reverses: p.id,
});
const wrong = paid(ref('2026-07-10'), '2026-07-10', 999_900);
const payments = [
  paid(ref('2026-11-10'), '2026-11-10', 224_000),
  paid(ref('2026-10-10'), '2026-10-12', null),
  paid(ref('2026-09-10'), '2026-09-10', 150_000),
  paid(ref('2026-09-10'), '2026-09-20', 45_000),
  paid(ref('2026-08-10'), '2026-08-10', 160_000),
  wrong,
  reversal(wrong),
  paid(ref('2026-06-10'), '2026-06-10', 100_000),
];
const data: AppData = {
  portfolio: { obligations: [bill, obligation('su', { amount: 20_000 })], payments },
  labels: { elektrik: { name: 'Elektrik', degisken: true }, su: { name: 'Su' } },
};

describe('varying bills', () => {
  it.each([
    ['2026-11', { amount: 224_000, estimated: false }],
    ['2026-10', { amount: 150_000, estimated: true }],
    ['2026-09', { amount: 195_000, estimated: false }],
    ['2026-07', null],
    ['2025-12', null],
  ])('paid in %s', (month, expected) => {
    expect(billPaidInMonth(data.portfolio, ctx, bill, month)).toEqual(expected);
  });

  it('averages the last three months paid in money: 2,240, 1,950 and 1,600 TL make 1,930 TL', () => {
    expect(variableBillAmount(data, ctx, bill)).toBe(193_000);
  });

  it('rounds the average half up, and has none without payments within a year', () => {
    const two = {
      ...data,
      portfolio: {
        ...data.portfolio,
        payments: [
          paid(ref('2026-11-10'), '2026-11-10', 1),
          paid(ref('2026-09-10'), '2026-09-10', 2),
        ],
      },
    };
    expect(variableBillAmount(two, ctx, bill)).toBe(2);
    const old = {
      ...data,
      portfolio: { ...data.portfolio, payments: [paid(ref('2025-11-10'), '2025-11-10', 100)] },
    };
    expect(variableBillAmount(old, ctx, bill)).toBeNull();
  });

  it('plans varying bills at their average and leaves the rest alone', () => {
    const next = withVariableBills(data, ctx);
    expect(next.portfolio.obligations?.map((o) => o.amount)).toEqual([193_000, 20_000]);
    expect(data.portfolio.obligations?.[0].amount).toBe(150_000);
    const quiet = { ...data, labels: {} };
    expect(withVariableBills(quiet, ctx)).toBe(quiet);
  });

  it('takes each occurrence paid in money at what was paid, so a bill paid on its day is paid', () => {
    const next = withVariableBills(data, ctx);
    expect(next.portfolio.obligations![0].paid_amounts).toEqual({
      '2026-06-10': 100_000,
      '2026-08-10': 160_000,
      '2026-09-10': 195_000,
      '2026-11-10': 224_000,
    });
    // 1,000 TL paid on 10 June against an average of 1,930 TL: paid, not 930 TL overdue
    const june = calendarRows(next, ctx, '2026-06').find((r) => r.key === ref('2026-06-10'))!;
    expect([june.durum, june.amount, june.amountStatus]).toEqual(['paid', 100_000, 'exact']);
    // the months not paid in money stay at the estimate, and the drawer reads the same figure
    const dec = calendarRows(next, ctx, '2026-12').find((r) => r.key === ref('2026-12-10'))!;
    expect([dec.amount, dec.amountStatus]).toEqual([193_000, 'estimated']);
    expect(withVariableBills(next, ctx)).toBe(next);
  });

  it('shows an exact varying bill as an estimate', () => {
    const labels = data.labels;
    expect(effectiveStatus(labels, 'recurring', 'elektrik', 'exact')).toBe('estimated');
    expect(effectiveStatus(labels, 'recurring', 'elektrik', 'unknown')).toBe('unknown');
    expect(effectiveStatus(labels, 'recurring', 'su', 'exact')).toBe('exact');
    expect(effectiveStatus(labels, 'installment', 'elektrik', 'exact')).toBe('exact');
    expect(effectiveStatus(labels, 'recurring', 'toString', 'exact')).toBe('exact');
  });

  it('month minimum: what is left, varying bills estimated, settled parts as they are', () => {
    const part = (
      ref: string,
      remaining: number | null,
      status: MonthPart['status'] = 'exact',
    ): MonthPart => ({
      ref,
      kind: 'recurring',
      item_ref: null,
      due_date: null,
      amount: remaining === null ? null : 100_000,
      remaining,
      status,
      verified_by: null,
      note: null,
    });
    const t = monthMinimumTotals(data.labels, [
      part('elektrik', 80_000),
      part('elektrik', 0),
      part('su', 20_000),
      part('x', null, 'unknown'),
    ]);
    expect(t).toMatchObject({
      total: 100_000,
      exact_part: 20_000,
      estimated_part: 80_000,
      unknown_count: 1,
      status: 'INCOMPLETE',
    });
  });
});
