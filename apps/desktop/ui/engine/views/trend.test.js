import { describe, expect, it } from 'vitest';
import { cardEntry, ctx, data, statement } from '../../test-support/views.fixture';
import { changeText, debtTrend, ownerUsage, trendLine } from './index';
// Today is 14 November 2026: points run from June 2026 to May 2027.
const owed = (payments) => ({
    debt: { id: 'ali', counterparty: 'Ali', unit: 'TRY', principal: 10_000_000, open_ended: true },
    payments,
});
describe('debt trend', () => {
    it('adds back the payments made after each past month and reads the change', () => {
        const points = debtTrend(data({ personal_debts: [owed([{ paid_on: '2026-10-01', amount: 2_000_000 }])] }), ctx);
        expect(points.map((p) => p.month)).toEqual([
            '2026-06', '2026-07', '2026-08', '2026-09', '2026-10', '2026-11',
            '2026-12', '2027-01', '2027-02', '2027-03', '2027-04', '2027-05',
        ]);
        expect(points[2].amount).toBe(10_000_000);
        expect(points[5]).toEqual({ month: '2026-11', amount: 8_000_000, future: false });
        expect(points[6].future).toBe(true);
        expect(trendLine(points)).toBe('Son 3 ayda %20 azaldı · planlı ödemelerle 6 ay sonra değişmedi');
    });
    it('reads cards from the statement of each past month and today’s total after', () => {
        const points = debtTrend(data({
            cards: [
                cardEntry('k', 5, 'offset_days', 10, [
                    statement('s8', '2026-08-05', 400_000),
                    statement('s9', '2026-09-05', 600_000),
                ]),
            ],
        }), ctx);
        expect(points.slice(0, 5).map((p) => p.amount)).toEqual([0, 0, 400_000, 600_000, 600_000]);
    });
    it.each([
        [100, 80, '%20 azaldı'],
        [100, 100.4, 'değişmedi'],
        [100, 105, '%5 arttı'],
        [0, 5, null],
    ])('%d → %d reads %j', (from, to, text) => {
        expect(changeText(from, to)).toBe(text);
    });
});
describe('usage per owner', () => {
    it('sums each owner’s main cards and counts those without a limit', () => {
        const d = data({
            owners: [
                { id: 'ben', name: 'Ben', color: null },
                { id: 'bos', name: 'Kartsız', color: '#123456' },
            ],
            cards: [
                { owner_id: 'ben', ...cardEntry('a', 5, 'offset_days', 10, [statement('a1', '2026-11-05', 4_000_000)]) },
                { owner_id: 'ben', ...cardEntry('b', 5, 'offset_days', 10, [], { limit: null }) },
            ],
        });
        expect(ownerUsage(d, ctx)).toEqual([
            {
                id: 'ben',
                name: 'Ben',
                color: '#8c97b0',
                cards: 2,
                usage: 0.8,
                available: '₺10.000 (yaklaşık)',
                missingLimit: 1,
            },
        ]);
    });
});
