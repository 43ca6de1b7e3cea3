// Readers of typed form fields: each gives a value or the error text shown under the field.
import {
  BANKS,
  UNITS,
  bankById,
  dayOfMonthField as engineDay,
  lastFourField as engineLastFour,
  optionalAmountField as engineAmount,
  readDateText,
  readRateText,
  type Bank,
  type Unit,
} from '../../engine';

export type Read<T> = { value: T; error?: undefined } | { error: string; value?: undefined };

export const REQUIRED = 'Bunu doldurman gerekiyor';
export const FULL_CARD_NUMBER = 'Tam kart numarasını istemiyoruz; yalnız son 4 haneyi yaz';

const ok = <T>(value: T): Read<T> => ({ value });
const fail = <T>(error: string): Read<T> => ({ error });
const blank = (text: string) => (text ?? '').trim() === '';

// The engine's readers answer { kind }; the forms hold { value } or { error }.
function fromEngine<T>(r: { kind: 'empty' } | { kind: 'error'; message: string } | { kind: 'ok'; value: T }): Read<T | null> {
  if (r.kind === 'empty') return ok(null);
  return r.kind === 'error' ? fail(r.message) : ok(r.value);
}

const amount = (text: string, unit: Unit): Read<number | null> =>
  fromEngine(engineAmount(text, unit, UNITS[unit].decimals));

export const optionalAmountField = (text: string, unit: Unit = 'TRY') => amount(text, unit);

export function requiredAmountField(text: string, unit: Unit = 'TRY'): Read<number> {
  if (blank(text)) return fail(REQUIRED);
  const r = amount(text, unit);
  if (r.error !== undefined) return fail(r.error);
  return r.value === 0 || r.value === null ? fail('Tutar sıfır olamaz') : ok(r.value);
}

export function optionalRateField(text: string): Read<number | null> {
  if (blank(text)) return ok(null);
  const bp = readRateText(text);
  if (bp === null) return fail('Oran okunamadı; örnek: 4,25');
  return bp > 10000 ? fail("Oran %100'den büyük olamaz") : ok(bp);
}

export function requiredRateField(text: string): Read<number> {
  if (blank(text)) return fail(REQUIRED);
  const r = optionalRateField(text);
  return r.error !== undefined ? fail(r.error) : ok(r.value as number);
}

export function optionalDateField(text: string): Read<string | null> {
  if (blank(text)) return ok(null);
  const d = readDateText(text);
  return d ? ok(d) : fail('Geçerli bir tarih seç');
}

export function requiredDateField(text: string): Read<string> {
  if (blank(text)) return fail(REQUIRED);
  const r = optionalDateField(text);
  return r.error !== undefined ? fail(r.error) : ok(r.value as string);
}

function wholeNumber(text: string, max: number): number | null {
  const t = text.trim();
  if (!/^\d{1,9}$/.test(t)) return null;
  const n = Number(t);
  return n >= 1 && n <= max ? n : null;
}

export const dayOfMonthField = (text: string) => fromEngine(engineDay(text)) as Read<number>;

export function countField(text: string, max = 600): Read<number> {
  if (blank(text)) return fail(REQUIRED);
  const n = wholeNumber(text, max);
  return n === null ? fail(`1 ile ${max} arasında bir sayı yaz`) : ok(n);
}

/** How many installments are paid already: blank is none stated, else a whole number from 0. */
export function paidCountField(text: string, max = 600): Read<number | null> {
  if (blank(text)) return ok(null);
  const t = text.trim();
  const n = /^\d{1,3}$/.test(t) ? Number(t) : NaN;
  return n >= 0 && n <= max ? ok(n) : fail(`0 ile ${max} arasında bir sayı yaz`);
}

export const isFullCardNumber = (text: string) => (text.match(/\d/g)?.length ?? 0) >= 13;

export const lastFourField = (text: string) => fromEngine(engineLastFour(text));

export function requiredTextField(text: string): Read<string> {
  return blank(text) ? fail(REQUIRED) : ok(text.trim());
}

export function requiredBankField(id: string): Read<Bank> {
  const bank = bankById(id);
  return bank ? ok(bank) : fail('Bankanı seç');
}

export const optionalBankField = (id: string): Bank | null => bankById(id) ?? null;

/** Amount or rate as a form shows it: decimal comma, no grouping, no trailing zeros. */
export function plainNumberText(minor: number, decimals: number): string {
  const sign = minor < 0 ? '-' : '';
  const digits = String(Math.abs(minor)).padStart(decimals + 1, '0');
  const int = digits.slice(0, digits.length - decimals);
  const frac = digits.slice(digits.length - decimals).replace(/0+$/, '');
  return sign + int + (frac ? `,${frac}` : '');
}

export const amountFieldText = (minor: number | null | undefined, unit: Unit = 'TRY') =>
  minor === null || minor === undefined ? '' : plainNumberText(minor, UNITS[unit].decimals);

export const rateFieldText = (bp: number | null | undefined) =>
  bp === null || bp === undefined ? '' : plainNumberText(bp, 2);

/** The day written with its Turkish suffix: 1'i, 2'si, 3'ü, 6'sı, 9'u, 10'u, 20'si. */
export function dayOrdinal(day: number): string {
  const last = day % 10;
  let suffix: string;
  if (last === 0) suffix = day === 20 ? 'si' : 'u';
  else if ([1, 5, 8].includes(last)) suffix = 'i';
  else if ([2, 7].includes(last)) suffix = 'si';
  else if ([3, 4].includes(last)) suffix = 'ü';
  else if (last === 6) suffix = 'sı';
  else suffix = 'u';
  return `${day}'${suffix}`;
}

export const BANK_COUNT = BANKS.length;
