import { describe, expect, it } from 'vitest';
import type { AppData, Obligation } from '../model';
import { detailModel, overviewModel, todayModel } from '../views';
import { editRecord, addRecord } from '../state';
import { cardEntry, ctx, TODAY } from '../../test-support/views.fixture';
import { brokenRecords, withoutBroken } from './broken';

// A purchase in 6 installments on the card, stored as 8 already billed; a debt of 1,000 TL in
// three installments of 600 TL; and a plain bill that is fine.
const purchase: Obligation = {
  id: 'tv',
  kind: 'installment',
  source_id: 'k',
  amount: 50_000,
  first_date: '2026-06-05',
  frequency: 'monthly',
  count: 6,
  billed_count: 8,
};
const data: AppData = {
  portfolio: {
    cards: [cardEntry('k', 5, 'offset_days', 10)],
    obligations: [
      purchase,
      {
        id: 'su',
        kind: 'recurring',
        source_id: null,
        amount: 40_000,
        first_date: '2026-11-20',
        frequency: 'monthly',
        count: null,
      },
    ],
    personal_debts: [
      {
        debt: {
          id: 'ali',
          counterparty: 'Ali',
          unit: 'TRY',
          principal: 100_000,
          open_ended: false,
          installment_amount: 60_000,
          count: 3,
          first_date: '2026-12-01',
        },
      },
    ],
  },
  labels: { k: { name: 'Atlas' }, tv: { name: 'Televizyon' }, su: { name: 'Su' } },
};

describe('a record the engine cannot compute', () => {
  it('is set aside with its own error, and every other screen still works', () => {
    expect(() => todayModel(data, ctx)).toThrow();
    const broken = brokenRecords(data, ctx);
    expect(broken).toEqual([
      { id: 'tv', message: 'billed_count taksit sayısını aşamaz' },
      { id: 'ali', message: 'taksitler ana borcu aşıyor' },
    ]);
    const rest = withoutBroken(data, broken);
    expect(todayModel(rest, ctx).week.map((i) => i.ref)).toEqual(['k', 'su']);
    expect(overviewModel(rest, ctx).cards.map((c) => c.ref)).toEqual(['k']);
    expect(detailModel(rest, 'su', ctx)!.name).toBe('Su');
    expect(brokenRecords(rest, ctx)).toEqual([]);
  });

  it('an edit of the count never leaves more billed than the count', () => {
    const edited = editRecord(
      'tv',
      (d) =>
        addRecord(
          d,
          'x',
          { name: 'Televizyon' },
          { obligations: [{ ...purchase, id: 'x', count: 4 }] },
        ),
      TODAY,
    )({
      ...data,
      portfolio: { ...data.portfolio, obligations: [{ ...purchase, billed_count: 5 }] },
    });
    expect(edited.portfolio.obligations!.find((o) => o.id === 'tv')).toMatchObject({
      count: 4,
      billed_count: 4,
    });
    expect(brokenRecords(edited, ctx).map((b) => b.id)).toEqual(['ali']);
  });
});
