import { describe, expect, it } from 'vitest';
import {
  amountText,
  compactSumText,
  formatMoney,
  fullText,
  percentPlainText,
  percentText,
  summaryText,
  totalsText,
  unitAmountText,
  type FormatMoneyOptions,
} from './format';
import { longDateText, monthShortText, relativeDaysText, shortDateText, weekdayShortText } from './dateText';

const MAX = Number.MAX_SAFE_INTEGER;

describe('formatMoney', () => {
  it.each<[number, FormatMoneyOptions, string]>([
    [1_245_000, {}, '₺12.450'],
    [1_245_000, { style: 'full' }, '₺12.450,00'],
    [1_245_000, { style: 'compact' }, '₺12.450'],
    [1_245_050, {}, '₺12.450,50'],
    [1_245_050, { symbol: 'suffix' }, '12.450,50 TL'],
    [1_245_000, { style: 'summary', estimated: true }, '₺12.450 (yaklaşık)'],
    [-5, {}, '−₺0,05'],
    [-5, { symbol: 'suffix' }, '−0,05 TL'],
    [0, {}, '₺0'],
    [0, { style: 'full' }, '₺0,00'],
    // summary rounds whole units half away from zero
    [1_245_050, { style: 'summary' }, '₺12.451'],
    [1_245_049, { style: 'summary' }, '₺12.450'],
    [-1_245_050, { style: 'summary' }, '−₺12.451'],
    // compact abbreviations
    [99_949_999, { style: 'compact' }, '₺999.500'],
    [99_999_999, { style: 'compact' }, '₺1 Mn'],
    [100_000_000, { style: 'compact' }, '₺1 Mn'],
    [125_000_000, { style: 'compact' }, '₺1,25 Mn'],
    [150_000_000, { style: 'compact' }, '₺1,5 Mn'],
    [123_456_789_00, { style: 'compact' }, '₺123,46 Mn'],
    [99_999_400_000, { style: 'compact' }, '₺999,99 Mn'],
    [99_999_500_000, { style: 'compact' }, '₺1 Mr'],
    [99_999_999_999, { style: 'compact' }, '₺1 Mr'],
    [100_000_000_000, { style: 'compact' }, '₺1 Mr'],
    [250_000_000_000_000, { style: 'compact' }, '₺2.500 Mr'],
    [-125_000_000, { style: 'compact', estimated: true }, '−₺1,25 Mn (yaklaşık)'],
    // other units
    [1_050, { unit: 'USD' }, '$10,50'],
    [1_050, { unit: 'EUR', symbol: 'suffix' }, '10,50 EUR'],
    [12_500, { unit: 'XAU_G' }, '12,5 gr'],
    [12_000, { unit: 'XAU_G', style: 'full' }, '12 gr'],
    [12_345, { unit: 'XAU_G', style: 'full', symbol: 'prefix' }, '12,345 gr'],
    [12_500, { unit: 'XAU_G', style: 'summary' }, '13 gr'],
    [MAX, { style: 'full' }, '₺90.071.992.547.409,91'],
    [-MAX, { style: 'compact' }, '−₺90.071,99 Mr'],
  ])('%d %j → %s', (amount, options, text) => {
    expect(formatMoney(amount, options)).toBe(text);
  });

  it.each([MAX + 1, 0.5, NaN])('refuses %d', (amount) => {
    expect(() => formatMoney(amount)).toThrow(new RangeError(`tutar güvenli tam sayı değil: ${amount}`));
  });
});

describe('amount helpers', () => {
  it('mark estimates and missing amounts', () => {
    expect(amountText(null, 'unknown')).toBe('Tutar eksik');
    expect(amountText(125_000_000, 'exact')).toBe('₺1,25 Mn');
    expect(amountText(125_000_000, 'unverified')).toBe('₺1,25 Mn (yaklaşık)');
    expect(summaryText(1_245_050, 'estimated')).toBe('₺12.451 (yaklaşık)');
    expect(summaryText(1_245_050, 'exact')).toBe('₺12.451');
    expect(fullText(1_245_000, true)).toBe('₺12.450,00 (yaklaşık)');
    expect(unitAmountText(250_000, 'XAU_G')).toBe('250 gr');
    expect(unitAmountText(123_456, 'USD')).toBe('1.235 USD');
    expect(totalsText({ total: 15_000, estimated_part: 5_000 })).toBe('₺150 (yaklaşık)');
    expect(totalsText({ total: 15_000, estimated_part: 0 })).toBe('₺150');
  });

  // A figure summed past the stored range took its whole screen down with a range error.
  it('say in place of a figure beyond the stored range that it cannot be computed', () => {
    const beyond = 2 * MAX;
    for (const text of [amountText(beyond, 'exact'), summaryText(-beyond), fullText(beyond), unitAmountText(beyond, 'USD')])
      expect(text).toBe('Tutar hesaplanamadı');
    expect(totalsText({ total: beyond, estimated_part: 0 })).toBe('Tutar hesaplanamadı');
    expect(compactSumText([125_000_000, 0])).toBe('₺1,25 Mn');
    expect(compactSumText(Array.from({ length: 100 }, () => 99_999_999_999_999))).toBe('Tutar hesaplanamadı');
    expect(() => amountText(0.5)).toThrow(RangeError);
  });

  it.each([
    [425, '%4,25', '%4,25'],
    [1000, '%10', '%10'],
    [250, '%2,5', '%2,5'],
    [5, '%0,05', '%0,05'],
    [0, '%0', '%0'],
    [123_456, '%1.234,56', '%1234,56'],
  ])('percent texts of %d bp', (bp, grouped, plain) => {
    expect(percentText(bp)).toBe(grouped);
    expect(percentPlainText(bp)).toBe(plain);
  });
});

describe('date texts', () => {
  it('names days and months in Turkish', () => {
    expect(longDateText('2026-11-14')).toBe('Cumartesi, 14 Kasım');
    expect(longDateText('2026-06-01')).toBe('Pazartesi, 1 Haziran');
    expect(shortDateText('2026-11-04')).toBe('4 Kas');
    expect(shortDateText('2026-08-30')).toBe('30 Ağu');
    expect(weekdayShortText('2026-11-14')).toBe('Cmt');
    expect(weekdayShortText('2026-11-18')).toBe('Çar');
    expect(monthShortText('2026-02-01')).toBe('Şub');
  });

  it.each([
    ['2026-11-14', 0, 'Bugün'],
    ['2026-11-15', 1, 'Yarın'],
    ['2026-11-16', 2, '2 gün'],
    ['2026-11-11', -3, '-3 gün'],
    ['2026-11-13', -1, '-1 gün'],
  ])('relativeDaysText to %s', (to, _n, text) => {
    expect(relativeDaysText('2026-11-14', to)).toBe(text);
  });
});
