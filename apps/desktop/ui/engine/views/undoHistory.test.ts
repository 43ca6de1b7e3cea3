import { describe, expect, it } from 'vitest';
import { demoData } from '../../demo/portfolio';
import { fromRecords, toRecords } from '../model';
import { ctx, TODAY } from '../../test-support/views.fixture';
import { detailModel, undoHistoryPayment } from './index';

const base = (id: string) => ({ id, paid_on: TODAY });
const history = (d: ReturnType<typeof demoData>, id: string) => detailModel(d, id, ctx)!.history;

describe('"Geri al" in a record’s payment history', () => {
  it('writes the reversal the notice writes, once, and the row says it was undone', () => {
    const d = demoData();
    const row = history(d, 'elektrik').find((r) => r.undoable)!;
    const undone = fromRecords(toRecords(undoHistoryPayment(d, 'elektrik', row.id, base('r1'))));
    const reversal = undone.portfolio.payments!.find((p) => p.id === 'r1')!;
    expect([reversal.kind, reversal.reverses, reversal.paid_on]).toEqual(['reversal', row.id, TODAY]);
    const after = history(undone, 'elektrik').find((r) => r.id === row.id)!;
    expect([after.label.endsWith(' · geri alındı'), after.muted, after.undoable]).toEqual([true, true, undefined]);
    expect(undoHistoryPayment(undone, 'elektrik', row.id, base('r2'))).toBe(undone);
  });

  it('takes a personal debt’s payment off its list, as the notice does', () => {
    // as read from the vault, where each of the debt's payments has its record's id
    const d = fromRecords(toRecords(demoData()));
    const row = history(d, 'ayse')[0];
    expect(row.undoable).toBe(true);
    const undone = undoHistoryPayment(d, 'ayse', row.id, base('r1'));
    expect(history(undone, 'ayse')).toEqual([]);
    expect(undone.portfolio.payments!.at(-1)).toMatchObject({ kind: 'reversal', reverses: row.id });
  });
});
