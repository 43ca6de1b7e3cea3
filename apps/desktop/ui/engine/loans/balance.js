// A balance carried unrounded through many interest periods, kept as a whole part and a proper
// fraction: rounding it and taking an installment off it need no long division, only the
// growth does, and there by a divisor the size of a rate.
import { toSafeNumber } from '../core';
function gcd(a, b) {
    let x = a;
    let y = b;
    while (y !== 0n)
        [x, y] = [y, x % y];
    return x;
}
export function balanceOf(amount) {
    return { whole: BigInt(amount), rest: 0n, den: 1n };
}
/** x × (1 + r) */
export function growBalance(x, r) {
    const factor = r.den + r.num;
    const scaled = x.whole * factor;
    let whole = scaled / r.den;
    const den = x.den * r.den;
    // rest/den = ((scaled mod r.den) × x.den + x.rest × factor) / (x.den × r.den), below 1 + factor/r.den.
    let rest = (scaled - whole * r.den) * x.den + x.rest * factor;
    while (rest >= den) {
        rest -= den;
        whole++;
    }
    // Cancel only the rate's denominator: a full gcd of long balances costs more than it saves.
    const g = gcd(r.den, rest % r.den);
    return g > 1n ? { whole, rest: rest / g, den: den / g } : { whole, rest, den };
}
/** max(x − amount, 0) */
export function payBalance(x, amount) {
    const whole = x.whole - BigInt(amount);
    if (whole < 0n || (whole === 0n && x.rest === 0n))
        return { whole: 0n, rest: 0n, den: 1n };
    return { whole, rest: x.rest, den: x.den };
}
/** Rounded half up, as a stored amount. */
export function roundBalance(x) {
    return toSafeNumber(2n * x.rest >= x.den ? x.whole + 1n : x.whole);
}
