import { describe, expect, it } from 'vitest';
import { monthView, totalDebt } from './index';
import { card, ctx, loan, obligation, overdraft, paid, statement, terms } from '../../test-support/portfolio.fixture';
// Terms {5, "offset_days" 10}; November's statement 12,450.00 TL with 4,980.00 TL printed.
const november = statement('s-nov', '2026-11-05', 1_245_000, { minimum_amount: 498_000 });
describe('card parts', () => {
    it('a month shows the minimum of the period due in it, not the period debt', () => {
        const view = monthView({ cards: [card('c1', { statements: [november] })] }, '2026-11', ctx);
        expect(view.parts).toEqual([
            {
                ref: 'c1',
                kind: 'card',
                item_ref: 'card|c1|2026-11',
                due_date: '2026-11-16',
                amount: 498_000,
                remaining: 498_000,
                status: 'exact',
                verified_by: 'user',
                note: null,
            },
        ]);
        expect(view.gross).toMatchObject({ total: 498_000, status: 'EXACT' });
        expect(view.by_ref).toEqual({ c1: 498_000 });
    });
    it.each([
        [
            'with a limit, the legal 20 % of the repeated debt',
            { limit: 5_000_000 },
            249_000,
            'estimated',
            null,
        ],
        ['with its own rate', { limit: null, min_payment_bp: 1000 }, 124_500, 'estimated', null],
        ['with neither, unknown', { limit: null }, null, 'unknown', 'amount_missing'],
    ])('December without its statement: %s', (_name, extra, amount, status, note) => {
        const view = monthView({ cards: [card('c1', { statements: [november], ...extra })] }, '2026-12', ctx);
        expect(view.parts).toEqual([
            expect.objectContaining({
                item_ref: 'card|c1|2026-12',
                due_date: '2026-12-15',
                amount,
                status,
                note,
            }),
        ]);
    });
    it('a period paid down keeps its minimum, with what is left of it', () => {
        const payments = [paid('card|c1|2026-11', '2026-11-10', 300_000)];
        const view = monthView({ cards: [card('c1', { statements: [november] })], payments }, '2026-11', ctx);
        expect(view.parts[0]).toMatchObject({ amount: 498_000, remaining: 198_000 });
        expect(view.remaining.total).toBe(198_000);
    });
    it('a cut without a due rule asks for the amount once, in the month after the cut', () => {
        const entry = card('c1', { terms: [terms(5, null, null)], statements: [november] });
        const parts = (m) => monthView({ cards: [entry] }, m, ctx).parts;
        expect(parts('2026-11')).toEqual([]);
        expect(parts('2026-12')).toEqual([
            expect.objectContaining({
                item_ref: 'card|c1|2026-11',
                due_date: null,
                amount: null,
                status: 'unknown',
            }),
        ]);
        expect(parts('2027-01')).toEqual([
            expect.objectContaining({ item_ref: 'card|c1|2026-12', amount: null }),
        ]);
    });
    it('supplementary cards give nothing; a card without statements asks for each due amount', () => {
        const view = monthView({ cards: [card('c1'), card('c2', { parent_card_id: 'c1', statements: [november] })] }, '2026-11', ctx);
        expect(view.parts).toEqual([
            expect.objectContaining({
                ref: 'c1',
                item_ref: 'card|c1|2026-11',
                due_date: '2026-11-16',
                amount: null,
            }),
        ]);
        expect(view.gross).toMatchObject({ status: 'INCOMPLETE', unknown_count: 1, total: 0 });
        expect(view.by_ref).toEqual({ c1: null });
    });
    describe('cards known only from undated statements', () => {
        const undated = (extra = {}) => card('c1', {
            terms: [],
            statements: [statement('u1', null, 300_000, { minimum_amount: 60_000, ...extra })],
        });
        it('its own due date places it', () => {
            const entry = undated({ due_date: '2026-11-20', entered_by: 'import' });
            expect(monthView({ cards: [entry] }, '2026-11', ctx).parts).toEqual([
                expect.objectContaining({
                    item_ref: null,
                    due_date: '2026-11-20',
                    amount: 60_000,
                    remaining: 60_000,
                }),
            ]);
            expect(monthView({ cards: [entry] }, '2026-12', ctx).parts).toEqual([
                expect.objectContaining({
                    item_ref: null,
                    due_date: null,
                    amount: null,
                    note: 'amount_missing',
                }),
            ]);
        });
        it('without any due date, a missing amount every month from today on', () => {
            const entry = undated();
            expect(monthView({ cards: [entry] }, '2026-10', ctx).parts).toEqual([]);
            for (const m of ['2026-11', '2027-03']) {
                expect(monthView({ cards: [entry] }, m, ctx).parts).toEqual([
                    expect.objectContaining({ due_date: null, amount: null, status: 'unknown' }),
                ]);
            }
        });
        it('a zero statement asks for nothing', () => {
            const entry = card('c1', { terms: [], statements: [statement('u1', null, 0)] });
            expect(monthView({ cards: [entry] }, '2026-11', ctx).parts).toEqual([]);
        });
    });
});
describe('obligation and loan parts', () => {
    it('a bill paid through a card is a zero part and no debt', () => {
        const p = {
            cards: [card('c1', { statements: [november] })],
            obligations: [obligation('elektrik', { source_id: 'c1' })],
        };
        const view = monthView(p, '2026-11', ctx);
        expect(view.parts[1]).toEqual({
            ref: 'elektrik',
            kind: 'recurring',
            item_ref: null,
            due_date: null,
            amount: 0,
            remaining: 0,
            status: 'exact',
            verified_by: null,
            note: 'reflected_on_card',
        });
        expect(totalDebt(p, ctx).parts.map((x) => x.ref)).toEqual(['c1']);
    });
    it('occurrences: shifted into the month, undated bills belong to every month', () => {
        const p = {
            obligations: [
                obligation('kira', { first_date: '2026-10-31' }), // 31 October is a Saturday
                obligation('su', { first_date: null, amount: null }),
                obligation('cek', { kind: 'cheque', first_date: '2026-11-21', count: null }),
            ],
            payments: [paid('recurring|kira|2026-11-30', '2026-11-10', 40_000)],
        };
        const view = monthView(p, '2026-11', ctx);
        expect(view.parts).toEqual([
            expect.objectContaining({
                item_ref: 'recurring|kira|2026-10-31',
                due_date: '2026-11-02',
                remaining: 100_000,
            }),
            expect.objectContaining({
                ref: 'kira',
                item_ref: 'recurring|kira|2026-11-30',
                amount: 100_000,
                remaining: 60_000,
                verified_by: 'user',
            }),
            expect.objectContaining({
                ref: 'su',
                item_ref: null,
                due_date: null,
                amount: null,
                note: 'amount_missing',
                verified_by: null,
            }),
            expect.objectContaining({
                ref: 'cek',
                kind: 'cheque',
                item_ref: 'installment|cek|1',
                due_date: '2026-11-23',
            }),
        ]);
    });
    it('loan installments: paid ones owe nothing, others what their payments leave', () => {
        const p = {
            loans: [loan('kr', { paid_count: 5 })],
            payments: [paid('installment|kr|6', '2026-11-10', 10_000)],
        };
        const month = (m) => monthView(p, m, ctx).parts;
        expect(month('2026-10')).toEqual([
            expect.objectContaining({
                item_ref: 'installment|kr|5',
                due_date: '2026-10-20',
                amount: 110_000,
                remaining: 0,
                status: 'exact',
                verified_by: 'user',
            }),
        ]);
        expect(month('2026-11')).toEqual([
            expect.objectContaining({ item_ref: 'installment|kr|6', remaining: 100_000 }),
        ]);
    });
    it('a paid installment of unknown amount owes exactly nothing', () => {
        const p = { loans: [loan('kr', { rates: [], installment_amount: null, paid_count: 5 })] };
        const view = monthView(p, '2026-10', ctx);
        expect(view.parts[0]).toMatchObject({
            amount: null,
            remaining: 0,
            status: 'unknown',
            note: 'amount_missing',
        });
        expect(view.gross).toMatchObject({ status: 'INCOMPLETE', unknown_count: 1 });
        expect(view.remaining).toMatchObject({ status: 'EXACT', total: 0, unknown_count: 0 });
    });
    it('lists cards, overdraft accounts, loans, obligations and personal debts in that order', () => {
        const p = {
            personal_debts: [
                {
                    debt: {
                        id: 'pd',
                        unit: 'TRY',
                        principal: 150_000,
                        open_ended: false,
                        installment_amount: 50_000,
                        count: 3,
                        first_date: '2026-11-25',
                    },
                },
            ],
            obligations: [obligation('ob', { first_date: '2026-11-10' })],
            loans: [loan('kr', { first_date: '2026-11-20' })],
            overdrafts: [overdraft('kmh')],
            cards: [card('c1', { statements: [november] })],
        };
        const view = monthView(p, '2026-11', ctx);
        expect(view.parts.map((x) => x.kind)).toEqual([
            'card',
            'overdraft',
            'loan',
            'recurring',
            'personal_debt',
        ]);
        expect(view.parts[1]).toMatchObject({
            item_ref: 'overdraft|kmh|2026-11-01',
            status: 'estimated',
        });
    });
    it('one malformed debt makes the whole view fail', () => {
        const p = {
            obligations: [obligation('x', { kind: 'installment', first_date: null, count: 3 })],
        };
        expect(() => monthView(p, '2026-11', ctx)).toThrow('ilk vade yalnız aylık düzenli ödemede boş olabilir: x');
        expect(() => monthView({}, '2026-13', ctx)).toThrow('geçersiz ay: 2026-13');
    });
});
