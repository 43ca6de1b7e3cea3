import { describe, expect, it } from 'vitest';
import { decimalToMinor, parseDecimal, type Decimal } from './decimal';
import { parseRateField, parseTryAmountField, readAmountText, readDateText, readRateText } from './read';

// The decimal as one signed text, for compact tables.
function shown(d: Decimal | null): string | null {
  if (!d) return null;
  return `${d.sign < 0 ? '-' : ''}${d.int}${d.frac ? `.${d.frac}` : ''}`;
}

describe('parseDecimal', () => {
  it.each([
    // both separators: the last one is the decimal separator
    ['1.250,50', '1250.50'],
    ['1,250.50', '1250.50'],
    ['12.345.678,9', '12345678.9'],
    ['1,234,567.891', '1234567.891'],
    // one kind, more than once: grouping
    ['1.250.000', '1250000'],
    ['1,250,000', '1250000'],
    // one separator once: grouping only before three digits after a 1-3 digit head without 0
    ['1.250', '1250'],
    ['1,250', '1250'],
    ['999,999', '999999'],
    ['12,5', '12.5'],
    ['1,25', '1.25'],
    ['0,250', '0.250'],
    ['1234,567', '1234.567'],
    ['1234.5', '1234.5'],
    ['0.5', '0.5'],
    // signs, parentheses and blanks
    ['(12,50)', '-12.50'],
    ['-12,50', '-12.50'],
    ['+7', '7'],
    ['(-3)', '-3'],
    [' 1 250,50 ', '1250.50'],
    ['1\u00a0250,50', '1250.50'],
    ['1\u202f250', '1250'],
    ["1'250'000", '1250000'],
    ['\t42\n', '42'],
    // leading zeros
    ['007', '7'],
    ['000,5', '0.5'],
    ['0', '0'],
    ['-0', '-0'],
  ])('%j reads %s', (text, value) => {
    expect(shown(parseDecimal(text))).toBe(value);
  });

  it.each([
    '1.2.3',
    '1,2,3',
    '',
    '-',
    '()',
    '.5',
    '5.',
    '1..000',
    '1.250,50,3',
    '12.34,5',
    '01.250.000',
    '1.2500.000',
    '1.250.00',
    'abc',
    '12a',
    '--5',
    '+-5',
    '1e5',
    '(12',
    '₺12',
  ])('reads nothing from %j', (text) => {
    expect(parseDecimal(text)).toBeNull();
  });
});

describe('decimalToMinor', () => {
  it.each([
    ['0,125', 2, 13],
    ['0,1249', 2, 12],
    ['-0,125', 2, -13],
    ['-0,124', 2, -12],
    ['12,5', 2, 1250],
    ['12', 2, 1200],
    ['1,2345', 3, 1235],
    ['1,2344', 3, 1234],
    ['0,995', 2, 100],
    ['-0,001', 2, 0],
    ['1.000.000.000', 2, 100_000_000_000],
    ['-1.000.000.000', 2, -100_000_000_000],
    ['1.000.000.000', 3, 1_000_000_000_000],
  ])('%s to %d digits is %d', (text, digits, minor) => {
    expect(decimalToMinor(parseDecimal(text)!, digits)).toBe(minor);
  });

  // Twelve-digit amounts were read, and a hundred of them summed past the stored range.
  it.each(['1.000.000.000,01', '999.999.999.999,99', '-999.999.999.999,99', '90.071.992.547.409,92'])(
    'refuses %s, beyond a thousand million',
    (text) => {
      expect(() => decimalToMinor(parseDecimal(text)!, 2)).toThrow(
        expect.objectContaining({ name: 'MoneyError', code: 'unsafe_integer', message: 'Tutar çok büyük' }),
      );
    },
  );
});

describe('readAmountText', () => {
  it.each([
    ['', { kind: 'empty' }],
    ['   ', { kind: 'empty' }],
    ['100 $ 5 €', { kind: 'invalid' }],
    ['₺100 USD', { kind: 'invalid' }],
    ['4543 1234 5678 9012', { kind: 'card_like' }],
    ['4543-1234-5678-9012', { kind: 'card_like' }],
    ['4543.1234.5678.9012', { kind: 'card_like' }],
    ['4543/1234/5678/9012', { kind: 'card_like' }],
    ['4543123456789012', { kind: 'card_like' }],
    ['1234567890123', { kind: 'card_like' }],
    ['123456789012', { kind: 'ok', value: '123456789012', unit: null }],
    ['0000000000001', { kind: 'ok', value: '1', unit: null }],
    ['1234-5678', { kind: 'invalid' }],
    ['on iki', { kind: 'invalid' }],
    ['250 altın', { kind: 'ok', value: '250', unit: 'XAU_G' }],
    ['250 ALTIN', { kind: 'ok', value: '250', unit: 'XAU_G' }],
    ['12,5 gr', { kind: 'ok', value: '12.5', unit: 'XAU_G' }],
    ['3 g', { kind: 'ok', value: '3', unit: 'XAU_G' }],
    ['₺1.250,50', { kind: 'ok', value: '1250.50', unit: 'TRY' }],
    ['1.250,50 TL', { kind: 'ok', value: '1250.50', unit: 'TRY' }],
    ['1.250 tl', { kind: 'ok', value: '1250', unit: 'TRY' }],
    ['5 YTL', { kind: 'ok', value: '5', unit: 'TRY' }],
    ['TRY 5', { kind: 'ok', value: '5', unit: 'TRY' }],
    ['₺5 TL', { kind: 'ok', value: '5', unit: 'TRY' }],
    ['$100', { kind: 'ok', value: '100', unit: 'USD' }],
    ['100 dolar', { kind: 'ok', value: '100', unit: 'USD' }],
    ['100 Avro', { kind: 'ok', value: '100', unit: 'EUR' }],
    ['€ 1,5', { kind: 'ok', value: '1.5', unit: 'EUR' }],
    ['-12,50', { kind: 'ok', value: '-12.50', unit: null }],
    // words count only standing alone
    ['100TL', { kind: 'invalid' }],
    ['100 TLx', { kind: 'invalid' }],
    ['100 dolars', { kind: 'invalid' }],
    ['100 _TL', { kind: 'invalid' }],
    ['100 ÇTL', { kind: 'invalid' }],
  ])('%j', (text, expected) => {
    const r = readAmountText(text);
    const got = r.kind === 'ok' ? { kind: 'ok', value: shown(r.value), unit: r.unit } : r;
    expect(got).toEqual(expected);
  });
});

