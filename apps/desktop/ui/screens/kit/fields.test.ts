import { describe, expect, it } from 'vitest';
import {
  amountFieldText,
  countField,
  dayOfMonthField,
  dayOrdinal,
  lastFourField,
  optionalAmountField,
  optionalDateField,
  optionalRateField,
  rateFieldText,
  requiredAmountField,
  requiredBankField,
  requiredTextField,
} from './fields';
import type { Unit } from '../../engine';

const read = (r: { value?: unknown; error?: string }) => (r.error !== undefined ? r.error : r.value);

describe('field readers', () => {
  it.each([
    ['1.250,50', 'TRY', 125050],
    ['', 'TRY', null],
    ['4111 1111 1111 1111', 'TRY', 'Bu bir kart numarasına benziyor; tutarı yaz'],
    ['100 $', 'TRY', 'Birim bu alanla uyuşmuyor'],
    ['100 $', 'USD', 10000],
    ['-5', 'TRY', 'Tutar eksi olamaz'],
    ['on bin', 'TRY', 'Tutar okunamadı; örnek: 1.250,50'],
    ['99999999999999999', 'TRY', 'Bu bir kart numarasına benziyor; tutarı yaz'],
    ['250 gr', 'XAU_G', 250000],
    ['3,593 gr', 'XAU_G', 3593],
    ['0', 'TRY', 0],
  ] as const)('amount %s (%s) → %s', (text, unit, expected) => {
    expect(read(optionalAmountField(text, unit))).toBe(expected);
  });

  it('required amounts refuse empty and zero', () => {
    expect(read(requiredAmountField(''))).toBe('Bunu doldurman gerekiyor');
    expect(read(requiredAmountField('0'))).toBe('Tutar sıfır olamaz');
  });

  it.each([
    ['4,25', 425],
    ['%20', 2000],
    ['120', "Oran %100'den büyük olamaz"],
    ['abc', 'Oran okunamadı; örnek: 4,25'],
    ['', null],
  ] as const)('rate %s → %s', (text, expected) => {
    expect(read(optionalRateField(text))).toBe(expected);
  });

  it.each([
    [dayOfMonthField, '32', '1 ile 31 arasında bir gün yaz'],
    [dayOfMonthField, '0', '1 ile 31 arasında bir gün yaz'],
    [dayOfMonthField, ' 7 ', 7],
    [dayOfMonthField, '', 'Bunu doldurman gerekiyor'],
    [(t: string) => countField(t, 480), '481', '1 ile 480 arasında bir sayı yaz'],
    [(t: string) => countField(t, 480), '2,5', '1 ile 480 arasında bir sayı yaz'],
    [(t: string) => countField(t), '600', 600],
    [lastFourField, '4111-1111-1111-1111', 'Tam kart numarasını istemiyoruz; yalnız son 4 haneyi yaz'],
    [lastFourField, '12345', 'Yalnız 4 rakam yaz'],
    [lastFourField, ' 0042 ', '0042'],
    [optionalDateField, '15.01.2027', '2027-01-15'],
    [optionalDateField, '31.02.2027', 'Geçerli bir tarih seç'],
    [requiredTextField, '   ', 'Bunu doldurman gerekiyor'],
    [requiredBankField, 'yok', 'Bankanı seç'],
  ] as const)('%#: %s → %s', (reader, text, expected) => {
    const r = (reader as (t: string) => { value?: unknown; error?: string })(text);
    expect(read(r)).toBe(expected);
  });

  it('writes Turkish ordinals', () => {
    expect([1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20, 21, 30, 31].map(dayOrdinal).join(' ')).toBe(
      "1'i 2'si 3'ü 4'ü 5'i 6'sı 7'si 8'i 9'u 10'u 11'i 20'si 21'i 30'u 31'i",
    );
  });
});

// A prefilled edit form must read back exactly what is stored.
describe('prefilled texts read back to the stored values', () => {
  let seed = 7;
  const rand = (n: number) => {
    seed = (seed * 1103515245 + 12345) % 2 ** 31;
    return Math.floor((seed / 2 ** 31) * n);
  };
  const units: Unit[] = ['TRY', 'USD', 'EUR', 'XAU_G'];
  it('amounts of every unit, rates and days', () => {
    for (let i = 0; i < 2000; i++) {
      const unit = units[i % 4];
      const size = [10, 1000, 1_000_000, 1e11][rand(4)]; // up to the largest amount a form reads
      const amount = rand(size) + 1;
      expect(read(optionalAmountField(amountFieldText(amount, unit), unit)), `${amount} ${unit}`).toBe(amount);
      const bp = rand(10001);
      expect(read(optionalRateField(rateFieldText(bp)))).toBe(bp);
    }
    expect(amountFieldText(125050)).toBe('1250,5');
    expect(amountFieldText(3593, 'XAU_G')).toBe('3,593');
    expect(rateFieldText(425)).toBe('4,25');
  });
});
