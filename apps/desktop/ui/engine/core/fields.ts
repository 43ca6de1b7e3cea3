// Form field readers shared by the add forms and the setup tables.
import { decimalToMinor, isNegativeDecimal, isZeroDecimal } from './decimal';
import { MoneyError } from './money';
import { readAmountText, readUnitAmountText, type FieldResult } from './read';

export type TextFieldResult = { kind: 'empty' } | { kind: 'error'; message: string } | { kind: 'ok'; value: string };

const FULL_CARD_DIGITS = 13;

/** A whole day of the month from 1 to 31; blank is "Bunu doldurman gerekiyor". */
export function dayOfMonthField(text: string): FieldResult {
  const t = (text ?? '').trim();
  if (!t) return { kind: 'error', message: 'Bunu doldurman gerekiyor' };
  const n = /^\d{1,2}$/.test(t) ? Number(t) : NaN;
  if (!(n >= 1 && n <= 31)) return { kind: 'error', message: '1 ile 31 arasında bir gün yaz' };
  return { kind: 'ok', value: n };
}

/** An amount in minor units of the unit, or empty. */
export function optionalAmountField(text: string, unit = 'TRY', decimals = 2): FieldResult {
  const read = decimals === 3 ? readUnitAmountText(text, 'XAU_G') : readAmountText(text);
  if (read.kind === 'empty') return read;
  if (read.kind === 'card_like')
    return { kind: 'error', message: 'Bu bir kart numarasına benziyor; tutarı yaz' };
  if (read.kind !== 'ok') return { kind: 'error', message: 'Tutar okunamadı; örnek: 1.250,50' };
  if (read.unit && read.unit !== unit) return { kind: 'error', message: 'Birim bu alanla uyuşmuyor' };
  if (isNegativeDecimal(read.value) && !isZeroDecimal(read.value)) return { kind: 'error', message: 'Tutar eksi olamaz' };
  try {
    return { kind: 'ok', value: decimalToMinor(read.value, decimals) };
  } catch (e) {
    if (e instanceof MoneyError) return { kind: 'error', message: 'Tutar çok büyük' };
    throw e;
  }
}

/** The last four digits of a card, or empty; a full card number is refused. */
export function lastFourField(text: string): TextFieldResult {
  const t = (text ?? '').trim();
  if (!t) return { kind: 'empty' };
  if (t.replace(/\D/g, '').length >= FULL_CARD_DIGITS)
    return { kind: 'error', message: 'Tam kart numarasını istemiyoruz; yalnız son 4 haneyi yaz' };
  if (!/^\d{4}$/.test(t)) return { kind: 'error', message: 'Yalnız 4 rakam yaz' };
  return { kind: 'ok', value: t };
}
