import { describe, expect, it } from 'vitest';
import { MoneyError } from '../core';
import { balanceOf, growBalance, payBalance, roundBalance } from './balance';
import { fraction } from './fraction';
// The same steps on plain rationals, rounded half up by long division.
function reference(start, rate, installments) {
    let num = BigInt(start);
    let den = 1n;
    const out = [];
    for (const amount of installments) {
        num *= rate[1] + rate[0];
        den *= rate[1];
        const grown = (2n * num + den) / (2n * den);
        num -= BigInt(amount) * den;
        if (num <= 0n)
            [num, den] = [0n, 1n];
        out.push(Number(grown), Number((2n * num + den) / (2n * den)));
    }
    return out;
}
describe('balance carried through interest periods', () => {
    it.each([
        ['3.25 % a month', 9_000_000, [325n, 10000n], 917_705, 12],
        ['tiny rate, long run', 123_457, [1n, 1000000n], 2_057, 60],
        ['a rate over 100 %', 500, [3n, 2n], 400, 10],
        ['the installment takes it to zero', 1_000, [1n, 100n], 700, 3],
        ['an odd denominator', 777_777, [13n, 4099n], 33_333, 36],
    ])('%s', (_, start, rate, amount, n) => {
        const r = fraction(rate[0], rate[1]);
        const installments = Array.from({ length: n }, (_, i) => amount + (i % 3) * 7);
        let x = balanceOf(start);
        const got = [];
        for (const a of installments) {
            const grown = growBalance(x, r);
            x = payBalance(grown, a);
            expect(x.rest >= 0n && x.rest < x.den).toBe(true);
            got.push(roundBalance(grown), roundBalance(x));
        }
        expect(got).toEqual(reference(start, [r.num, r.den], installments));
    });
    it('rounds half up and refuses an unsafe figure', () => {
        expect(roundBalance({ whole: 4n, rest: 1n, den: 2n })).toBe(5);
        expect(roundBalance({ whole: 4n, rest: 2n, den: 5n })).toBe(4);
        expect(payBalance({ whole: 3n, rest: 0n, den: 7n }, 3)).toEqual(balanceOf(0));
        expect(() => roundBalance(balanceOf(Number.MAX_SAFE_INTEGER * 2))).toThrow(MoneyError);
    });
});
