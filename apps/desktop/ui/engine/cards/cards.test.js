import { describe, expect, it } from 'vitest';
import { addMonths } from '../core';
import { itemId } from '../model';
import { isBusinessDay, makeContext, TR_RULES } from '../rules';
import { cardDebt, cardPeriodItem, currentCardItem, currentPeriod, dueDateFor, dueRuleForMonth, effectiveCard, estimateMinimum, limitTotals, limitUsage, nextStatementDate, openCredit, proposedDueDate, proposedMinimum, remainingInstallments, shiftedDueDate, sortedStatements, statementBefore, statementDateInMonth, statementMinimum, statementTarget, statementView, suggestedPeriod, suggestedStatementDate, termsForMonth, } from './index';
const ctx = makeContext('2026-11-14');
const terms = (statement_day, due_rule, due_value, valid_from = null) => ({
    statement_day,
    due_rule,
    due_value,
    valid_from,
});
const st = (id, period_end, statement_amount, over = {}) => ({
    id,
    period_start: null,
    period_end,
    statement_amount,
    minimum_amount: null,
    due_date: null,
    entered_by: 'user',
    ...over,
});
function card(over = {}) {
    return {
        source_id: 'C',
        limit: 10_000_000,
        parent_card_id: null,
        terms: [terms(5, 'offset_days', 10)],
        statements: [],
        ...over,
    };
}
const pay = (id, target_id, paid_on, amount, kind = 'other', reverses) => ({
    id,
    target_type: 'statement',
    target_id,
    paid_on,
    kind,
    amount,
    ...(reverses ? { reverses } : {}),
});
const period = (month) => itemId({ kind: 'card', source_id: 'C', month });
describe('statement and due dates', () => {
    it.each([
        [terms(31, 'fixed_day', 10), '2026-02', '2026-02-28', '2026-03-10'],
        [terms(31, 'fixed_day', 10), '2028-02', '2028-02-29', '2028-03-10'],
        [terms(11, 'fixed_day', 21), '2026-11', '2026-11-11', '2026-11-23'],
        [terms(27, 'fixed_day', 1), '2026-11', '2026-11-27', '2026-12-01'],
        [terms(5, 'offset_days', 10), '2026-11', '2026-11-05', '2026-11-16'],
        [terms(20, 'offset_days', 10), '2026-05', '2026-05-20', '2026-06-01'],
    ])('%o in %s: cut %s, due %s', (t, month, cut, due) => {
        const c = card({ terms: [t] });
        expect(statementDateInMonth(c, month)).toBe(cut);
        expect(shiftedDueDate(dueRuleForMonth(c, month), cut, ctx)).toBe(due);
    });
    it('chooses terms at the month end, so a row from the 20th governs the whole month', () => {
        const c = card({
            terms: [terms(5, 'offset_days', 10), terms(25, 'fixed_day', 3, '2026-11-20')],
        });
        expect(termsForMonth(c, '2026-10')?.statement_day).toBe(5);
        expect(statementDateInMonth(c, '2026-11')).toBe('2026-11-25');
        expect(dueRuleForMonth(c, '2026-11')).toEqual({ due_rule: 'fixed_day', due_value: 3 });
    });
    it('takes the day of the last statement without terms', () => {
        const c = card({ terms: [], statements: [st('a', '2026-10-31', 100)] });
        expect(statementDateInMonth(c, '2026-11')).toBe('2026-11-30');
        expect(dueRuleForMonth(c, '2026-11')).toBeNull();
        expect(statementDateInMonth(card({ terms: [] }), '2026-11')).toBeNull();
    });
    it('never puts a fixed due day on the cut itself', () => {
        expect(dueDateFor({ due_rule: 'fixed_day', due_value: 30 }, '2026-02-28')).toBe('2026-03-30');
        expect(dueDateFor({ due_rule: 'fixed_day', due_value: 5 }, '2026-02-05')).toBe('2026-03-05');
        expect(dueDateFor({ due_rule: 'fixed_day', due_value: 10 }, null, '2026-11')).toBe('2026-12-10');
    });
    it.each([
        [
            { due_rule: 'offset_days', due_value: -1 },
            '2026-01-01',
            'due_value negatif olmayan tam sayı olmalı: -1',
        ],
        [
            { due_rule: 'offset_days', due_value: 3 },
            null,
            'kesimden gün sayılan kural kesim tarihi ister',
        ],
        [{ due_rule: 'fixed_day', due_value: 32 }, '2026-01-01', 'due_value 1-31 olmalı: 32'],
    ])('refuses %o', (rule, cut, message) => {
        expect(() => dueDateFor(rule, cut)).toThrow(message);
    });
    it('refuses a statement day outside 1-31', () => {
        expect(() => statementDateInMonth(card({ terms: [terms(0, null, null)] }), '2026-01')).toThrow('statement_day 1-31 olmalı: 0');
    });
    it('puts every due date on a business day, never before its cut', () => {
        const rules = [
            ...[0, 1, 3, 10, 25, 40].map((v) => ({ due_rule: 'offset_days', due_value: v })),
            ...[1, 10, 15, 28, 29, 30, 31].map((v) => ({ due_rule: 'fixed_day', due_value: v })),
        ];
        for (let m = 0; m < 36; m++) {
            const month = addMonths('2025-01', m);
            for (const day of [1, 5, 15, 28, 29, 30, 31]) {
                const cut = statementDateInMonth(card({ terms: [terms(day, null, null)] }), month);
                for (const rule of rules) {
                    const due = shiftedDueDate(rule, cut, ctx);
                    expect(isBusinessDay(due, TR_RULES)).toBe(true);
                    expect(due >= cut).toBe(true);
                }
            }
        }
    });
});
describe('periods', () => {
    const c = card({ statements: [st('a', '2026-09-05', 100)] });
    it('finds the current, suggested and next statement periods', () => {
        expect(currentPeriod(c, '2026-11-04')).toBe('2026-10');
        expect(currentPeriod(c, '2026-11-05')).toBe('2026-11');
        expect(suggestedPeriod(c, '2026-11-14')).toBe('2026-11');
        expect(suggestedPeriod(card({ statements: [st('b', '2026-11-05', 1)] }), '2026-11-14')).toBe('2026-12');
        expect(nextStatementDate(c, '2026-11-05')).toBe('2026-11-05');
        expect(nextStatementDate(c, '2026-11-06')).toBe('2026-12-05');
        expect(currentPeriod(card({ terms: [] }), '2026-11-14')).toBeNull();
    });
    it('orders statements undated first, then by date and id', () => {
        const d = card({
            statements: [
                st('z', '2026-10-05', 1),
                st('b', null, 1),
                st('y', '2026-10-05', 1),
                st('a', '2026-09-05', 1),
            ],
        });
        expect(sortedStatements(d).map((s) => s.id)).toEqual(['b', 'a', 'y', 'z']);
        expect(statementBefore(d, '2026-10')?.id).toBe('a');
        expect(statementBefore(d, '2026-09')?.id).toBe('b');
        expect(statementTarget(d, d.statements[1])).toBe('b');
        expect(statementTarget(d, d.statements[0])).toBe(period('2026-10'));
        expect(() => sortedStatements(card({ statements: [st('x', '2026-13-01', 1)] }))).toThrow('geçersiz tarih: 2026-13-01');
        expect(() => sortedStatements(card({ statements: [st('x', null, -1)] }))).toThrow('statement_amount negatif olamaz');
    });
});
describe('minimum payment', () => {
    it.each([
        [10_000_000, '2026-11-05', 2000, 200_000],
        [10_000_001, '2026-11-05', 4000, 400_000],
        [10_000_000, '2026-09-30', 4000, 400_000],
        [5_000_000, '2026-09-30', 2000, 200_000],
        [99, '2021-01-01', 2000, 200_000],
    ])('limit %i on %s: %i bp', (limit, date, bp, amount) => {
        expect(estimateMinimum(1_000_000, limit, date, TR_RULES)).toEqual({
            amount,
            status: 'estimated',
            rate_bp: bp,
            source: 'rule',
        });
    });
    it('is unknown before the rules, without a limit, and for commercial cards', () => {
        const unknown = { amount: null, status: 'unknown', rate_bp: null, source: 'none' };
        expect(estimateMinimum(1_000, 1_000, '2020-03-29', TR_RULES)).toEqual(unknown);
        expect(estimateMinimum(1_000, null, '2026-11-05', TR_RULES)).toEqual(unknown);
        expect(estimateMinimum(1_000, 1_000, '2026-11-05', TR_RULES, { tax_profile: 'commercial' })).toEqual(unknown);
    });
    it('uses the card rate, and a printed minimum over both', () => {
        expect(estimateMinimum(1_000_000, null, '2026-11-05', TR_RULES, {
            min_payment_bp: 2500,
            tax_profile: 'commercial',
        })).toEqual({
            amount: 250_000,
            status: 'estimated',
            rate_bp: 2500,
            source: 'card_rate',
        });
        expect(statementMinimum({ statement_amount: 1_000_000, minimum_amount: 123 }, null, '2026-11-05', TR_RULES, { min_payment_bp: 2500 })).toEqual({
            amount: 123,
            status: 'exact',
            rate_bp: null,
            source: 'statement',
        });
        expect(() => estimateMinimum(1, null, '2026-11-05', TR_RULES, { min_payment_bp: 0 })).toThrow('asgari ödeme oranı 1-10000 bp olmalı: 0');
    });
});
describe('statement view and period items', () => {
    it('settles a statement on its period and shifts a printed due date', () => {
        const s = st('a', '2026-11-05', 1_245_000, {
            minimum_amount: 498_000,
            due_date: '2026-11-15',
            entered_by: 'bank',
        });
        const v = statementView(card({ statements: [s] }), s, [pay('p', period('2026-11'), '2026-11-10', 500_000)], ctx);
        expect(v).toMatchObject({
            target_id: period('2026-11'),
            period: '2026-11',
            due_date: '2026-11-16',
            status: 'exact',
            verified_by: 'bank',
            minimum: 498_000,
            minimum_status: 'exact',
            paid_amount: 500_000,
            remaining: 745_000,
            minimum_remaining: 0,
            paid: false,
        });
        const undated = st('u', null, 1_000, { entered_by: 'import' });
        expect(statementView(card({ statements: [undated] }), undated, [], ctx)).toMatchObject({
            target_id: 'u',
            due_date: null,
            status: 'unverified',
        });
    });
    it('uses the later of two statements in a month and flags the conflict', () => {
        const c = card({ statements: [st('b', '2026-11-05', 200), st('a', '2026-11-06', 300)] });
        expect(cardPeriodItem(c, '2026-11', ctx, [])).toMatchObject({
            basis: 'statement',
            statement_id: 'a',
            amount: 300,
            statement_conflict: true,
        });
    });
    it('repeats the last statement: unverified once its cut passed, estimated before', () => {
        const c = card({ statements: [st('a', '2026-09-05', 1_000_000)] });
        const oct = cardPeriodItem(c, '2026-10', ctx, []);
        expect(oct).toMatchObject({
            basis: 'last_known',
            status: 'unverified',
            amount: 1_000_000,
            verified_by: null,
            statement_id: 'a',
        });
        expect(oct).toMatchObject({
            minimum: 200_000,
            minimum_status: 'unverified',
            due_date: '2026-10-15',
            included_in_totals: true,
        });
        const dec = cardPeriodItem(c, '2026-12', ctx, []);
        expect(dec).toMatchObject({
            basis: 'projection',
            status: 'estimated',
            statement_date: '2026-12-05',
            due_date: '2026-12-15',
        });
        const none = cardPeriodItem(card(), '2026-12', ctx, []);
        expect(none).toMatchObject({
            basis: 'none',
            amount: null,
            status: 'unknown',
            minimum: null,
            minimum_status: 'unknown',
            included_in_totals: false,
        });
    });
    it('gives a supplementary card a zero item', () => {
        expect(cardPeriodItem(card({ parent_card_id: 'M' }), '2026-11', ctx, [])).toMatchObject({
            basis: 'supplementary',
            amount: 0,
            minimum: 0,
            status: 'exact',
            due_date: null,
            included_in_totals: false,
            paid: true,
        });
    });
    it('carries an October overpayment into November and what is left into December', () => {
        const c = card({ statements: [st('oct', '2026-10-05', 30_000)] });
        const payments = [pay('p', period('2026-10'), '2026-10-20', 80_000)];
        expect(openCredit(c, payments)).toBe(50_000);
        const nov = cardPeriodItem(c, '2026-11', ctx, payments);
        expect(nov).toMatchObject({ amount: 0, credit_offset: 30_000, offset_applied: true });
        const dec = cardPeriodItem(c, '2026-12', ctx, payments);
        expect(dec).toMatchObject({ amount: 10_000, credit_offset: 20_000, offset_applied: true });
        expect(cardPeriodItem(c, '2027-01', ctx, payments)).toMatchObject({
            amount: 30_000,
            offset_applied: false,
        });
    });
    it('lets a later statement close the credit, and ignores reversed and marker payments', () => {
        const withNov = card({
            statements: [st('oct', '2026-10-05', 30_000), st('nov', '2026-11-05', 5_000)],
        });
        const payments = [pay('p', period('2026-10'), '2026-10-20', 80_000)];
        expect(openCredit(withNov, payments)).toBe(0);
        expect(cardPeriodItem(withNov, '2026-12', ctx, payments)).toMatchObject({
            amount: 5_000,
            offset_applied: false,
        });
        const c = card({ statements: [st('oct', '2026-10-05', 30_000)] });
        const reversed = [
            ...payments,
            pay('r', period('2026-10'), '2026-10-21', null, 'reversal', 'p'),
        ];
        expect(openCredit(c, reversed)).toBe(0);
        expect(openCredit(c, [pay('m', period('2026-10'), '2026-10-20', null, 'mark_paid')])).toBe(0);
    });
    it('offsets a credit paid after the next cut from the period after it', () => {
        const c = card({ statements: [st('oct', '2026-10-05', 30_000)] });
        const late = [pay('p', period('2026-10'), '2026-11-07', 80_000)];
        expect(cardPeriodItem(c, '2026-11', ctx, late)).toMatchObject({
            amount: 30_000,
            offset_applied: false,
        });
        expect(cardPeriodItem(c, '2026-12', ctx, late)).toMatchObject({
            amount: 0,
            credit_offset: 30_000,
        });
    });
});
describe('effective card', () => {
    const installment = (over) => ({
        id: 'I',
        kind: 'installment',
        source_id: 'C',
        amount: 10_000,
        first_date: '2026-09-10',
        frequency: 'monthly',
        count: 6,
        ...over,
    });
    it('joins linked and supplementary installments and infers terms from a statement', () => {
        const main = {
            account: card({
                terms: [],
                statements: [st('a', '2026-10-05', 1, { due_date: '2026-10-15' })],
            }),
        };
        const supp = {
            account: card({
                source_id: 'S',
                parent_card_id: 'C',
                installments: [
                    {
                        obligation_id: 'x',
                        installment_amount: 1,
                        count: 1,
                        first_date: '2026-01-01',
                        billed_count: null,
                    },
                ],
            }),
        };
        const portfolio = {
            cards: [main, supp],
            obligations: [
                installment({}),
                installment({ id: 'J', source_id: 'S', first_date: null, billed_count: 3 }),
                installment({ id: 'K', amount: null }),
            ],
        };
        const eff = effectiveCard(portfolio, main);
        expect(eff.installments?.map((i) => [i.obligation_id, i.first_date])).toEqual([
            ['x', '2026-01-01'],
            ['I', '2026-09-10'],
            ['J', '2026-08-05'],
        ]);
        expect(eff.terms).toEqual([
            { statement_day: 5, due_rule: 'offset_days', due_value: 10, valid_from: null },
        ]);
        expect(main.account.terms).toEqual([]);
        const bad = { cards: [main], obligations: [installment({ first_date: null })] };
        expect(() => effectiveCard(bad, main)).toThrow('karta bağlı taksitte ilk tarih ya da ekstreye giren sayı gerekli: I');
    });
    it('counts installments not yet billed', () => {
        const i = {
            obligation_id: 'I',
            installment_amount: 10_000,
            count: 6,
            first_date: '2026-09-10',
            billed_count: null,
        };
        expect(remainingInstallments(i, '2026-11-14')).toBe(3);
        expect(remainingInstallments(i, '2026-09-09')).toBe(6);
        expect(remainingInstallments({ ...i, billed_count: 5 }, '2026-09-09')).toBe(1);
        expect(() => remainingInstallments({ ...i, billed_count: 7 }, '2026-09-09')).toThrow('billed_count taksit sayısını aşamaz');
        expect(() => remainingInstallments({ ...i, count: -1 }, '2026-09-09')).toThrow('count negatif olmayan tam sayı olmalı: -1');
    });
});
describe('card debt and limits', () => {
    const inst = {
        obligation_id: 'I',
        installment_amount: 10_000,
        count: 6,
        first_date: '2026-09-10',
        billed_count: null,
    };
    it('adds unbilled installments to what is left of the last statement', () => {
        const c = card({ statements: [st('a', '2026-11-05', 500_000)], installments: [inst] });
        const d = cardDebt(c, ctx, [pay('p', period('2026-11'), '2026-11-10', 100_000)]);
        expect(d).toMatchObject({
            basis: 'statement',
            statement_remaining: 400_000,
            installments_amount: 40_000,
            installments_remaining_count: 4,
        });
        expect(d).toMatchObject({ amount: 440_000, status: 'exact', included_in_totals: true });
    });
    it('turns to last known once the next cut has passed, and deducts open credit from installments', () => {
        const c = card({ statements: [st('a', '2026-10-05', 30_000)], installments: [inst] });
        const d = cardDebt(c, ctx, [pay('p', period('2026-10'), '2026-10-20', 80_000)]);
        expect(d).toMatchObject({
            basis: 'last_known',
            status: 'unverified',
            statement_remaining: 0,
            installments_amount: 50_000,
        });
        expect(d).toMatchObject({ card_credit: 50_000, credit_offset: 50_000, amount: 0 });
        expect(cardDebt(card(), ctx, [])).toMatchObject({
            basis: 'none',
            amount: null,
            status: 'unknown',
            included_in_totals: false,
        });
        expect(cardDebt(card({ parent_card_id: 'M' }), ctx, [])).toMatchObject({
            basis: 'supplementary',
            amount: 0,
            included_in_totals: false,
        });
    });
    it('uses a snapshot minus later payments, unless a marker hides the amount', () => {
        const c = card({
            statements: [st('a', '2026-11-05', 500_000)],
            balance_snapshots: [{ as_of: '2026-11-08', amount: 700_000, entered_by: 'user' }],
        });
        const later = pay('p', period('2026-11'), '2026-11-10', 100_000);
        expect(limitUsage(c, ctx, [later], [c])).toEqual({
            source_id: 'C',
            limit: 10_000_000,
            debt: 600_000,
            available: 9_400_000,
            over_limit: 0,
            used_bp: 600,
            status: 'exact',
            basis: 'current_debt',
            as_of: '2026-11-08',
        });
        const marker = pay('m', period('2026-11'), '2026-11-10', null, 'mark_paid');
        expect(limitUsage(c, ctx, [marker], [c])).toMatchObject({
            debt: 0,
            basis: 'statement',
            status: 'estimated',
        });
    });
    it('lends a supplementary card its main card usage', () => {
        const main = card({ limit: 100_000, statements: [st('a', '2026-11-05', 150_000)] });
        const supp = card({ source_id: 'S', parent_card_id: 'C', limit: null });
        expect(limitUsage(supp, ctx, [], [main, supp])).toMatchObject({
            source_id: 'S',
            basis: 'supplementary',
            debt: 150_000,
            over_limit: 50_000,
            available: 0,
        });
        expect(limitUsage(supp, ctx, [], [supp])).toMatchObject({
            limit: null,
            status: 'unknown',
            basis: 'supplementary',
        });
        expect(() => limitUsage(card({ limit: -1 }), ctx, [], [])).toThrow('limit negatif olamaz');
    });
    it('totals main cards only', () => {
        const a = card({ limit: 1_000_000, statements: [st('a', '2026-11-05', 250_000)] });
        const b = card({
            source_id: 'B',
            limit: 3_000_000,
            statements: [st('b', '2026-11-05', 750_000)],
            balance_snapshots: [{ as_of: '2026-11-06', amount: 800_000, entered_by: 'bank' }],
        });
        const noLimit = card({ source_id: 'N', limit: null });
        const unknown = card({ source_id: 'U', limit: 500 });
        const supp = card({ source_id: 'S', parent_card_id: 'C' });
        const t = limitTotals([a, b, noLimit, supp], ctx, []);
        expect(t).toMatchObject({
            total_limit: 4_000_000,
            total_debt: 1_050_000,
            total_available: 2_950_000,
            card_count: 2,
            missing_limit_count: 1,
        });
        expect(t).toMatchObject({ status: 'ESTIMATED', used_bp: 2625, unknown_debt_count: 0 });
        expect(t.cards.map((c) => c.source_id)).toEqual(['C', 'B', 'N']);
        expect(limitTotals([a, unknown], ctx, [])).toMatchObject({
            status: 'INCOMPLETE',
            unknown_debt_count: 1,
            card_count: 1,
        });
    });
});
describe('current item and proposals', () => {
    const entry = { account: card({ statements: [st('a', '2026-10-05', 100_000)] }) };
    it('shows the first unpaid period around the current one', () => {
        const portfolio = { cards: [entry], payments: [] };
        expect(currentCardItem(portfolio, entry, ctx)?.period).toBe('2026-10');
        const paid = {
            cards: [entry],
            payments: [pay('m', period('2026-10'), '2026-10-10', null, 'mark_paid')],
        };
        expect(currentCardItem(paid, entry, ctx)?.period).toBe('2026-11');
        expect(currentCardItem(paid, entry, ctx, '2026-10')?.paid).toBe(true);
        const bare = { account: card() };
        expect(currentCardItem({ cards: [bare] }, bare, ctx)).toBeNull();
    });
    it('proposes a statement date, due date and minimum', () => {
        const portfolio = { cards: [entry] };
        expect(suggestedStatementDate(portfolio, entry, ctx)).toBe('2026-11-05');
        const entered = { account: card({ statements: [st('b', '2026-11-05', 1)] }) };
        expect(suggestedStatementDate({ cards: [entered] }, entered, ctx)).toBe('2026-12-05');
        expect(proposedDueDate(entry.account, '2026-11-05', ctx)).toBe('2026-11-16');
        expect(proposedMinimum(entry.account, 1_000_000, '2026-11-05', ctx)).toMatchObject({
            amount: 200_000,
            source: 'rule',
        });
    });
});
