import { describe, expect, it } from 'vitest';
import { addRate, editCard, enterStatement, setCardDebt, setCardGradient, setCardLimit, } from './cards';
import { termsForMonth } from '../cards';
import { sample } from '../../test-support/state.fixture';
import { addPayment, undoPayment } from './payments';
const TODAY = '2026-11-14';
const st = (id, period_end, amount) => ({
    id,
    period_start: null,
    period_end,
    statement_amount: amount,
    minimum_amount: null,
    due_date: null,
    entered_by: 'user',
});
describe('enterStatement', () => {
    it('replaces the statements of the same month and keeps the last one’s id', () => {
        const data = sample();
        data.portfolio.cards[0].account.statements = [
            st('eylul', '2026-09-05', 1),
            st('a', '2026-10-05', 2),
            st('b', '2026-10-06', 3),
            st('kasim', '2026-11-05', 4),
        ];
        const next = enterStatement(data, 'k1', st('yeni', '2026-10-05', 9));
        expect(next.portfolio.cards[0].account.statements.map((s) => [s.id, s.statement_amount])).toEqual([
            ['eylul', 1],
            ['b', 9],
            ['kasim', 4],
        ]);
    });
    it('appends a statement of a new month and an undated one', () => {
        const data = sample();
        let next = enterStatement(data, 'k1', st('n', '2026-11-05', 5));
        next = enterStatement(next, 'k1', st('u', null, 6));
        expect(next.portfolio.cards[0].account.statements.map((s) => s.id)).toEqual(['n', 'u']);
        expect(data.portfolio.cards[0].account.statements).toEqual([]);
    });
    it('appends the rate row and the entry to the label’s history', () => {
        const next = enterStatement(sample(), 'k1', st('n', '2026-11-05', 5), { rate_monthly_bp: 425, valid_from: '2026-11-05' }, TODAY);
        expect(next.portfolio.cards[0].rates).toEqual([
            { rate_monthly_bp: 425, valid_from: '2026-11-05' },
        ]);
        expect(next.labels.k1.ekstreler).toEqual([
            {
                period_end: '2026-11-05',
                statement_amount: 5,
                minimum_amount: null,
                due_date: null,
                entered_at: TODAY,
            },
        ]);
    });
});
describe('card and rate changes', () => {
    it.each([
        ['k3', 'card', (d) => d.portfolio.cards[2].rates],
        [
            'od',
            'overdraft',
            (d) => d.portfolio.overdrafts[0].account.rates.slice(1),
        ],
        ['kr', 'loan', (d) => d.portfolio.loans[0].rates.slice(2)],
    ])('addRate on %s (%s) appends the row and stamps the label', (ref, _kind, rates) => {
        const next = addRate(sample(), { ref, rate_monthly_bp: 390, valid_from: '2026-12-01', installment_amount: 510_000 }, TODAY);
        const row = rates(next)[0];
        expect(row).toMatchObject({ rate_monthly_bp: 390, valid_from: '2026-12-01' });
        if (ref === 'kr')
            expect(row).toMatchObject({ installment_amount: 510_000 });
        else
            expect(row).not.toHaveProperty('installment_amount');
        expect(next.labels[ref].updated_at).toBe(TODAY);
    });
    it('changes nothing for an unknown record', () => {
        const data = sample();
        expect(addRate(data, { ref: 'yok', rate_monthly_bp: 1, valid_from: null }, TODAY)).toBe(data);
        expect(setCardLimit(data, 'yok', 1, TODAY)).toBe(data);
        expect(setCardGradient(data, 'yok', 'x', TODAY)).toBe(data);
    });
    it('replaces the debt snapshot of the same day, on main cards only', () => {
        let data = setCardDebt(sample(), 'k1', '2026-11-10', 500, TODAY);
        data = setCardDebt(data, 'k1', '2026-11-01', 300, TODAY);
        data = setCardDebt(data, 'k1', '2026-11-10', 700, TODAY);
        expect(data.portfolio.cards[0].account.balance_snapshots).toEqual([
            { as_of: '2026-11-01', amount: 300, entered_by: 'user' },
            { as_of: '2026-11-10', amount: 700, entered_by: 'user' },
        ]);
        expect(data.labels.k1.updated_at).toBe(TODAY);
        expect(setCardDebt(data, 'k2', TODAY, 1, TODAY)).toBe(data);
    });
    it('sets limit and gradient', () => {
        const data = setCardGradient(setCardLimit(sample(), 'k3', null, TODAY), 'k3', 'var(--sir-nar)', TODAY);
        expect(data.portfolio.cards[2].account.limit).toBeNull();
        expect(data.labels.k3).toEqual({
            name: 'Bonus',
            gradient: 'var(--sir-nar)',
            updated_at: TODAY,
        });
    });
});
describe('editCard', () => {
    const form = (over = {}) => ({
        name: 'Bonus Platinum',
        limit: 3_000_000,
        tax_profile: 'commercial',
        min_payment_bp: 2000,
        parent_card_id: null,
        inactive: false,
        statement_day: 5,
        due_rule: 'offset_days',
        due_value: 10,
        gradient: 'var(--sir-gece)',
        bank_id: 'garanti',
        bank: 'Garanti BBVA',
        color: '',
        program: 'Bonus',
        network: 'troy',
        last4: '2387',
        ...over,
    });
    it('sets the card’s fields and label and keeps unchanged terms', () => {
        const data = sample();
        data.labels.k3.color = '#00843D';
        const next = editCard(data, 'k3', form(), TODAY);
        const account = next.portfolio.cards[2].account;
        expect(account).toMatchObject({
            limit: 3_000_000,
            tax_profile: 'commercial',
            min_payment_bp: 2000,
        });
        expect(account.terms).toBe(data.portfolio.cards[2].account.terms);
        expect(next.labels.k3).toEqual({
            name: 'Bonus Platinum',
            gradient: 'var(--sir-gece)',
            bank_id: 'garanti',
            bank: 'Garanti BBVA',
            program: 'Bonus',
            network: 'troy',
            last4: '2387',
            updated_at: TODAY,
        });
    });
    it('adds a terms row from today when the due day changes, keeping the older row', () => {
        const data = sample();
        const next = editCard(data, 'k3', form({ due_rule: 'fixed_day', due_value: 20 }), TODAY);
        expect(next.portfolio.cards[2].account.terms).toEqual([
            { statement_day: 5, due_rule: 'offset_days', due_value: 10, valid_from: null },
            { statement_day: 5, due_rule: 'fixed_day', due_value: 20, valid_from: TODAY },
        ]);
        const account = next.portfolio.cards[2].account;
        expect(termsForMonth(account, '2026-11')?.due_value).toBe(20);
        expect(termsForMonth(account, '2026-10')?.due_value).toBe(10);
        const again = editCard(next, 'k3', form({ due_rule: 'fixed_day', due_value: 25 }), TODAY);
        expect(again.portfolio.cards[2].account.terms.map((t) => t.due_value)).toEqual([10, 25]);
    });
    it('starts the terms from the beginning for a card that had none, and sets the inactive flag', () => {
        const data = sample();
        data.portfolio.cards[2].account.terms = [];
        const next = editCard(data, 'k3', form({ inactive: true }), TODAY);
        expect(next.portfolio.cards[2].account.terms).toEqual([
            { statement_day: 5, due_rule: 'offset_days', due_value: 10, valid_from: null },
        ]);
        expect(next.portfolio.cards[2].account.inactive).toBe(true);
    });
});
describe('payments', () => {
    const pay = {
        id: 'p1',
        target_type: 'obligation_item',
        target_id: 'borc',
        paid_on: TODAY,
        kind: 'other',
        amount: 100,
    };
    it('appends a payment once', () => {
        const once = addPayment(sample(), pay);
        expect(once.portfolio.payments).toEqual([pay]);
        expect(addPayment(once, pay)).toBe(once);
    });
    it('undoes with a reversal and drops a personal debt’s own payment', () => {
        const reversal = {
            id: 'r1',
            target_type: 'obligation_item',
            target_id: 'borc',
            paid_on: TODAY,
            kind: 'reversal',
            amount: null,
            reverses: 'bp1',
        };
        const next = undoPayment(sample(), reversal, 'borc');
        expect(next.portfolio.payments).toEqual([reversal]);
        expect(next.portfolio.personal_debts[0].payments).toEqual([]);
        expect(undoPayment(sample(), reversal, null).portfolio.personal_debts[0].payments).toHaveLength(1);
    });
});
