import { describe, expect, it } from 'vitest';
import { itemId } from '../model';
import { makeContext, TR_RULES } from '../rules';
import { annuityPayment, effectiveMonthlyRate, installmentDeviates, installmentSchedule, loanPaidCount, loanView, monthInterest, obligationSchedule, occurrenceRemaining, stepDate, taxMultiplier, } from './index';
const ctx = makeContext('2026-11-14');
function loan(over = {}) {
    return {
        id: 'L1',
        principal: 9_000_000,
        installment_amount: null,
        count: 12,
        first_date: '2026-07-20',
        frequency: 'monthly',
        drawn_on: '2026-06-20',
        tax_profile: 'individual',
        rates: [{ rate_monthly_bp: 250, valid_from: '2026-06-20', installment_amount: null }],
        balance_snapshots: [],
        early_close_fee_bp: null,
        ...over,
    };
}
describe('tax multiplier and effective rate', () => {
    it.each([
        ['individual', '2026-06-20', 'loan', 13000, true],
        ['individual', '2023-01-10', 'loan', 12500, true],
        ['individual', '2022-01-10', 'loan', 12000, true],
        ['individual', '2026-06-20', 'card', 13000, false],
        ['commercial', '2026-06-20', 'card', 10500, true],
        ['individual', '2026-06-20', 'overdraft', 13000, false],
    ])('%s %s %s → %i', (profile, date, product, bp, verified) => {
        expect(taxMultiplier(TR_RULES, profile, date, product)).toEqual({
            multiplier_bp: bp,
            verified,
        });
    });
    it('has no rule for an unknown profile', () => {
        expect(() => taxMultiplier(TR_RULES, 'company', '2026-01-01')).toThrow('vergi kuralı yok: company @ 2026-01-01');
    });
    it('gives 250 bp at multiplier 13000 as exactly 3.25 %', () => {
        const r = effectiveMonthlyRate(250, 'individual', '2026-06-20', TR_RULES);
        expect(r.rate.num * 10000n).toBe(325n * r.rate.den);
        expect(r.bp).toBe(325);
        expect(r.tax_verified).toBe(true);
        expect(() => effectiveMonthlyRate(-1, 'individual', '2026-06-20', TR_RULES)).toThrow('rate_monthly_bp negatif olmayan tam sayı olmalı: -1');
    });
});
describe('annuity', () => {
    const r = effectiveMonthlyRate(250, 'individual', '2026-06-20', TR_RULES).rate;
    it('90,000.00 TL over 12 at 3.25 % a month is 9,177.05 TL', () => {
        expect(annuityPayment(9_000_000, r, 12)).toBe(917_705);
    });
    it('splits a zero rate with one rounding', () => {
        expect(annuityPayment(100_000, { num: 0n, den: 1n }, 3)).toBe(33_333);
    });
    it('refuses bad input', () => {
        expect(() => annuityPayment(100, r, 0)).toThrow('taksit sayısı pozitif olmalı: 0');
        expect(() => annuityPayment(-1, r, 3)).toThrow('principal negatif olamaz');
    });
    it('rounds month interest half away from zero', () => {
        expect(monthInterest(200, { num: 1n, den: 400n })).toBe(1); // 0.5
        expect(monthInterest(199, { num: 1n, den: 400n })).toBe(0);
    });
    it.each([
        [850_000, 840_000, true],
        [850_000, 845_000, false],
        [100, 0, false],
    ])('stated %i against computed %i deviates: %s', (s, c, want) => {
        expect(installmentDeviates(s, c)).toBe(want);
    });
});
describe('schedules', () => {
    it('steps from the first date so month-end clamping never drifts', () => {
        expect([0, 1, 2, 3].map((k) => stepDate('2026-01-31', 'monthly', k))).toEqual([
            '2026-01-31',
            '2026-02-28',
            '2026-03-31',
            '2026-04-30',
        ]);
        expect(stepDate('2026-01-31', 'weekly', 2)).toBe('2026-02-14');
        expect(stepDate('2026-01-31', 'quarterly', 1)).toBe('2026-04-30');
        expect(stepDate('2024-02-29', 'yearly', 1)).toBe('2025-02-28');
    });
    it('moves due dates to business days and keeps the scheduled date', () => {
        const items = installmentSchedule({ obligation_id: 'O', first_date: '2026-01-31', count: 4, amount: 500 }, TR_RULES);
        expect(items.map((i) => i.due_date)).toEqual([
            '2026-02-02',
            '2026-03-02',
            '2026-03-31',
            '2026-04-30',
        ]);
        expect(items[0]).toMatchObject({
            id: 'installment|O|1',
            number: 1,
            original_date: '2026-01-31',
            status: 'exact',
        });
    });
    it('stops at the end date and validates its input', () => {
        const items = installmentSchedule({ obligation_id: 'O', first_date: '2026-01-10', end_date: '2026-03-10', amount: null }, TR_RULES);
        expect(items.map((i) => [i.original_date, i.status])).toEqual([
            ['2026-01-10', 'unknown'],
            ['2026-02-10', 'unknown'],
            ['2026-03-10', 'unknown'],
        ]);
        expect(() => installmentSchedule({ obligation_id: 'O', first_date: '2026-01-10', amount: 1 }, TR_RULES)).toThrow('count ya da end_date gerekli');
        expect(() => installmentSchedule({ obligation_id: 'O', first_date: '2026-01-10', count: 1.5, amount: 1 }, TR_RULES)).toThrow('geçersiz taksit sayısı: 1.5');
    });
    const obligation = (over) => ({
        id: 'B',
        kind: 'recurring',
        source_id: null,
        amount: 10_000,
        first_date: '2026-01-15',
        frequency: 'monthly',
        count: null,
        ...over,
    });
    it('gives a cheque without a count exactly one occurrence', () => {
        const occ = obligationSchedule(obligation({ kind: 'cheque', first_date: '2026-12-05' }), '9999-12-31', ctx);
        expect(occ).toHaveLength(1);
        expect(occ[0]).toMatchObject({
            number: 1,
            key: { kind: 'installment', id: 'B', n: 1 },
            month: '2026-12',
        });
    });
    it('names recurring occurrences by their scheduled date and stops at the last date', () => {
        const occ = obligationSchedule(obligation({ first_date: '2026-02-28' }), '2026-05-31', ctx);
        expect(occ.map((o) => [o.original_date, o.due_date])).toEqual([
            ['2026-02-28', '2026-03-02'],
            ['2026-03-28', '2026-03-30'],
            ['2026-04-28', '2026-04-28'],
            ['2026-05-28', '2026-06-01'],
        ]);
        expect(occ[0].key).toEqual({ kind: 'recurring', id: 'B', date: '2026-02-28' });
    });
    it('allows an undated occurrence only for a monthly recurring bill', () => {
        expect(obligationSchedule(obligation({ first_date: null }), '2026-12-31', ctx, [], '2026-11')).toEqual([
            {
                obligation_id: 'B',
                number: 0,
                original_date: null,
                due_date: null,
                month: '2026-11',
                key: null,
                amount: 10_000,
                status: 'exact',
            },
        ]);
        expect(obligationSchedule(obligation({ first_date: null }), '2026-12-31', ctx)).toEqual([]);
        expect(() => obligationSchedule(obligation({ kind: 'note', first_date: null }), '2026-12-31', ctx)).toThrow('ilk vade yalnız aylık düzenli ödemede boş olabilir: B');
        expect(() => obligationSchedule(obligation({ count: -1 }), '2026-12-31', ctx)).toThrow('geçersiz kalem sayısı: -1');
    });
    it('settles the remaining amount of an occurrence', () => {
        const [occ] = obligationSchedule(obligation({ kind: 'installment', count: 2 }), '9999-12-31', ctx);
        const pay = {
            id: 'p',
            target_type: 'obligation_item',
            target_id: itemId(occ.key),
            paid_on: '2026-01-15',
            kind: 'partial',
            amount: 4_000,
        };
        expect(occurrenceRemaining(occ, [pay])).toBe(6_000);
        expect(occurrenceRemaining({ ...occ, key: null }, [pay])).toBe(10_000);
    });
});
describe('loan view', () => {
    it('amortises the principal to 0 with the computed installment', () => {
        const v = loanView(loan(), ctx);
        expect(v.segments).toHaveLength(1);
        expect(v.segments[0]).toMatchObject({
            from_number: 1,
            installment: 917_705,
            status: 'estimated',
            deviation: false,
        });
        expect(v.rows).toHaveLength(12);
        expect(v.rows[0]).toMatchObject({ opening: 9_000_000, interest: 292_500, principal: 625_205 });
        expect(v.rows[11].closing).toBe(0);
        expect(v.rows.reduce((s, r) => s + r.principal, 0)).toBe(9_000_000);
        expect(v.remaining_principal).toEqual({
            amount: 9_000_000,
            status: 'estimated',
            source: 'computed',
        });
        expect(v.items.map((i) => i.amount)).toEqual(Array(12).fill(917_705));
        expect(v.early_close).toEqual({ amount: 9_000_000, status: 'estimated' });
    });
    it('follows a rate change from the first installment on or after it', () => {
        const v = loanView(loan({
            paid_count: 4,
            rates: [
                { rate_monthly_bp: 250, valid_from: '2026-06-20', installment_amount: null },
                { rate_monthly_bp: 300, valid_from: '2026-10-01', installment_amount: null },
            ],
        }), ctx);
        expect(v.segments.map((s) => s.from_number)).toEqual([1, 4]);
        expect(v.segments[1].installment).toBeGreaterThan(917_705);
        // Each segment's installment is rounded once: what is left at the end is a few kuruş at most.
        expect(v.rows[11].closing).toBeLessThanOrEqual(12);
        expect(v.current).toEqual({ amount: v.segments[1].installment, status: 'estimated' });
        expect(v.unpaid_items.map((i) => i.number)).toEqual([5, 6, 7, 8, 9, 10, 11, 12]);
        expect(v.remaining_principal.amount).toBe(v.rows[3].closing);
    });
    it('flags a stated installment that deviates and asks the bank', () => {
        const v = loanView(loan({ installment_amount: 950_000, paid_count: 2 }), ctx);
        expect(v.segments[0]).toMatchObject({
            installment: 950_000,
            status: 'exact',
            computed_installment: 917_705,
            deviation: true,
        });
        expect(v.ask_bank_remaining).toBe(true);
        // The stated installment overpays, so the balance reaches 0 early and stays there.
        expect(v.rows.at(-1)?.closing).toBe(0);
        expect(v.rows.every((r) => r.closing >= 0 && r.principal >= 0)).toBe(true);
    });
    it('takes the bank snapshot as exact remaining principal when it covers the paid installments', () => {
        const snap = { as_of: '2026-10-25', amount: 6_500_000, entered_by: 'bank' };
        const v = loanView(loan({ paid_count: 3, balance_snapshots: [snap] }), ctx);
        expect(v.remaining_principal).toEqual({ amount: 6_500_000, status: 'exact', source: 'bank' });
        expect(v.rows[3]).toMatchObject({ opening: 6_500_000, from_bank: true });
        const later = loanView(loan({ paid_count: 5, balance_snapshots: [snap] }), ctx);
        expect(later.remaining_principal.source).toBe('bank');
        expect(later.remaining_principal.status).toBe('estimated');
        expect(later.remaining_principal.amount).toBe(later.rows[4].closing);
    });
    it('closes a fully paid loan even without rates, and leaves an unknown one unknown', () => {
        const closed = loanView(loan({ rates: [], paid_count: 12, installment_amount: 800_000 }), ctx);
        expect(closed.remaining_principal).toEqual({ amount: 0, status: 'exact', source: 'closed' });
        expect(closed.total_complete).toBe(true);
        const open = loanView(loan({ rates: [], paid_count: 2, installment_amount: 800_000, drawn_on: null }), ctx);
        expect(open.remaining_principal).toEqual({ amount: null, status: 'unknown', source: null });
        expect(open).toMatchObject({ unknown_count: 1, total_complete: false, tax_date_assumed: true });
        expect(open.items[0]).toMatchObject({ amount: 800_000, status: 'exact' });
        expect(open.early_close).toEqual({ amount: null, status: 'unknown' });
    });
    it('adds the early-close fee to the remaining principal', () => {
        const v = loanView(loan({ early_close_fee_bp: 200 }), ctx);
        expect(v.early_close).toEqual({ amount: 9_180_000, status: 'estimated' });
    });
    it.each([
        [{ count: 0 }, 'geçersiz count: 0'],
        [{ paid_count: 13 }, 'geçersiz paid_count: 13'],
        [{ principal: -5 }, 'geçersiz principal: -5'],
        [{ frequency: 'weekly' }, 'faizli kredi yalnız aylık taksitle hesaplanır'],
        [
            {
                first_date: null,
                rates: [
                    { rate_monthly_bp: 250, valid_from: '2026-06-20', installment_amount: null },
                    { rate_monthly_bp: 300, valid_from: '2026-10-01', installment_amount: null },
                ],
            },
            'oran değişikliği için first_date gerekli',
        ],
        [{ early_close_fee_bp: -1 }, 'early_close_fee_bp negatif olmayan tam sayı olmalı: -1'],
    ])('refuses %o', (over, message) => {
        expect(() => loanView(loan(over), ctx)).toThrow(message);
    });
    it('amortises any principal to 0 within the rounding of the one installment', () => {
        for (const principal of [1, 99_999, 9_000_000, 123_456_789]) {
            for (const bp of [0, 1, 150, 250, 499]) {
                for (const count of [1, 2, 12, 36, 120]) {
                    const rates = [
                        { rate_monthly_bp: bp, valid_from: '2026-06-20', installment_amount: null },
                    ];
                    const v = loanView(loan({ principal, count, rates }), ctx);
                    const r = (bp * 1.3) / 10000;
                    // Half a kuruş per installment, compounded to the end of the schedule.
                    const bound = r === 0 ? count / 2 : (0.5 * ((1 + r) ** count - 1)) / r;
                    const last = v.rows[count - 1];
                    expect(last.closing).toBeLessThanOrEqual(Math.ceil(bound));
                    expect(v.rows.reduce((sum, row) => sum + row.principal, 0)).toBe(principal - last.closing);
                }
            }
        }
    });
    it('never leaves a negative remaining principal over many rate changes', () => {
        for (const bp of [0, 1, 99, 250, 999, 5000]) {
            const rates = [0, 3, 7, 20].map((k, i) => ({
                rate_monthly_bp: bp + i * 37,
                valid_from: stepDate('2026-07-20', 'monthly', k),
                installment_amount: null,
            }));
            for (const paid of [0, 5, 23]) {
                const v = loanView(loan({ count: 24, rates, paid_count: paid }), ctx);
                expect(v.rows).toHaveLength(24);
                expect(v.rows.every((r) => r.closing >= 0)).toBe(true);
                expect(v.remaining_principal.amount).toBeGreaterThanOrEqual(0);
                expect(v.rows[23].closing).toBeLessThanOrEqual(24);
            }
        }
    });
});
describe('paid count', () => {
    it('uses the carried count, else counts settled installments from the first', () => {
        expect(loanPaidCount(loan({ paid_count: 7 }), [])).toBe(7);
        const mark = (n) => ({
            id: `m${n}`,
            target_type: 'obligation_item',
            target_id: itemId({ kind: 'installment', id: 'L1', n }),
            paid_on: '2026-07-20',
            kind: 'mark_paid',
            amount: null,
        });
        expect(loanPaidCount(loan(), [mark(1), mark(2), mark(4)])).toBe(2);
    });
});
