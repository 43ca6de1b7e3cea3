// Exact non-negative rationals for interest that compounds over many periods: balances are
// carried unrounded and rounded only when a figure is shown or compared.
import { divRound, toSafeNumber } from '../core';

export interface Fraction {
  num: bigint;
  den: bigint;
}

function gcd(a: bigint, b: bigint): bigint {
  let x = a < 0n ? -a : a;
  let y = b;
  while (y !== 0n) [x, y] = [y, x % y];
  return x;
}

export function fraction(num: bigint, den: bigint = 1n): Fraction {
  const g = gcd(num, den);
  return g > 1n ? { num: num / g, den: den / g } : { num, den };
}

export function fromAmount(amount: number): Fraction {
  return { num: BigInt(amount), den: 1n };
}

/**
 * x × (1 + r). Only the factor r.den is cancelled: a full gcd of balances hundreds of digits long
 * costs far more than it saves, and no rounded figure depends on it.
 */
export function grow(x: Fraction, r: Fraction): Fraction {
  const num = x.num * (r.den + r.num);
  const g = gcd(r.den, num % r.den);
  return g > 1n ? { num: num / g, den: x.den * (r.den / g) } : { num, den: x.den * r.den };
}

/** max(x − amount, 0) */
export function minusFloor0(x: Fraction, amount: number): Fraction {
  const num = x.num - BigInt(amount) * x.den;
  return num <= 0n ? { num: 0n, den: 1n } : { num, den: x.den };
}

export function roundFraction(x: Fraction): number {
  return toSafeNumber(divRound(x.num, x.den));
}
