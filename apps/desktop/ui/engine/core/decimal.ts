// Reading numbers typed by people or found in spreadsheets: either "1.250,50" or "1,250.50".
import { MoneyError } from './money';

/** A decimal as read: digits kept as texts so no precision is lost before scaling. */
export interface Decimal {
  sign: 1 | -1;
  /** integer digits without leading zeros (at least "0") */
  int: string;
  /** fraction digits as written (may be empty) */
  frac: string;
}

const IGNORED = /[\s\u00a0\u202f']/g;

function count(text: string, ch: string): number {
  return text.split(ch).length - 1;
}

export function parseDecimal(text: string): Decimal | null {
  if (typeof text !== 'string') return null;
  let s = text.replace(IGNORED, '');
  let sign: 1 | -1 = 1;
  if (s.length >= 2 && s.startsWith('(') && s.endsWith(')')) {
    sign = -1;
    s = s.slice(1, -1);
  }
  if (s.startsWith('-') || s.startsWith('+')) {
    if (s[0] === '-') sign = -1;
    s = s.slice(1);
  }
  if (!/^\d(?:[\d.,]*\d)?$/.test(s)) return null;

  const dots = count(s, '.');
  const commas = count(s, ',');
  let decimalSep: string | null = null;
  let groupSep: string | null = null;
  if (dots > 0 && commas > 0) {
    decimalSep = s.lastIndexOf('.') > s.lastIndexOf(',') ? '.' : ',';
    groupSep = decimalSep === '.' ? ',' : '.';
  } else if (dots + commas > 1) {
    groupSep = dots > 0 ? '.' : ',';
  } else if (dots + commas === 1) {
    const sep = dots > 0 ? '.' : ',';
    const [before, after] = s.split(sep);
    if (after.length === 3 && /^[1-9]\d{0,2}$/.test(before)) groupSep = sep;
    else decimalSep = sep;
  }

  let int = s;
  let frac = '';
  if (decimalSep) {
    const at = s.lastIndexOf(decimalSep);
    int = s.slice(0, at);
    frac = s.slice(at + 1);
  }
  if (groupSep) {
    const g = groupSep === '.' ? '\\.' : ',';
    if (!new RegExp(`^[1-9]\\d{0,2}(?:${g}\\d{3})*$`).test(int)) return null;
    int = int.split(groupSep).join('');
  }
  if (!/^\d+$/.test(int) || !/^\d*$/.test(frac)) return null;
  return { sign, int: int.replace(/^0+(?=\d)/, ''), frac };
}

export function isZeroDecimal(d: Decimal): boolean {
  return /^0*$/.test(d.int + d.frac);
}

/** True for a value below zero ("-0" is not). */
export function isNegativeDecimal(d: Decimal): boolean {
  return d.sign < 0 && !isZeroDecimal(d);
}

/** The largest magnitude read from a form or a sheet, in whole units (a thousand million):
 * sums over a whole portfolio of such amounts stay far inside the stored range. */
export const MAX_READ_UNITS = 1_000_000_000;

/** Scale to `digits` fraction digits, half up on the first dropped digit, then apply the sign;
 * beyond `MAX_READ_UNITS` it fails with `unsafe_integer` "Tutar çok büyük". */
export function decimalToMinor(d: Decimal, digits: number): number {
  const kept = d.frac.slice(0, digits).padEnd(digits, '0');
  let n = BigInt(d.int + kept);
  if (d.frac.length > digits && d.frac[digits] >= '5') n += 1n;
  if (n > BigInt(MAX_READ_UNITS) * 10n ** BigInt(digits)) throw new MoneyError('unsafe_integer', 'Tutar çok büyük');
  return Number(d.sign < 0 ? -n : n);
}
