import { describe, expect, it } from 'vitest';
import { heavyMonths, monthsProjection, totalDebt } from './index';
import { TR_RULES } from '../rules';
import { card, ctx, loan, obligation, overdraft, paid, statement } from '../../test-support/portfolio.fixture';
const october = statement('s-oct', '2026-10-05', 1_000_000);
describe('totalDebt', () => {
    it('sums every counted debt, each as its own part', () => {
        const p = {
            cards: [card('c1', { statements: [october] }), card('c2', { parent_card_id: 'c1' })],
            overdrafts: [
                overdraft('kmh', {
                    balance_snapshots: [{ as_of: '2026-11-01', amount: 500_000, entered_by: 'bank' }],
                }),
            ],
            loans: [loan('kr', { paid_count: 12 }), loan('kr2', { rates: [], installment_amount: null })],
            obligations: [
                obligation('tv', {
                    kind: 'installment',
                    first_date: '2026-10-15',
                    count: 3,
                    amount: 20_000,
                }),
                obligation('fatura'),
                obligation('cek', {
                    kind: 'cheque',
                    first_date: '2026-12-01',
                    count: null,
                    amount: 75_000,
                }),
            ],
            personal_debts: [
                { debt: { id: 'pd', unit: 'TRY', principal: 40_000, open_ended: true } },
            ],
            payments: [paid('installment|tv|1', '2026-10-15', 20_000)],
        };
        const debt = totalDebt(p, ctx);
        expect(debt.parts).toEqual([
            {
                ref: 'c1',
                kind: 'card',
                amount: 1_000_000,
                status: 'unverified',
                verified_by: 'user',
                counted: true,
            },
            { ref: 'c2', kind: 'card', amount: 0, status: 'exact', verified_by: null, counted: false },
            {
                ref: 'kmh',
                kind: 'overdraft',
                amount: 500_000,
                status: 'exact',
                verified_by: 'bank',
                counted: true,
            },
            { ref: 'kr', kind: 'loan', amount: 0, status: 'exact', verified_by: null, counted: true },
            {
                ref: 'kr2',
                kind: 'loan',
                amount: null,
                status: 'unknown',
                verified_by: null,
                counted: true,
            },
            {
                ref: 'tv',
                kind: 'installment',
                amount: 40_000,
                status: 'exact',
                verified_by: 'user',
                counted: true,
            },
            {
                ref: 'cek',
                kind: 'cheque',
                amount: 75_000,
                status: 'exact',
                verified_by: 'user',
                counted: true,
            },
            {
                ref: 'pd',
                kind: 'personal_debt',
                amount: 40_000,
                status: 'exact',
                verified_by: null,
                counted: true,
            },
        ]);
        expect(debt.total).toMatchObject({
            total: 1_655_000,
            status: 'INCOMPLETE',
            unknown_count: 1,
            item_count: 7,
            estimated_part: 1_000_000,
        });
        expect(debt.total.parts).toHaveLength(7);
        expect(debt.by_ref).toMatchObject({ c1: 1_000_000, c2: 0, kr2: null });
    });
    it('a loan whose remaining principal the bank stated is bank-verified', () => {
        const p = {
            loans: [
                loan('kr', {
                    paid_count: 3,
                    balance_snapshots: [{ as_of: '2026-09-25', amount: 900_000, entered_by: 'bank' }],
                }),
            ],
        };
        expect(totalDebt(p, ctx).parts).toEqual([
            {
                ref: 'kr',
                kind: 'loan',
                amount: 900_000,
                status: 'exact',
                verified_by: 'bank',
                counted: true,
            },
        ]);
    });
    it('an installment purchase on a card with no amount leaves the card incomplete, unless it is billed out', () => {
        const onCard = (extra) => ({
            cards: [card('c1', { statements: [october] }), card('c2', { parent_card_id: 'c1' })],
            obligations: [
                obligation('tv', {
                    kind: 'installment',
                    source_id: 'c2',
                    amount: null,
                    count: 6,
                    ...extra,
                }),
            ],
        });
        const refs = (p) => totalDebt(p, ctx).parts.map((x) => [x.ref, x.amount, x.status]);
        expect(refs(onCard({ first_date: '2026-09-10' }))).toEqual([
            ['c1', 1_000_000, 'unverified'],
            ['tv', null, 'unknown'],
            ['c2', 0, 'exact'],
        ]);
        expect(refs(onCard({ first_date: '2026-01-10' }))).toHaveLength(2);
        expect(refs(onCard({ first_date: null, billed_count: 6 }))).toHaveLength(2);
        expect(refs(onCard({ first_date: null, billed_count: 2 }))).toHaveLength(3);
        expect(refs(onCard({ first_date: '2026-01-10', count: null, amount: 10_000 }))).toHaveLength(3);
    });
    it.each([
        [{ first_date: null }, 'ilk vade gerekli: tv'],
        [{ count: null }, 'taksitte sayı ya da bitiş gerekli: tv'],
    ])('refuses an installment purchase without %j', (extra, message) => {
        const p = { obligations: [obligation('tv', { kind: 'installment', count: 3, ...extra })] };
        expect(() => totalDebt(p, ctx)).toThrow(message);
    });
});
describe('heavyMonths', () => {
    it('marks the months at or above the median of the positive months times the threshold', () => {
        const months = ['2026-12', '2027-01', '2027-02', '2027-03', '2027-04'];
        expect(heavyMonths({ minimums: [0, 100, 200, 300, 1000], months, threshold_x100: 125 }, TR_RULES)).toEqual({
            positive_median: 250,
            threshold: 313,
            threshold_x100: 125,
            heavy_indices: [4],
            heavy_months: ['2027-04'],
        });
    });
    it.each([
        ['odd count, on the bar', [100, 125, 300], 100, [1, 2]],
        ['default threshold', [100, 124, 300], undefined, [2]],
        ['every month equal', [50, 50], 100, [0, 1]],
    ])('%s', (_name, minimums, threshold_x100, heavy) => {
        expect(heavyMonths({ minimums, threshold_x100 }, TR_RULES)).toMatchObject({
            heavy_indices: heavy,
            heavy_months: null,
        });
    });
    it('nothing to pay: no median, no heavy month', () => {
        expect(heavyMonths({ minimums: [0, 0], months: ['a', 'b'] }, TR_RULES)).toEqual({
            positive_median: null,
            threshold: null,
            threshold_x100: 125,
            heavy_indices: [],
            heavy_months: [],
        });
    });
    it.each([
        [
            { minimums: [1], threshold_x100: 0 },
            { code: 'invalid_threshold', message: 'eşik pozitif tam sayı olmalı: 0' },
        ],
        [{ minimums: [1], threshold_x100: 1.5 }, { code: 'invalid_threshold' }],
        [
            { minimums: [1, 2], months: ['2026-12'] },
            { code: 'labels_mismatch', message: 'ay etiketi sayısı minimum sayısıyla aynı olmalı' },
        ],
    ])('refuses %j', (input, error) => {
        expect(() => heavyMonths(input, TR_RULES)).toThrow(expect.objectContaining({ name: 'TotalsError', ...error }));
    });
    it('refuses a negative minimum', () => {
        expect(() => heavyMonths({ minimums: [5, -1] }, TR_RULES)).toThrow('minimums[1] negatif olamaz');
    });
});
describe('monthsProjection', () => {
    it('twelve months from next month, with heavy months and the assumptions made', () => {
        const p = {
            cards: [
                card('c1', {
                    terms: [],
                    statements: [statement('s', '2026-10-05', 1_000_000, { due_date: '2026-10-15' })],
                }),
            ],
            overdrafts: [overdraft('kmh', { rates: [] })],
            obligations: [
                obligation('vergi', {
                    kind: 'note',
                    first_date: '2027-03-10',
                    count: 1,
                    amount: 5_000_000,
                }),
            ],
        };
        const projection = monthsProjection(p, ctx);
        expect(projection.months.map((v) => v.month)).toEqual([
            '2026-12',
            '2027-01',
            '2027-02',
            '2027-03',
            '2027-04',
            '2027-05',
            '2027-06',
            '2027-07',
            '2027-08',
            '2027-09',
            '2027-10',
            '2027-11',
        ]);
        expect(projection.minimums).toEqual(projection.months.map((v) => v.gross.total));
        expect(projection.minimums[0]).toBe(200_000);
        expect(projection.heavy.heavy_months).toEqual(['2027-03']);
        expect(projection.assumptions).toEqual([
            'card_last_statement_repeats',
            'card_terms_inferred',
            'overdraft_balance_constant',
            'incomplete_months',
        ]);
    });
    it('an empty portfolio assumes nothing', () => {
        expect(monthsProjection({}, ctx, { months: 2, from: '2027-01' })).toMatchObject({
            minimums: [0, 0],
            assumptions: [],
            heavy: { heavy_months: [] },
        });
    });
    it.each([0, 1.5, -2])('refuses %s months', (months) => {
        expect(() => monthsProjection({}, ctx, { months })).toThrow(`ay sayısı pozitif tam sayı olmalı: ${months}`);
    });
});
