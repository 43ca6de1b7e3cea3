import { describe, expect, it } from 'vitest';
import {
  checkAmount,
  checkMoney,
  checkPaymentAmount,
  divRound,
  MoneyError,
  mulDivRound,
  sumMoney,
  toSafeNumber,
} from './money';

const MAX = Number.MAX_SAFE_INTEGER;

function moneyError(fn: () => unknown): { name: string; code: string; message: string } {
  try {
    fn();
  } catch (e) {
    expect(e).toBeInstanceOf(MoneyError);
    const err = e as MoneyError;
    return { name: err.name, code: err.code, message: err.message };
  }
  throw new Error('no error raised');
}

describe('divRound', () => {
  it.each([
    [5, 2, 3],
    [-5, 2, -3],
    [4, 2, 2],
    [7, 4, 2],
    [-7, 4, -2],
    [1, 3, 0],
    [2, 3, 1],
    [-2, 3, -1],
    [0, 7, 0],
    [MAX, 1, MAX],
  ])('%d ÷ %d = %d (half away from zero)', (a, b, q) => {
    expect(divRound(a, b)).toBe(q);
    expect(divRound(BigInt(a), BigInt(b))).toBe(BigInt(q));
  });

  it('keeps big intermediate values exact', () => {
    expect(divRound(10n ** 30n + 5n, 10n)).toBe(10n ** 29n + 1n);
    expect(divRound(-(10n ** 30n) - 5n, 10n)).toBe(-(10n ** 29n) - 1n);
  });

  it('refuses fractions', () => {
    expect(moneyError(() => divRound(2.5, 1))).toMatchObject({ code: 'non_integer_money', message: 'amount tam sayı değil: 2.5' });
    expect(moneyError(() => mulDivRound(100, 1.5, 1)).code).toBe('non_integer_money');
  });

  it.each([0, -1, 0n, -5n])('refuses divisor %s', (b) => {
    expect(() => divRound(5, b as number)).toThrow(new RangeError('payda pozitif olmalı'));
  });

  it('reports a number result outside the stored range', () => {
    expect(moneyError(() => divRound(2 ** 60, 1)).code).toBe('unsafe_integer');
    expect(moneyError(() => toSafeNumber(BigInt(MAX) + 1n))).toEqual({
      name: 'MoneyError',
      code: 'unsafe_integer',
      message: 'Tutar hesaplanamadı: sonuç güvenli aralığın dışında',
    });
  });
});

describe('checks', () => {
  it('checkMoney names the field and the value', () => {
    expect(moneyError(() => checkMoney(12.5))).toEqual({
      name: 'MoneyError',
      code: 'non_integer_money',
      message: 'amount tam sayı değil: 12.5',
    });
    expect(moneyError(() => checkMoney('12', 'limit')).message).toBe('limit tam sayı değil: 12');
    expect(moneyError(() => checkMoney(null)).code).toBe('non_integer_money');
    expect(moneyError(() => checkMoney(NaN)).code).toBe('non_integer_money');
    expect(moneyError(() => checkMoney(Infinity)).code).toBe('non_integer_money');
    expect(moneyError(() => checkMoney(10n)).code).toBe('non_integer_money');
    expect(moneyError(() => checkMoney(MAX + 1, 'x'))).toMatchObject({
      code: 'unsafe_integer',
      message: 'x güvenli aralık dışında',
    });
    expect(checkMoney(-MAX)).toBe(-MAX);
    expect(checkMoney(MAX)).toBe(MAX);
  });

  it('checkAmount refuses negatives', () => {
    expect(moneyError(() => checkAmount(-1, 'limit'))).toMatchObject({
      code: 'negative_amount',
      message: 'limit negatif olamaz',
    });
    expect(checkAmount(0)).toBe(0);
  });

  it.each([
    [1, { ok: true, value: 1 }],
    [0, { ok: false, error: 'zero_payment', field: 'amount', message: 'amount sıfır olamaz' }],
    [-3, { ok: false, error: 'negative_amount', field: 'amount', message: 'amount negatif olamaz' }],
    [1.5, { ok: false, error: 'non_integer_money', field: 'amount', message: 'amount tam sayı değil: 1.5' }],
    [null, { ok: false, error: 'non_integer_money', field: 'amount', message: 'amount tam sayı değil: null' }],
    [MAX + 1, { ok: false, error: 'unsafe_integer', field: 'amount', message: 'amount güvenli aralık dışında' }],
  ])('checkPaymentAmount(%s) returns instead of raising', (value, result) => {
    expect(checkPaymentAmount(value)).toEqual(result);
  });
});

describe('products and sums', () => {
  it('mulDivRound rounds once, at the end', () => {
    expect(mulDivRound(1_000_050, 425, 10_000)).toBe(42_502); // 42502.125
    expect(mulDivRound(-1_000_100, 5, 10)).toBe(-500_050);
    expect(mulDivRound(3, 1, 2)).toBe(2);
    expect(mulDivRound(MAX, 10_000, 10_000)).toBe(MAX);
  });

  it('mulDivRound fails when the result leaves the stored range', () => {
    expect(moneyError(() => mulDivRound(MAX, 10_000, 1)).code).toBe('unsafe_integer');
  });

  it('sumMoney checks every amount and the total', () => {
    expect(sumMoney([])).toBe(0);
    expect(sumMoney([MAX, -MAX, 5])).toBe(5);
    expect(moneyError(() => sumMoney([MAX, 1])).code).toBe('unsafe_integer');
    expect(moneyError(() => sumMoney([1, 0.5])).code).toBe('non_integer_money');
  });
});
