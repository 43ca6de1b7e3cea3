import { describe, expect, it } from 'vitest';
import { addRecord, editRecord, mergeRates } from './edit';
import { card, bill, sample } from '../../test-support/state.fixture';
const TODAY = '2026-11-14';
const r = (rate_monthly_bp, valid_from) => ({
    rate_monthly_bp,
    valid_from,
});
describe('mergeRates', () => {
    it.each([
        ['nothing new keeps the old rows', [r(400, null)], [], [r(400, null)]],
        [
            'the same last rate keeps the old rows',
            [r(400, null), r(425, '2026-05-01')],
            [r(425, null)],
            [r(400, null), r(425, '2026-05-01')],
        ],
        ['no old rows takes the new ones', [], [r(300, null)], [r(300, null)]],
        [
            'a new rate is recorded from today',
            [r(400, null)],
            [r(450, null)],
            [r(400, null), r(450, TODAY)],
        ],
        [
            'and replaces a change made earlier today',
            [r(400, null), r(430, TODAY)],
            [r(450, null)],
            [r(400, null), r(450, TODAY)],
        ],
    ])('%s', (_name, old, next, expected) => {
        expect(mergeRates(old, next, TODAY)).toEqual(expected);
    });
});
// An add operation as a form builds it: a fresh id, a fresh entry, a label.
const adding = (id, label, entries) => (d) => addRecord(d, id, label, entries);
describe('editRecord', () => {
    it('adds as it is without an id', () => {
        const data = sample();
        const next = editRecord(null, adding('yeni', { name: 'Yeni' }, { obligations: [bill('yeni', 'bank')] }), TODAY)(data);
        expect(next.portfolio.obligations.map((o) => o.id)).toEqual(['taksit', 'fatura', 'yeni']);
        expect(next.labels.yeni).toEqual({ name: 'Yeni' });
    });
    it('re-creates a card in place, keeping its history, owner and id', () => {
        const data = sample();
        data.portfolio.cards[0].account.statements = [
            {
                id: 's1',
                period_start: null,
                period_end: '2026-11-05',
                statement_amount: 1,
                minimum_amount: null,
                due_date: null,
                entered_by: 'user',
            },
        ];
        data.portfolio.cards[0].account.balance_snapshots = [
            { as_of: '2026-11-01', amount: 5, entered_by: 'user' },
        ];
        data.portfolio.cards[0].account.inactive = true;
        data.portfolio.cards[0].rates = [r(400, null)];
        const fresh = { ...card('uuid-yeni', { limit: 2_000_000 }), rates: [r(450, null)] };
        const next = editRecord('k1', adding('uuid-yeni', { name: 'Yeni ad', last4: '1234' }, { cards: [fresh] }), TODAY)(data);
        const k1 = next.portfolio.cards[0];
        expect(next.portfolio.cards.map((c) => c.account.source_id)).toEqual(['k1', 'k2', 'k3']);
        expect(k1.owner_id).toBe('firma');
        expect(k1.account.limit).toBe(2_000_000);
        expect(k1.account.statements.map((s) => s.id)).toEqual(['s1']);
        expect(k1.account.balance_snapshots).toHaveLength(1);
        expect(k1.account.inactive).toBe(true);
        expect(k1.rates).toEqual([r(400, null), r(450, TODAY)]);
        expect(next.labels.k1).toEqual({ name: 'Yeni ad', last4: '1234', updated_at: TODAY });
        expect(next.labels['uuid-yeni']).toBeUndefined();
    });
    it('keeps a loan’s later announced rates, snapshots and paid count', () => {
        const data = sample();
        const old = data.portfolio.loans[0];
        const fresh = {
            ...old,
            id: 'kr',
            owner_id: undefined,
            principal: 6_000_000,
            rates: [{ rate_monthly_bp: 275, valid_from: '2026-06-20', installment_amount: null }],
            balance_snapshots: [],
            paid_count: 0,
        };
        delete fresh.owner_id;
        const next = editRecord('kr', adding('kr', { name: 'Kredi' }, { loans: [fresh] }), TODAY)(data);
        const loan = next.portfolio.loans[0];
        expect(loan.principal).toBe(6_000_000);
        expect(loan.rates.map((x) => x.rate_monthly_bp)).toEqual([275, 300]);
        expect(loan.balance_snapshots).toEqual(old.balance_snapshots);
        expect(loan.paid_count).toBe(4);
        expect(loan.owner_id).toBeUndefined();
    });
    it.each([
        [
            'a changed balance adds a snapshot dated today',
            120_000,
            [
                ['2026-10-01', 90_000],
                [TODAY, 120_000],
            ],
        ],
        ['an unchanged balance adds none', 100_000, [['2026-10-01', 90_000]]],
    ])('overdraft: %s, rates merged, charges kept', (_name, balance, snapshots) => {
        const data = sample();
        const old = data.portfolio.overdrafts[0];
        const fresh = {
            account: {
                ...old.account,
                balance,
                balance_snapshots: [],
                rates: [r(500, null)],
                charges: [],
            },
        };
        const next = editRecord('od', adding('od', { name: 'KMH' }, { overdrafts: [fresh] }), TODAY)(data);
        const od = next.portfolio.overdrafts[0];
        expect(od.owner_id).toBe('kisisel');
        expect(od.account.balance).toBe(balance);
        expect(od.account.balance_snapshots.map((s) => [s.as_of, s.amount])).toEqual(snapshots);
        expect(od.account.rates).toEqual([r(425, null), r(500, TODAY)]);
        expect(od.account.charges).toEqual(old.account.charges);
    });
    it('keeps a personal debt’s payments and an obligation’s billed count', () => {
        const data = sample();
        data.portfolio.obligations[0].billed_count = 2;
        let next = editRecord('borc', adding('borc', { name: 'Ayşe Hanım' }, {
            personal_debts: [
                { debt: { id: 'borc', unit: 'TRY', principal: 150_000, open_ended: true } },
            ],
        }), TODAY)(data);
        expect(next.portfolio.personal_debts[0].payments).toEqual(data.portfolio.personal_debts[0].payments);
        expect(next.portfolio.personal_debts[0].debt.principal).toBe(150_000);
        next = editRecord('taksit', adding('taksit', { name: 'Telefon' }, { obligations: [bill('taksit', 'k1', { count: 6 })] }), TODAY)(next);
        expect(next.portfolio.obligations[0]).toMatchObject({
            id: 'taksit',
            count: 6,
            billed_count: 2,
        });
    });
});
