import { describe, expect, it } from 'vitest';
import { makeContext, TR_RULES } from '../rules';
import { convertToTry, debtInstallmentAmounts, firstRateAfter, payDebt, personalDebtCost, personalDebtMonthParts, personalDebtTotalPart, personalDebtView, rateOnOrBefore, rateText, } from './index';
const usd = (as_of, rate_try, source = 'user') => ({
    unit: 'USD',
    rate_try,
    as_of,
    source,
});
describe('rates', () => {
    it('prefers a user rate over an auto rate of the same date in any order', () => {
        const a = usd('2026-11-13', 4_000, 'auto');
        const u = usd('2026-11-13', 4_150, 'user');
        expect(rateOnOrBefore([a, u], 'USD', '2026-11-14')?.rate_try).toBe(4_150);
        expect(rateOnOrBefore([u, a], 'USD', '2026-11-14')?.rate_try).toBe(4_150);
        expect(rateOnOrBefore([u, usd('2026-11-13', 4_200)], 'USD', '2026-11-14')?.rate_try).toBe(4_200);
    });
    it('finds the first later rate up to today', () => {
        const rates = [usd('2026-11-10', 4_100), usd('2026-11-12', 4_120), usd('2026-11-20', 4_200)];
        expect(firstRateAfter(rates, 'USD', '2026-11-01', '2026-11-14')?.as_of).toBe('2026-11-10');
        expect(firstRateAfter(rates, 'USD', '2026-11-12', '2026-11-14')).toBeNull();
        expect(rateOnOrBefore(rates, 'EUR', '2026-11-14')).toBeNull();
    });
    it('refuses a rate that is not positive', () => {
        expect(() => rateOnOrBefore([usd('2026-11-13', 0)], 'USD', '2026-11-14')).toThrow('kur pozitif olmalı: USD @ 2026-11-13');
    });
});
describe('conversion', () => {
    const rates = [usd('2026-11-13', 4_150)];
    it.each([
        ['2026-11-14', false],
        ['2026-11-20', false],
        ['2026-11-24', true],
    ])('500 USD at %s (stale %s)', (date, stale) => {
        expect(convertToTry(50_000, 'USD', rates, date, '2026-11-30', TR_RULES)).toMatchObject({
            amount: 2_075_000,
            status: 'estimated',
            stale,
        });
    });
    it('converts 20 grams of gold to 64,308.00 TL', () => {
        const gold = { unit: 'XAU_G', rate_try: 321_540, as_of: '2026-11-14', source: 'user' };
        expect(convertToTry(20_000, 'XAU_G', [gold], '2026-11-14', '2026-11-14', TR_RULES).amount).toBe(6_430_800);
    });
    it('keeps lira exact and reports a missing rate', () => {
        expect(convertToTry(123, 'TRY', [], '2026-11-14', '2026-11-14', TR_RULES)).toEqual({
            amount: 123,
            status: 'exact',
            rate: null,
            stale: false,
        });
        expect(convertToTry(1, 'EUR', rates, '2026-11-14', '2026-11-14', TR_RULES)).toEqual({
            amount: null,
            status: 'unknown',
            rate: null,
            reason: 'rate_missing',
            stale: false,
        });
        expect(() => convertToTry(1, 'USD', rates, '2026-11-15', '2026-11-14', TR_RULES)).toThrow('kur tarihi bugünden sonra olamaz: 2026-11-15');
    });
    it('does not call a rate stale while a long holiday keeps banks closed', () => {
        // Nine closed days after Friday 2026-05-22: the Friday rate is still the latest possible.
        const extra = ['2026-05-25', '2026-05-26'].map((date) => ({
            date,
            name: 'x',
            half_day: false,
            source: '',
            checked: '2026-11-14',
        }));
        const rules = { ...TR_RULES, holidays: [...TR_RULES.holidays, ...extra] };
        const friday = [usd('2026-05-22', 4_000)];
        expect(convertToTry(100, 'USD', friday, '2026-05-31', '2026-11-14', rules).stale).toBe(false);
        expect(convertToTry(100, 'USD', friday, '2026-06-01', '2026-11-14', rules).stale).toBe(true);
        // With the real table the eve of 26 May is a business day, so the same rate is stale.
        expect(convertToTry(100, 'USD', friday, '2026-05-31', '2026-11-14', TR_RULES).stale).toBe(true);
    });
    it('writes the rate text', () => {
        const portfolio = { fx_rates: rates };
        expect(rateText(portfolio, 'USD', '2026-11-14')).toBe('1 USD = ₺41,50 · 13 Kas');
        expect(rateText(portfolio, 'TRY', '2026-11-14')).toBeNull();
        expect(rateText(portfolio, 'USD', '2026-11-12')).toBeNull();
        const gold = { unit: 'XAU_G', rate_try: 321_540, as_of: '2026-11-01', source: 'auto' };
        expect(rateText({ fx_rates: [gold] }, 'XAU_G', '2026-11-14')).toBe('1 gr altın = ₺3.215,40 · 1 Kas');
    });
});
describe('installment amounts', () => {
    it.each([
        [50_000, [50_000, 50_000, 50_000]],
        [60_000, [60_000, 60_000, 30_000]],
    ])('1,500.00 TL in installments of %i', (inst, want) => {
        expect(debtInstallmentAmounts(150_000, inst, 3)).toEqual(want);
    });
    it('refuses installments that exceed the principal', () => {
        expect(() => debtInstallmentAmounts(150_000, 80_000, 3)).toThrow('taksitler ana borcu aşıyor');
        expect(() => debtInstallmentAmounts(150_000, 50_000, 0)).toThrow('taksit sayısı 1 ya da üstü olmalı');
    });
});
describe('debt view', () => {
    const ctx = makeContext('2026-11-14');
    const open = { id: 'D', unit: 'USD', principal: 50_000, open_ended: true };
    const rates = [usd('2026-11-13', 4_150)];
    it('values an open-ended dollar debt at today', () => {
        const v = personalDebtView(open, [], rates, ctx);
        expect(v).toMatchObject({
            remaining_unit: 50_000,
            try_value: 2_075_000,
            status: 'estimated',
            stale: false,
            rate_as_of: '2026-11-13',
        });
        expect(v).toMatchObject({
            included_in_totals: true,
            in_calendar: false,
            in_monthly_minimum: false,
            items: null,
        });
    });
    it('reports overpayment and never a negative remaining amount', () => {
        const v = personalDebtView(open, [{ id: 'a', paid_on: '2026-11-01', amount: 60_000 }], rates, ctx);
        expect(v).toMatchObject({ remaining_unit: 0, overpaid_unit: 10_000, try_value: 0 });
        expect(() => personalDebtView(open, [{ id: 'z', paid_on: '2026-11-01', amount: 0 }], rates, ctx)).toThrow('payment sıfır olamaz');
    });
    const scheduled = {
        id: 'S',
        unit: 'USD',
        principal: 150_000,
        open_ended: false,
        installment_amount: 60_000,
        count: 3,
        first_date: '2026-10-31',
    };
    it('schedules monthly installments on unshifted dates and converts each', () => {
        const rs = [usd('2026-10-01', 4_000), usd('2026-11-13', 4_150)];
        const v = personalDebtView(scheduled, [{ id: 'a', paid_on: '2026-11-01', amount: 10_000, item_number: 1 }], rs, ctx);
        expect(v.items?.map((i) => [i.id_input, i.due_date, i.amount_unit, i.paid_unit, i.amount])).toEqual([
            ['installment|S|1', '2026-10-31', 60_000, 10_000, 2_400_000],
            ['installment|S|2', '2026-11-30', 60_000, 0, 2_490_000],
            ['installment|S|3', '2026-12-31', 30_000, 0, 1_245_000],
        ]);
        const entry = {
            debt: scheduled,
            payments: [{ id: 'a', paid_on: '2026-11-01', amount: 10_000, item_number: 1 }],
        };
        expect(personalDebtMonthParts(entry, '2026-10', rs, ctx)).toEqual([
            {
                ref: 'S',
                kind: 'personal_debt',
                item_ref: 'installment|S|1',
                due_date: '2026-10-31',
                amount: 2_400_000,
                remaining: 2_000_000,
                status: 'estimated',
                verified_by: null,
                note: null,
            },
        ]);
        expect(personalDebtTotalPart(entry, rs, ctx)).toEqual({
            ref: 'S',
            kind: 'personal_debt',
            amount: 5_810_000,
            status: 'estimated',
            verified_by: null,
            counted: true,
        });
    });
    it('marks a part without a rate as missing', () => {
        const [part] = personalDebtMonthParts({ debt: scheduled }, '2026-11', [], ctx);
        expect(part).toMatchObject({
            amount: null,
            remaining: null,
            status: 'unknown',
            note: 'amount_missing',
        });
    });
    it.each([
        [
            { count: undefined },
            'taksitli kişiye borçta installment_amount, count ve first_date gerekli',
        ],
        [{ count: 0 }, 'taksit sayısı 1 ya da üstü olmalı'],
        [{ frequency: 'weekly' }, 'yalnız aylık sıklık'],
        [{ principal: -1 }, 'principal negatif olamaz'],
    ])('refuses %o', (over, message) => {
        expect(() => personalDebtView({ ...scheduled, ...over }, [], rates, ctx)).toThrow(message);
    });
    it('costs the remaining debt at its monthly rate', () => {
        const lira = {
            id: 'T',
            unit: 'TRY',
            principal: 1_000_000,
            open_ended: true,
            interest_rate_bp: 300,
        };
        expect(personalDebtCost(lira, [], [], ctx)).toEqual({
            cost: 30_000,
            effective_rate_bp: 300,
            status: 'estimated',
            reason: null,
        });
        expect(personalDebtCost({ ...open, interest_rate_bp: 200 }, [], rates, ctx)?.cost).toBe(41_500);
        expect(personalDebtCost({ ...open, interest_rate_bp: 200 }, [], [], ctx)).toMatchObject({
            cost: null,
            status: 'unknown',
            reason: 'rate_missing',
        });
        expect(personalDebtCost(open, [], rates, ctx)).toBeNull();
        expect(() => personalDebtCost({ ...open, interest_rate_bp: 1.5 }, [], rates, ctx)).toThrow('faiz oranı negatif olmayan tam sayı (baz puan) olmalı');
    });
});
describe('paying a debt', () => {
    const data = {
        portfolio: {
            personal_debts: [{ debt: { id: 'D', unit: 'TRY', principal: 100_000, open_ended: true } }],
        },
        labels: {},
    };
    it('adds the payment to the debt list once, without touching the input', () => {
        const next = payDebt(data, 'D', {
            id: 'p1',
            paid_on: '2026-11-14',
            amount: 5_000,
            item_number: 2,
        });
        expect(next.portfolio.personal_debts?.[0].payments).toEqual([
            { id: 'p1', paid_on: '2026-11-14', amount: 5_000, item_number: 2 },
        ]);
        expect(data.portfolio.personal_debts?.[0].payments).toBeUndefined();
        expect(payDebt(next, 'D', { id: 'p1', paid_on: '2026-11-14', amount: 5_000 })).toBe(next);
    });
    it('refuses a zero payment and an unknown debt', () => {
        expect(() => payDebt(data, 'D', { id: 'p', paid_on: '2026-11-14', amount: 0 })).toThrow('payment sıfır olamaz');
        expect(() => payDebt(data, 'X', { id: 'p', paid_on: '2026-11-14', amount: 1 })).toThrow('kişiye borç bulunamadı: X');
    });
});
