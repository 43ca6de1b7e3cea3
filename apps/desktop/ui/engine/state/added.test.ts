import { describe, expect, it } from 'vitest';
import type { AppData } from '../model';
import { figures, todayAgenda } from '../portfolio';
import { calendarRows, paymentList, todayModel } from '../views';
import { cardEntry, ctx, obligation, TODAY } from '../../test-support/views.fixture';
import { addRecord } from './edit';
import { stampAdded } from './labels';

const empty: AppData = { portfolio: {}, labels: {} };
// Cut on the 5th, due ten days later: October's period was due on 15 October.
const withCard = (d: AppData) =>
  addRecord(d, 'kart', { name: 'Atlas' }, { cards: [cardEntry('kart', 5, 'offset_days', 10)] });
const withBill = (d: AppData) =>
  addRecord(d, 'su', { name: 'Su' }, { obligations: [obligation('su', { first_date: '2026-06-10' })] });
const lateRefs = (d: AppData) => paymentList(d, ctx).filter((r) => r.gecikti).map((r) => r.ref);

describe('a record entered today', () => {
  it('is not overdue for a period that ended before it was added', () => {
    const d = figures(stampAdded(empty, withBill(withCard(empty)), TODAY), ctx);
    expect(d.labels.kart.added_on).toBe(TODAY);
    expect(lateRefs(d)).toEqual([]);
    expect(calendarRows(d, ctx, '2026-10').map((r) => r.ref)).toEqual([]);
    expect(todayAgenda(d.portfolio, ctx).overdue).toEqual([]);
    expect(todayModel(d, ctx).overdue).toEqual([]);
    // what falls due from today on is asked for as usual
    expect(calendarRows(d, ctx, '2026-11').map((r) => [r.ref, r.date])).toEqual([['kart', '2026-11-16']]);
    expect(calendarRows(d, ctx, '2026-12').map((r) => r.ref).sort()).toEqual(['kart', 'su']);
  });

  it('keeps the day it was first added through edits, and older records stay as they were', () => {
    const once = stampAdded(empty, withBill(empty), '2026-11-01');
    const later = stampAdded(once, { ...once, labels: { ...once.labels, su: { name: 'Su faturası' } } }, TODAY);
    expect(later.labels.su.added_on).toBeUndefined();
    const kept = stampAdded(once, withCard(once), TODAY);
    expect([kept.labels.su.added_on, kept.labels.kart.added_on]).toEqual(['2026-11-01', TODAY]);
    const old = figures(withBill(withCard(empty)), ctx);
    expect(lateRefs(old).sort()).toEqual(['kart', 'su', 'su', 'su', 'su', 'su', 'su']);
  });
});
