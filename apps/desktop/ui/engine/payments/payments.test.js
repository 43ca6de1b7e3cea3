import { describe, expect, it } from 'vitest';
import { itemId, parseItemRef } from '../model';
import { dedupePayments, isItemPaid, markPaid, newPayment, newReversal, paymentKindName, settleTarget, } from './index';
const T = 'target-1';
const base = (id, paid_on = '2026-11-10') => ({
    id,
    target_type: 'statement',
    target_id: T,
    paid_on,
});
function pay(id, amount, kind = 'other', extra = {}) {
    return { ...base(id), kind, amount, ...extra };
}
describe('building payments', () => {
    it('makes money payments, or returns the amount failure', () => {
        expect(newPayment({ ...base('p1'), device_id: 'dev', user_id: 'u' }, 1500, 'partial')).toEqual({
            ok: true,
            payment: { ...base('p1'), device_id: 'dev', user_id: 'u', kind: 'partial', amount: 1500 },
        });
        expect(newPayment(base('p1'), 5)).toMatchObject({ ok: true, payment: { kind: 'other' } });
        expect(newPayment(base('p1'), 0)).toEqual({
            ok: false,
            error: 'zero_payment',
            field: 'amount',
            message: 'amount sıfır olamaz',
        });
        expect(newPayment(base('p1'), 1.5)).toMatchObject({ ok: false, error: 'non_integer_money' });
    });
    it.each([
        [{ id: '' }, 'ödeme kimliği boş'],
        [{ target_id: '' }, 'hedef kimliği boş'],
        [{ user_id: '' }, 'kullanıcı kimliği boş'],
        [{ paid_on: '2026-02-30' }, 'geçersiz tarih: 2026-02-30'],
    ])('refuses a base with %j', (change, message) => {
        const b = { ...base('p1'), ...change };
        expect(() => newPayment(b, 100)).toThrow(message);
        expect(() => markPaid(b)).toThrow(message);
    });
    it('marks paid without an amount and copies only present optional fields', () => {
        expect(markPaid(base('m1'))).toEqual({ ...base('m1'), kind: 'mark_paid', amount: null });
        expect(Object.keys(markPaid(base('m1')))).not.toContain('device_id');
    });
    it('reverses onto the same target, never a reversal and never with the same id', () => {
        const p = pay('p1', 100);
        const r = newReversal(p, { id: 'r1', paid_on: '2026-11-14' });
        expect(r).toEqual({
            id: 'r1',
            target_type: 'statement',
            target_id: T,
            paid_on: '2026-11-14',
            kind: 'reversal',
            amount: null,
            reverses: 'p1',
        });
        expect(() => newReversal(r, { id: 'r2', paid_on: '2026-11-14' })).toThrow('ters kaydın ters kaydı yazılamaz');
        expect(() => newReversal(p, { id: 'p1', paid_on: '2026-11-14' })).toThrow('ters kayıt aynı kimliği taşıyamaz');
    });
    it('names kinds for display', () => {
        expect(['full', 'minimum', 'partial', 'other', 'mark_paid', 'reversal', 'strange', undefined].map(paymentKindName)).toEqual(['Tamamı ödendi', 'Asgari ödendi', 'Kısmi ödeme', 'Ödeme', 'Ödendi', 'Geri alındı', 'Ödeme', 'Ödeme']);
        expect(paymentKindName('toString')).toBe('Ödeme');
    });
});
describe('dedupePayments', () => {
    it('keeps one record per id, the same whatever the input order', () => {
        const a = { ...pay('x', 500), device_id: 'phone' };
        const b = { ...pay('x', 400), device_id: 'laptop' };
        const c = { ...pay('a', 100), paid_on: '2026-11-12' };
        const d = { ...pay('b', 100), paid_on: '2026-11-01' };
        const one = dedupePayments([a, b, c, d]);
        const two = dedupePayments([d, c, b, a]);
        expect(one).toEqual(two);
        expect(one.map((p) => p.id)).toEqual(['b', 'x', 'a']);
        // [["amount",400],…] sorts before [["amount",500],…]
        expect(one[1]).toBe(b);
    });
    it('does not see absent fields as different', () => {
        const a = pay('x', 500);
        const b = { ...pay('x', 500), user_id: undefined };
        expect(dedupePayments([a, b])).toHaveLength(1);
    });
});
describe('settleTarget', () => {
    const settle = (payments, due, minimum) => settleTarget(payments, minimum === undefined ? { target_id: T, due } : { target_id: T, due, minimum });
    it('two payments above the due: paid, overpaid, warned', () => {
        expect(settle([pay('a', 60_000), pay('b', 50_000)], 100_000)).toMatchObject({
            remaining: 0,
            paid: true,
            overpaid: 10_000,
            effective_paid: 110_000,
            unique_payments: 2,
            reconcile_warning: true,
        });
    });
    it('one payment above the due: overpaid, no warning', () => {
        expect(settle([pay('a', 120_000)], 100_000)).toMatchObject({
            remaining: 0,
            paid: true,
            overpaid: 20_000,
            reconcile_warning: false,
        });
    });
    it('unknown due with a mark: paid, figures unknown', () => {
        expect(settle([pay('m', null, 'mark_paid')], null)).toMatchObject({
            paid: true,
            remaining: null,
            overpaid: null,
            effective_paid: null,
            unique_payments: 1,
        });
    });
    it('unknown due with money only: not paid, the sum still known', () => {
        expect(settle([pay('a', 700)], null)).toMatchObject({
            paid: false,
            remaining: null,
            overpaid: null,
            effective_paid: 700,
        });
    });
    it('mark and money together: paid, the money overpaid, warned', () => {
        expect(settle([pay('m', null, 'mark_paid'), pay('a', 30_000)], 100_000)).toMatchObject({
            paid: true,
            effective_paid: 130_000,
            overpaid: 30_000,
            remaining: 0,
            reconcile_warning: true,
            unique_payments: 2,
        });
    });
    it('a reversed payment has no effect; a reversal of a reversal is an orphan', () => {
        const p = pay('a', 40_000);
        const r = pay('r', null, 'reversal', { reverses: 'a' });
        const rr = pay('rr', null, 'reversal', { reverses: 'r' });
        const lost = pay('lost', null, 'reversal', { reverses: 'nowhere' });
        const s = settle([p, r, rr, lost], 100_000);
        expect(s).toMatchObject({ remaining: 100_000, effective_paid: 0, paid: false, unique_payments: 0 });
        expect(s.orphan_reversals.map((x) => x.id)).toEqual(['lost', 'rr']);
        expect(s.records_kept).toHaveLength(4);
    });
    it('a reversal cancels only payments of its own target', () => {
        const other = { ...pay('a', 500), target_id: 'elsewhere' };
        const mine = pay('b', 500);
        const r = pay('r', null, 'reversal', { reverses: 'a' });
        const s = settle([other, mine, r], 1000);
        expect(s.remaining).toBe(500);
        expect(s.orphan_reversals.map((x) => x.id)).toEqual(['r']);
        expect(s.records_kept.map((x) => x.id)).toEqual(['b', 'r']);
    });
    it('an id won by a record of another target does not count here', () => {
        const mine = pay('x', 500);
        const winner = { ...pay('x', 400), target_id: 'elsewhere' };
        expect(settle([mine, winner], 1000)).toMatchObject({ remaining: 1000, records_kept: [] });
        expect(settleTarget([mine, winner], { target_id: 'elsewhere', due: 400 }).paid).toBe(true);
    });
    it('a reversed mark leaves the item unpaid', () => {
        const s = settle([pay('m', null, 'mark_paid'), pay('r', null, 'reversal', { reverses: 'm' })], 5000);
        expect(s).toMatchObject({ paid: false, remaining: 5000 });
    });
    it('counts duplicated ids once and skips invalid amounts', () => {
        const s = settle([pay('a', 300), pay('a', 300), pay('bad', 0), pay('frac', 2.5)], 1000);
        expect(s).toMatchObject({ effective_paid: 300, remaining: 700, unique_payments: 1 });
        expect(s.invalid_records.map((x) => x.id)).toEqual(['bad', 'frac']);
    });
    it('minimums: remaining after payments, unknown when unknown', () => {
        expect(settle([pay('a', 15_000)], 100_000, 20_000)).toMatchObject({ minimum_gross: 20_000, minimum_remaining: 5_000 });
        expect(settle([pay('a', 25_000)], 100_000, 20_000).minimum_remaining).toBe(0);
        expect(settle([], 100_000, null)).toMatchObject({ minimum_gross: null, minimum_remaining: null });
        expect(settle([pay('m', null, 'mark_paid')], null, 20_000).minimum_remaining).toBeNull();
        expect('minimum_remaining' in settle([], 100_000)).toBe(false);
    });
    it('checks due and minimum', () => {
        expect(() => settle([], -1)).toThrow('due negatif olamaz');
        expect(() => settle([], 1.5)).toThrow('due tam sayı değil: 1.5');
        expect(() => settle([], 100, -1)).toThrow('minimum negatif olamaz');
    });
    it('sums exactly near 2^53 and fails rather than round a paid sum it cannot hold', () => {
        const max = Number.MAX_SAFE_INTEGER;
        expect(settle([pay('a', max - 1), pay('b', 1)], max)).toMatchObject({ remaining: 0, overpaid: 0 });
        expect(settle([pay('a', max - 2), pay('b', 1)], max).remaining).toBe(1);
        expect(() => settle([pay('a', max), pay('b', 1)], max)).toThrow(expect.objectContaining({ name: 'MoneyError', code: 'unsafe_integer' }));
    });
});
describe('isItemPaid', () => {
    const ref = 'installment|loan-1|3';
    const id = itemId(parseItemRef(ref));
    const onItem = (p) => ({ ...p, target_type: 'obligation_item', target_id: id });
    it.each([
        ['remaining 0', { item_ref: null, amount: 500, remaining: 0 }, [], true],
        ['no reference', { item_ref: null, amount: 500 }, [onItem(pay('a', 500))], false],
        ['unreadable reference', { item_ref: 'card|x', amount: 500 }, [], false],
        ['paid in full', { item_ref: ref, amount: 500 }, [onItem(pay('a', 500))], true],
        ['paid in part', { item_ref: ref, amount: 500 }, [onItem(pay('a', 499))], false],
        ['marked, amount unknown', { item_ref: ref, amount: null }, [onItem(pay('m', null, 'mark_paid'))], true],
        ['paid elsewhere', { item_ref: ref, amount: 500 }, [pay('a', 500)], false],
    ])('%s', (_name, item, payments, paid) => {
        expect(isItemPaid(item, payments)).toBe(paid);
    });
});
