// Amounts are integers of minor units; anything larger than one amount is computed in BigInt
// and brought back with a range check, so nothing wraps or silently loses digits.

export type Unit = 'TRY' | 'USD' | 'EUR' | 'XAU_G';

export interface UnitInfo {
  minor: number;
  decimals: number;
  symbol: string | null;
  suffix: string;
}

export const UNITS: Readonly<Record<Unit, UnitInfo>> = {
  TRY: { minor: 100, decimals: 2, symbol: '₺', suffix: 'TL' },
  USD: { minor: 100, decimals: 2, symbol: '$', suffix: 'USD' },
  EUR: { minor: 100, decimals: 2, symbol: '€', suffix: 'EUR' },
  XAU_G: { minor: 1000, decimals: 3, symbol: null, suffix: 'gr' },
};

export const MAX_MONEY = Number.MAX_SAFE_INTEGER;
/** Said when a computed amount (a total, a product) leaves the stored range. */
export const UNSAFE_RESULT = 'Tutar hesaplanamadı: sonuç güvenli aralığın dışında';
/** Shown in place of a figure whose sum leaves the stored range. */
export const UNSAFE_TOTAL = 'Tutar hesaplanamadı';
const MAX_BIG = BigInt(MAX_MONEY);

export type MoneyErrorCode = 'non_integer_money' | 'unsafe_integer' | 'negative_amount' | 'zero_payment';

export class MoneyError extends Error {
  readonly code: MoneyErrorCode;
  constructor(code: MoneyErrorCode, message: string) {
    super(message);
    this.name = 'MoneyError';
    this.code = code;
  }
}

function moneyProblem(value: unknown, field: string): MoneyError | null {
  if (typeof value !== 'number' || !Number.isInteger(value)) {
    return new MoneyError('non_integer_money', `${field} tam sayı değil: ${String(value)}`);
  }
  if (!Number.isSafeInteger(value)) {
    return new MoneyError('unsafe_integer', `${field} güvenli aralık dışında`);
  }
  return null;
}

export function checkMoney(value: unknown, field = 'amount'): number {
  const problem = moneyProblem(value, field);
  if (problem) throw problem;
  return value as number;
}

export function checkAmount(value: unknown, field = 'amount'): number {
  const n = checkMoney(value, field);
  if (n < 0) throw new MoneyError('negative_amount', `${field} negatif olamaz`);
  return n;
}

export type Integer = number | bigint;

function big(n: Integer): bigint {
  if (typeof n === 'bigint') return n;
  if (!Number.isInteger(n)) throw new MoneyError('non_integer_money', `amount tam sayı değil: ${String(n)}`);
  return BigInt(n);
}

/** a ÷ b rounded half away from zero; the engine's only rounding rule. */
export function divRound(a: number, b: number): number;
export function divRound(a: bigint, b: Integer): bigint;
export function divRound(a: Integer, b: Integer): Integer;
export function divRound(a: Integer, b: Integer): Integer {
  const bb = big(b);
  if (bb <= 0n) throw new RangeError('payda pozitif olmalı');
  const ab = big(a);
  const mag = (2n * (ab < 0n ? -ab : ab) + bb) / (2n * bb);
  const q = ab < 0n ? -mag : mag;
  return typeof a === 'bigint' ? q : toSafeNumber(q);
}

export function toSafeNumber(n: Integer): number {
  const b = big(n);
  if (b > MAX_BIG || b < -MAX_BIG) throw new MoneyError('unsafe_integer', UNSAFE_RESULT);
  return Number(b);
}

/** round(a × num ÷ den) as a stored amount, with the intermediate product unbounded. */
export function mulDivRound(a: number, num: Integer, den: Integer): number {
  checkMoney(a);
  return toSafeNumber(divRound(BigInt(a) * big(num), den));
}

export function sumMoney(amounts: readonly number[]): number {
  let sum = 0n;
  for (const a of amounts) sum += BigInt(checkMoney(a));
  return toSafeNumber(sum);
}

export type PaymentAmountCheck =
  | { ok: true; value: number }
  | { ok: false; error: MoneyErrorCode; field: string; message: string };

export function checkPaymentAmount(value: unknown, field = 'amount'): PaymentAmountCheck {
  let problem = moneyProblem(value, field);
  if (!problem && (value as number) < 0) problem = new MoneyError('negative_amount', `${field} negatif olamaz`);
  if (!problem && value === 0) problem = new MoneyError('zero_payment', `${field} sıfır olamaz`);
  if (problem) return { ok: false, error: problem.code, field, message: problem.message };
  return { ok: true, value: value as number };
}
