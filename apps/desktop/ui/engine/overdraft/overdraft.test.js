import { describe, expect, it } from 'vitest';
import { itemId } from '../model';
import { makeContext, TR_RULES } from '../rules';
import { balanceAt, chargeDateInMonth, chargeDatesBetween, interestPeriodStart, overdraftInterest, overdraftMonthItem, overdraftMonthPart, overdraftTotalPart, payIntoAccount, } from './index';
const monthly = (charge_day, valid_from = '2020-01-01') => ({
    charge_frequency: 'monthly',
    charge_day,
    anchor_month: null,
    valid_from,
});
function account(over = {}) {
    return {
        source_id: 'K',
        tax_profile: 'individual',
        terms: [monthly(1)],
        balance: 1_850_000,
        balance_snapshots: [],
        rates: [{ rate_monthly_bp: 425, valid_from: null }],
        ...over,
    };
}
describe('charge dates', () => {
    it('charges a quarterly schedule in the anchor month and every third month', () => {
        const q = {
            charge_frequency: 'quarterly',
            charge_day: 31,
            anchor_month: 2,
            valid_from: '2026-01-01',
        };
        expect(chargeDatesBetween([q], '2026-01-01', '2026-12-31')).toEqual([
            '2026-02-28',
            '2026-05-31',
            '2026-08-31',
            '2026-11-30',
        ]);
        expect(chargeDateInMonth(q, '2026-03')).toBeNull();
    });
    it('takes each date under the terms valid on it', () => {
        const rows = [monthly(15, '2026-01-01'), monthly(5, '2026-03-10'), monthly(20, '2026-01-01')];
        expect(chargeDatesBetween(rows, '2026-01-01', '2026-05-31')).toEqual([
            '2026-01-15',
            '2026-02-15',
            '2026-04-05',
            '2026-05-05',
        ]);
    });
    it('starts a period at the previous charge, also under terms that begin later', () => {
        expect(interestPeriodStart([monthly(1)], '2026-12-01')).toBe('2026-11-01');
        expect(interestPeriodStart([monthly(1, '2026-11-15')], '2026-12-01')).toBe('2026-11-01');
        expect(() => interestPeriodStart([monthly(1, '2027-01-01')], '2026-12-01')).toThrow('2026-12-01 için geçerli tahsil düzeni yok');
    });
    it.each([
        [{ ...monthly(0) }, 'geçersiz tahsil günü: 0'],
        [
            { charge_frequency: 'quarterly', charge_day: 1, anchor_month: 13, valid_from: '2026-01-01' },
            '3 aylık tahsilde anchor_month 1-12 olmalı: 13',
        ],
    ])('refuses %o', (row, message) => {
        expect(() => chargeDateInMonth(row, '2026-01')).toThrow(message);
    });
});
describe('interest of one period', () => {
    const input = {
        tax_profile: 'individual',
        charge_date: '2026-12-01',
        period_start: '2026-11-01',
        balance: 1_850_000,
        rates: [{ rate_monthly_bp: 425, valid_from: null }],
    };
    it('charges 18,500.00 TL at 4.25 % for 30 days with taxes: 102,213 kuruş', () => {
        const r = overdraftInterest(input, TR_RULES);
        expect(r).toMatchObject({
            days: 30,
            interest: 78_625,
            computed: 102_213,
            charge: 102_213,
            status: 'estimated',
            reason: null,
        });
        expect(r).toMatchObject({
            tax_multiplier_bp: 13000,
            tax_verified: false,
            balance_basis: 'balance',
            included_in_totals: true,
        });
    });
    it('splits the period at a rate change and at a balance snapshot, ignoring one on the charge date', () => {
        const r = overdraftInterest({
            ...input,
            rates: [
                { rate_monthly_bp: 400, valid_from: '2026-01-01' },
                { rate_monthly_bp: 500, valid_from: '2026-11-15' },
            ],
            balance_snapshots: [
                { as_of: '2026-11-10', amount: 1_000_000, entered_by: 'user' },
                { as_of: '2026-12-01', amount: 5, entered_by: 'user' },
            ],
        }, TR_RULES);
        expect(r.segments.map((s) => [s.from, s.to, s.days, s.rate_monthly_bp, s.balance])).toEqual([
            ['2026-11-01', '2026-11-10', 9, 400, 1_850_000],
            ['2026-11-10', '2026-11-15', 5, 400, 1_000_000],
            ['2026-11-15', '2026-12-01', 16, 500, 1_000_000],
        ]);
        const s = 1_850_000 * 400 * 9 + 1_000_000 * 400 * 5 + 1_000_000 * 500 * 16;
        expect(r.interest).toBe(Math.round(s / 300_000));
        expect(r).toMatchObject({ balance_basis: 'snapshot', balance_used: 1_000_000 });
    });
    it('adds capitalised charges to the opening balance', () => {
        const r = overdraftInterest({
            ...input,
            balance_snapshots: [{ as_of: '2026-09-20', amount: 1_000_000, entered_by: 'bank' }],
            previous_charge: {
                charge_date: '2026-11-01',
                computed_amount: 30_000,
                charged_amount: 31_000,
                capitalized: true,
                paid_from: null,
            },
            earlier_charges: [
                {
                    charge_date: '2026-10-01',
                    computed_amount: 20_000,
                    charged_amount: null,
                    capitalized: true,
                    paid_from: null,
                },
                {
                    charge_date: '2026-09-01',
                    computed_amount: 99_999,
                    charged_amount: null,
                    capitalized: true,
                    paid_from: null,
                },
                {
                    charge_date: '2026-10-15',
                    computed_amount: null,
                    charged_amount: 77,
                    capitalized: true,
                    paid_from: 'cash',
                },
            ],
        }, TR_RULES);
        expect(r.segments[0].balance).toBe(1_051_000);
        expect(r).toMatchObject({ balance_basis: 'capitalized', previous_charge_unknown: false });
        const unknown = overdraftInterest({
            ...input,
            previous_charge: {
                charge_date: '2026-11-01',
                computed_amount: null,
                charged_amount: null,
                capitalized: true,
                paid_from: null,
            },
        }, TR_RULES);
        expect(unknown).toMatchObject({ previous_charge_unknown: true, balance_basis: 'balance' });
    });
    it('leaves the interest unknown without a rate, and prefers the charged amount', () => {
        expect(overdraftInterest({ ...input, rates: [] }, TR_RULES)).toMatchObject({
            interest: null,
            charge: null,
            status: 'unknown',
            reason: 'rate_missing',
        });
        expect(overdraftInterest({ ...input, rates: [], balance: 0 }, TR_RULES)).toMatchObject({
            charge: 0,
            status: 'estimated',
        });
        expect(overdraftInterest({ ...input, charged_amount: 100_000 }, TR_RULES)).toMatchObject({
            charged: 100_000,
            charge: 100_000,
            status: 'exact',
        });
    });
    it.each([
        [{ period_start: null, days: null }, 'dönem başı ya da gün sayısı gerekli'],
        [{ days: 0 }, 'geçersiz gün sayısı: 0'],
        [{ days: 31 }, 'gün sayısı (31) dönemle (30) uyuşmuyor'],
        [{ period_start: '2026-12-01' }, 'dönem boş: 2026-12-01 → 2026-12-01'],
        [
            { rates: [{ rate_monthly_bp: 4.5, valid_from: null }] },
            'rate_monthly_bp negatif olmayan tam sayı olmalı: 4.5',
        ],
    ])('refuses %o', (over, message) => {
        expect(() => overdraftInterest({ ...input, ...over }, TR_RULES)).toThrow(message);
    });
    it('counts back the given days without a start', () => {
        expect(overdraftInterest({ ...input, period_start: null, days: 30 }, TR_RULES).period_start).toBe('2026-11-01');
    });
});
describe('month item, parts and balance', () => {
    const ctx = makeContext('2026-11-14');
    const entry = (over = {}, periods) => ({
        account: account(over),
        periods,
    });
    it('gives the month interest item with its reference', () => {
        const item = overdraftMonthItem(entry(), '2026-12', ctx);
        expect(item).toMatchObject({
            item_ref: 'overdraft|K|2026-12-01',
            due_date: '2026-12-01',
            amount: 102_213,
            status: 'estimated',
            reason: null,
        });
    });
    it('uses a recorded period and the recorded charge', () => {
        const e = entry({
            charges: [
                {
                    charge_date: '2026-12-01',
                    computed_amount: null,
                    charged_amount: 90_000,
                    capitalized: true,
                    paid_from: null,
                },
            ],
        }, [{ charge_date: '2026-12-01', period_start: null, days: 28 }]);
        const item = overdraftMonthItem(e, '2026-12', ctx);
        expect(item.detail).toMatchObject({ period_start: '2026-11-03', days: 28 });
        expect(item).toMatchObject({ amount: 90_000, status: 'exact' });
    });
    it('gives 0 in a month without a charge and "terms_missing" without terms', () => {
        const q = {
            charge_frequency: 'quarterly',
            charge_day: 1,
            anchor_month: 2,
            valid_from: '2026-01-01',
        };
        expect(overdraftMonthItem(entry({ terms: [q] }), '2026-12', ctx)).toMatchObject({
            item_ref: null,
            amount: 0,
            status: 'exact',
        });
        expect(overdraftMonthItem(entry({ terms: [] }), '2026-12', ctx)).toMatchObject({
            amount: null,
            status: 'unknown',
            reason: 'terms_missing',
        });
    });
    it('settles the month part and totals the balance at today', () => {
        const pay = {
            id: 'p',
            target_type: 'overdraft',
            target_id: itemId({ kind: 'overdraft', source_id: 'K', date: '2026-12-01' }),
            paid_on: '2026-12-01',
            kind: 'partial',
            amount: 2_213,
        };
        expect(overdraftMonthPart(entry(), '2026-12', ctx, [pay])).toMatchObject({
            kind: 'overdraft',
            amount: 102_213,
            remaining: 100_000,
            note: null,
        });
        expect(overdraftMonthPart(entry({ rates: [] }), '2026-12', ctx, [])).toMatchObject({
            amount: null,
            remaining: null,
            status: 'unknown',
            note: 'amount_missing',
        });
        const snap = { as_of: '2026-11-10', amount: 700_000, entered_by: 'bank' };
        expect(overdraftTotalPart(entry({ balance_snapshots: [snap] }), ctx)).toEqual({
            ref: 'K',
            kind: 'overdraft',
            amount: 700_000,
            status: 'exact',
            verified_by: 'bank',
            counted: true,
        });
    });
    it('reads the balance from the latest snapshot on or before the date', () => {
        const a = account({
            balance_snapshots: [
                { as_of: '2026-11-10', amount: 1, entered_by: 'bank' },
                { as_of: '2026-11-10', amount: 2, entered_by: 'user' },
                { as_of: '2026-11-20', amount: 3, entered_by: 'user' },
            ],
        });
        expect(balanceAt(a, '2026-11-14')).toEqual({ amount: 2, verified_by: 'user' });
        expect(balanceAt(a, '2026-11-01')).toEqual({ amount: 1_850_000, verified_by: 'user' });
    });
    it('records a payment into the account as a balance that never goes below 0', () => {
        const data = {
            portfolio: { overdrafts: [entry({ balance: 300_000 })] },
            labels: { K: { name: 'KMH' } },
        };
        const next = payIntoAccount(data, 'K', '2026-11-14', 500_000, '2026-11-14');
        expect(next.portfolio.overdrafts?.[0].account.balance_snapshots).toEqual([
            { as_of: '2026-11-14', amount: 0, entered_by: 'user' },
        ]);
        expect(next.labels.K).toEqual({ name: 'KMH', updated_at: '2026-11-14' });
        const again = payIntoAccount(next, 'K', '2026-11-14', 1, '2026-11-15');
        expect(again.portfolio.overdrafts?.[0].account.balance_snapshots).toHaveLength(1);
        expect(payIntoAccount(data, 'K', '2026-11-14', 0, '2026-11-14')).toBe(data);
        expect(data.portfolio.overdrafts?.[0].account.balance_snapshots).toEqual([]);
    });
});
