import { describe, expect, it } from 'vitest';
import { costRanking, rateInForce } from './index';
import { card, ctx, loan, overdraft, statement } from '../../test-support/portfolio.fixture';
const debt = (id, principal, rate, unit = 'TRY') => ({
    debt: { id, unit, principal, open_ended: true, interest_rate_bp: rate },
});
describe('costRanking', () => {
    const p = {
        cards: [
            card('kart', { statements: [statement('s', '2026-11-05', 1_245_000)] }, [
                { rate_monthly_bp: 350, valid_from: null },
            ]),
            card('oransiz', { statements: [statement('s2', '2026-11-05', 1_000)] }),
            card('ekstresiz', {}, [{ rate_monthly_bp: 350, valid_from: null }]),
            card('ek', { parent_card_id: 'kart' }, [{ rate_monthly_bp: 350, valid_from: null }]),
        ],
        overdrafts: [overdraft('kmh'), overdraft('kmh2', { terms: [] })],
        loans: [
            loan('kredi', { paid_count: 5 }),
            loan('kapandi', { paid_count: 12 }),
            loan('oransiz-kredi', { rates: [] }),
        ],
        personal_debts: [debt('kisi', 100_000, 260), debt('dolar', 10_000, 100, 'USD')],
    };
    const result = costRanking(p, ctx);
    const entry = (ref) => [...result.ranking, ...result.excluded].find((e) => e.ref === ref);
    it('ranks by the exact monthly rate, then by cost', () => {
        expect(result.ranking.map((e) => [e.ref, e.effective_rate_bp, e.cost])).toEqual([
            // 425 bp with 30 % taxes, on the interest of the period to 1 November
            ['kmh', 552.5, 105_620],
            ['kmh2', 552.5, 102_213],
            ['kart', 455, 56_648],
            // 260 bp exactly, both of them: the larger cost first
            ['kredi', 260, entry('kredi')?.cost],
            ['kisi', 260, 2_600],
        ]);
        expect(entry('kredi')?.cost > 2_600).toBe(true);
        expect(result.status).toBe('estimated');
    });
    it('says why a debt is not ranked', () => {
        expect(result.excluded.map((e) => [e.ref, e.reason])).toEqual([
            ['oransiz', 'rate_missing'],
            ['ekstresiz', 'amount_missing'],
            ['kapandi', 'no_balance'],
            ['oransiz-kredi', 'rate_missing'],
            ['dolar', 'fx_rate_missing'],
        ]);
        expect(entry('kapandi')).toMatchObject({ cost: 0, in_ranking: false, effective_rate_bp: 260 });
        expect(entry('oransiz')).toMatchObject({
            cost: null,
            effective_rate: null,
            effective_rate_bp: null,
            status: 'unknown',
        });
    });
    it('flags the tax rows that are assumptions', () => {
        expect(entry('kart')).toMatchObject({
            tax_unverified: true,
            status: 'estimated',
            effective_rate: { num: 91n, den: 2000n },
        });
        expect(entry('kredi')?.tax_unverified).toBe(false);
        expect(entry('kisi')).toMatchObject({
            tax_unverified: false,
            effective_rate: { num: 260n, den: 10000n },
        });
    });
    it('orders equal rates and costs by ref', () => {
        const tie = costRanking({
            personal_debts: [debt('b', 100_000, 300), debt('a', 100_000, 300), debt('c', 200_000, 300)],
        }, ctx);
        expect(tie.ranking.map((e) => e.ref)).toEqual(['c', 'a', 'b']);
        expect(costRanking({}, ctx)).toEqual({ ranking: [], excluded: [], status: 'exact' });
    });
});
describe('rateInForce', () => {
    const rows = [
        { rate_monthly_bp: 1, valid_from: null },
        { rate_monthly_bp: 2, valid_from: '2026-01-01' },
        { rate_monthly_bp: 3, valid_from: '2026-01-01' },
        { rate_monthly_bp: 4, valid_from: '2026-12-01' },
        { rate_monthly_bp: 5, valid_from: null },
    ];
    it.each([
        ['2025-06-01', 5],
        ['2026-11-14', 3],
        ['2026-12-01', 4],
    ])('on %s', (date, bp) => {
        expect(rateInForce(rows, date)?.rate_monthly_bp).toBe(bp);
    });
    it('none without rows', () => {
        expect(rateInForce([], '2026-11-14')).toBeNull();
    });
});
