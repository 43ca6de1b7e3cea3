// Reading amounts, rates and dates typed into forms or found in imported tables.
import { daysInMonth, formatDate, type DateText } from './dates';
import { decimalToMinor, isNegativeDecimal, parseDecimal, type Decimal } from './decimal';
import { MoneyError, type Unit } from './money';

export type AmountTextResult =
  | { kind: 'empty' }
  | { kind: 'card_like' }
  | { kind: 'invalid' }
  | { kind: 'ok'; value: Decimal; unit: Unit | null };

const escape = (s: string): string => s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

function unitPattern(symbols: string[], words: string[]): RegExp {
  const parts = [...symbols.map(escape)];
  // A word counts only standing alone: no letter, digit or "_" right before or after it.
  if (words.length) parts.push(`(?<![\\p{L}\\p{N}_])(?:${words.map(escape).join('|')})(?![\\p{L}\\p{N}_])`);
  return new RegExp(parts.join('|'), 'giu');
}

const UNIT_MARKS: readonly [Unit, RegExp][] = [
  ['TRY', unitPattern(['₺'], ['YTL', 'TRY', 'TL'])],
  ['USD', unitPattern(['$'], ['USD', 'dolar'])],
  ['EUR', unitPattern(['€'], ['EUR', 'euro', 'avro'])],
  ['XAU_G', unitPattern([], ['gram', 'gr', 'g', 'altın', 'altin', 'XAU'])],
];

const CARD_DIGITS = 13;

export function readAmountText(text: string): AmountTextResult {
  let rest = (text ?? '').trim();
  if (!rest) return { kind: 'empty' };
  const found: Unit[] = [];
  for (const [unit, re] of UNIT_MARKS) {
    const replaced = rest.replace(re, ' ');
    if (replaced !== rest) found.push(unit);
    rest = replaced;
  }
  if (found.length > 1) return { kind: 'invalid' };
  const value = parseDecimal(rest);
  if (!value) {
    const trimmed = rest.trim();
    const digits = trimmed.replace(/\D/g, '').length;
    return /^[\d\s./_-]*$/.test(trimmed) && digits >= CARD_DIGITS ? { kind: 'card_like' } : { kind: 'invalid' };
  }
  // A pasted card number, not an amount.
  if (value.int.length >= CARD_DIGITS) return { kind: 'card_like' };
  return { kind: 'ok', value, unit: found[0] ?? null };
}

// In a gram field "3,593" is three grams and a fraction, as the forms write it, not 3593.
const GRAMS_WITH_COMMA = /^(\s*[-+]?\d{1,3}),(\d{3})(\s*(?:gr|g|gram)?\s*)$/i;

/** `readAmountText` for a field of one unit: in a gram field a comma before three digits is the decimal comma. */
export function readUnitAmountText(text: string, unit: Unit): AmountTextResult {
  return readAmountText(unit === 'XAU_G' ? (text ?? '').replace(GRAMS_WITH_COMMA, '$1,$20$3') : text);
}

/** Basis points, or null. */
export function readRateText(text: string): number | null {
  const d = parseDecimal((text ?? '').replace(/%/g, ''));
  if (!d || isNegativeDecimal(d)) return null;
  try {
    return decimalToMinor(d, 2);
  } catch (e) {
    if (e instanceof MoneyError) return null;
    throw e;
  }
}

const MONTH_WORDS = [
  'ocak', 'subat', 'mart', 'nisan', 'mayis', 'haziran',
  'temmuz', 'agustos', 'eylul', 'ekim', 'kasim', 'aralik',
];

const FOLD: Record<string, string> = { ı: 'i', ş: 's', ğ: 'g', ü: 'u', ö: 'o', ç: 'c', â: 'a' };

function normalise(text: string): string {
  return text
    .toLocaleLowerCase('tr')
    .replace(/[ışğüöçâ]/g, (c) => FOLD[c])
    .replace(/[^a-z0-9]+/g, ' ')
    .trim();
}

function validDate(year: number, month: number, day: number): DateText | null {
  if (year < 2000 || year > 2100 || month < 1 || month > 12) return null;
  if (day < 1 || day > daysInMonth(year, month)) return null;
  return formatDate(year, month, day);
}

export function readDateText(text: string): DateText | null {
  const s = (text ?? '').trim();
  let m = /^(\d{4})-(\d{1,2})-(\d{1,2})(?:[T ].*)?$/s.exec(s);
  if (m) return validDate(Number(m[1]), Number(m[2]), Number(m[3]));
  m = /^(\d{1,2})[./-](\d{1,2})[./-](\d{4}|\d{2})$/.exec(s);
  if (m) {
    const y = Number(m[3]);
    return validDate(m[3].length === 2 ? 2000 + y : y, Number(m[2]), Number(m[1]));
  }
  m = /^(\d{1,2}) ([a-z]+) (\d{4})$/.exec(normalise(s));
  if (m) {
    const month = MONTH_WORDS.indexOf(m[2]) + 1;
    if (month > 0) return validDate(Number(m[3]), month, Number(m[1]));
  }
  return null;
}

export type FieldResult = { kind: 'empty' } | { kind: 'error'; message: string } | { kind: 'ok'; value: number };

export function parseTryAmountField(text: string): FieldResult {
  const read = readAmountText(text);
  if (read.kind === 'empty') return read;
  if (read.kind !== 'ok') return { kind: 'error', message: 'Tutar okunamadı' };
  if (read.unit && read.unit !== 'TRY') return { kind: 'error', message: 'Tutarı TL olarak gir' };
  if (isNegativeDecimal(read.value)) return { kind: 'error', message: 'Tutar eksi olamaz' };
  try {
    return { kind: 'ok', value: decimalToMinor(read.value, 2) };
  } catch (e) {
    if (e instanceof MoneyError) return { kind: 'error', message: 'Tutar çok büyük' };
    throw e;
  }
}

export function parseRateField(text: string): FieldResult {
  if (!(text ?? '').trim()) return { kind: 'empty' };
  const bp = readRateText(text);
  if (bp === null) return { kind: 'error', message: 'Oran okunamadı' };
  if (bp > 10000) return { kind: 'error', message: "Oran %100'den büyük olamaz" };
  return { kind: 'ok', value: bp };
}
