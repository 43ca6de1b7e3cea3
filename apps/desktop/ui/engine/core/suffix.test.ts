import { describe, expect, it } from 'vitest';
import { caseEnding, namedNoun, spokenEnding, withCase } from './suffix';

// Days of the month as the product writes them: "Ayın 3'ü", "vade 9'una".
const DAYS: [number, string, string, string][] = [
  [1, "1'i", "1'e", "1'de"],
  [2, "2'si", "2'ye", "2'de"],
  [3, "3'ü", "3'e", "3'te"],
  [4, "4'ü", "4'e", "4'te"],
  [5, "5'i", "5'e", "5'te"],
  [6, "6'sı", "6'ya", "6'da"],
  [7, "7'si", "7'ye", "7'de"],
  [8, "8'i", "8'e", "8'de"],
  [9, "9'u", "9'a", "9'da"],
  [10, "10'u", "10'a", "10'da"],
  [11, "11'i", "11'e", "11'de"],
  [12, "12'si", "12'ye", "12'de"],
  [13, "13'ü", "13'e", "13'te"],
  [14, "14'ü", "14'e", "14'te"],
  [15, "15'i", "15'e", "15'te"],
  [16, "16'sı", "16'ya", "16'da"],
  [17, "17'si", "17'ye", "17'de"],
  [18, "18'i", "18'e", "18'de"],
  [19, "19'u", "19'a", "19'da"],
  [20, "20'si", "20'ye", "20'de"],
  [21, "21'i", "21'e", "21'de"],
  [22, "22'si", "22'ye", "22'de"],
  [23, "23'ü", "23'e", "23'te"],
  [24, "24'ü", "24'e", "24'te"],
  [25, "25'i", "25'e", "25'te"],
  [26, "26'sı", "26'ya", "26'da"],
  [27, "27'si", "27'ye", "27'de"],
  [28, "28'i", "28'e", "28'de"],
  [29, "29'u", "29'a", "29'da"],
  [30, "30'u", "30'a", "30'da"],
  [31, "31'i", "31'e", "31'de"],
];

describe('Turkish endings', () => {
  it.each(DAYS)('day %i: %s, %s, %s', (n, possessive, dative, locative) => {
    expect([withCase(n, 'possessive'), withCase(n, 'dative'), withCase(n, 'locative')]).toEqual([
      possessive,
      dative,
      locative,
    ]);
  });

  it.each([
    // percentages of a limit, counts and amounts the screens print
    [40, 'possessive', "40'ı"],
    [50, 'possessive', "50'si"],
    [60, 'possessive', "60'ı"],
    [70, 'possessive', "70'i"],
    [80, 'possessive', "80'i"],
    [90, 'possessive', "90'ı"],
    [100, 'possessive', "100'ü"],
    [1000, 'possessive', "1000'i"],
    [2_000_000, 'possessive', "2000000'u"],
    [0, 'possessive', "0'ı"],
    [12, 'genitive', "12'nin"],
    [6, 'ablative', "6'dan"],
    [3, 'ablative', "3'ten"],
  ] as const)('%i %s: %s', (n, kase, text) => {
    expect(withCase(n, kase)).toBe(text);
  });

  it.each([
    ['Ocak', 'dative', "Ocak'a"],
    ['Eylül', 'dative', "Eylül'e"],
    ['Ekim', 'dative', "Ekim'e"],
    ['Aralık', 'dative', "Aralık'a"],
    ['Pelundo', 'genitive', "Pelundo'nun"],
    ['Atlas', 'genitive', "Atlas'ın"],
  ] as const)('%s %s: %s', (word, kase, text) => {
    expect(withCase(word, kase)).toBe(text);
  });

  it('reads a number aloud by its last word', () => {
    expect([1, 10, 20, 100, 300, 1000, 21_000, 1_000_000].map(spokenEnding)).toEqual([
      'bir', 'on', 'yirmi', 'yüz', 'yüz', 'bin', 'bin', 'milyon',
    ]);
    expect(caseEnding('kutu', 'ablative')).toBe('dan');
  });

  it.each([
    ['Atlas', 'kart', 'genitive', 'Atlas kartının'],
    ['Atlas kartı', 'kart', 'genitive', 'Atlas kartının'],
    ['İş Kartı', 'kart', 'genitive', 'İş Kartının'],
    ['Kart', 'kart', 'genitive', 'Kartın'],
    ['Su', 'fatura', null, 'Su faturası'],
    ['Değişen fatura', 'fatura', null, 'Değişen fatura'],
    ['Elektrik faturası', 'fatura', null, 'Elektrik faturası'],
  ] as const)('%s + %s (%s): %s', (name, noun, kase, text) => {
    expect(namedNoun(name, noun, kase)).toBe(text);
  });
});