describe('readRateText and readDateText', () => {
  it.each([
    ['4,25', 425],
    ['%4,25', 425],
    ['4,25%', 425],
    ['3,29', 329],
    ['% 3.5', 350],
    ['0,005', 1],
    ['0,004', 0],
    ['100', 10000],
    ['-1', null],
    ['abc', null],
    ['', null],
    ['%', null],
    ['1.000.000.000.000.000', null],
  ])('rate %j → %s', (text, bp) => {
    expect(readRateText(text)).toBe(bp);
  });

  it.each([
    ['2026-11-14', '2026-11-14'],
    ['2026-1-5', '2026-01-05'],
    ['2026-11-14T10:00:00Z', '2026-11-14'],
    ['2026-11-14 10:00', '2026-11-14'],
    ['14.11.2026', '2026-11-14'],
    ['14/11/2026', '2026-11-14'],
    ['14-11-2026', '2026-11-14'],
    ['4.1.26', '2026-01-04'],
    ['29.02.2028', '2028-02-29'],
    ['14 Kasım 2026', '2026-11-14'],
    ['1 ŞUBAT 2027', '2027-02-01'],
    ['3 AĞUSTOS 2026', '2026-08-03'],
    ['30 EYLÜL 2026', '2026-09-30'],
    ['31 Aralık, 2026', '2026-12-31'],
    ['19 MAYIS 2026', '2026-05-19'],
    ['14 NİSAN 2026', '2026-04-14'],
    ['14 NISAN 2026', '2026-04-14'],
    ['5 Ekim 2026 Pazartesi', null],
    ['29.02.2026', null],
    ['31.04.2026', null],
    ['14.11.1999', null],
    ['2101-01-01', null],
    ['2026-11-14x', null],
    ['14 Kasımlar 2026', null],
    ['14 11 2026', null],
    ['141126', null],
    ['', null],
  ])('date %j → %s', (text, date) => {
    expect(readDateText(text)).toBe(date);
  });
});

describe('form fields', () => {
  it.each([
    ['', { kind: 'empty' }],
    ['  ', { kind: 'empty' }],
    ['1.250,50', { kind: 'ok', value: 125050 }],
    ['₺12,5', { kind: 'ok', value: 1250 }],
    ['0,125 TL', { kind: 'ok', value: 13 }],
    ['-0', { kind: 'ok', value: 0 }],
    ['abc', { kind: 'error', message: 'Tutar okunamadı' }],
    ['4543 1234 5678 9012', { kind: 'error', message: 'Tutar okunamadı' }],
    ['100 $', { kind: 'error', message: 'Tutarı TL olarak gir' }],
    ['-5', { kind: 'error', message: 'Tutar eksi olamaz' }],
    ['(5)', { kind: 'error', message: 'Tutar eksi olamaz' }],
    ['1.000.000.000', { kind: 'ok', value: 100_000_000_000 }],
    ['999.999.999.999', { kind: 'error', message: 'Tutar çok büyük' }],
    // thirteen integer digits read as a pasted card number
    ['9.007.199.254.741', { kind: 'error', message: 'Tutar okunamadı' }],
  ])('amount %j', (text, result) => {
    expect(parseTryAmountField(text)).toEqual(result);
  });

  it.each([
    ['', { kind: 'empty' }],
    [' ', { kind: 'empty' }],
    ['4,25', { kind: 'ok', value: 425 }],
    ['%100', { kind: 'ok', value: 10000 }],
    ['100,01', { kind: 'error', message: "Oran %100'den büyük olamaz" }],
    ['x', { kind: 'error', message: 'Oran okunamadı' }],
    ['-2', { kind: 'error', message: 'Oran okunamadı' }],
  ])('rate %j', (text, result) => {
    expect(parseRateField(text)).toEqual(result);
  });
});
