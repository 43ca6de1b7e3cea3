import fc from 'fast-check';
import { describe, expect } from 'vitest';
import { property } from '../../fuzz/property';
import { dayOfMonthField, lastFourField, optionalAmountField } from './fields';
import { dateFromDayNumber, dayNumber, isDateText, isMonthText, parseDate, parseMonth } from './dates';
import { MAX_READ_UNITS } from './decimal';
import { formatMoney } from './format';
import { MONTH_NAMES } from './names';
import { parseRateField, parseTryAmountField, readAmountText, readDateText, readRateText } from './read';

// Texts as typed or pasted: digits, separators, signs, unit marks and blanks, mixed with
// anything at all.
const piece = fc.constantFrom(
  ...'0123456789.,-+()%\' \u00a0\u202f₺$€'.split(''),
  'TL', 'YTL', 'USD', 'dolar', 'EUR', 'avro', 'gram', 'gr', 'g', 'altın', 'ocak', 'Şubat', 'T', '−',
);
const typed = fc.oneof(
  fc.array(piece, { maxLength: 30 }).map((p) => p.join('')),
  fc.string({ unit: 'grapheme', maxLength: 40 }),
  fc.string({ unit: 'binary', maxLength: 40 }),
);

// Thirteen integer digits and more read as a pasted card number.
// Up to the largest amount a form reads.
const AMOUNT = fc.integer({ min: 0, max: MAX_READ_UNITS * 100 });
const inRange = fc.date({ min: new Date('2000-01-01T00:00:00Z'), max: new Date('2100-12-31T00:00:00Z'), noInvalidDate: true });

describe('amount and rate texts', () => {
  property('amount texts read or are refused, never throw', 3000, fc.property(typed, (text) => {
    const read = readAmountText(text);
    if (read.kind === 'ok') {
      expect(read.value.int).toMatch(/^(0|[1-9]\d*)$/);
      expect(read.value.frac).toMatch(/^\d*$/);
    }
    const field = parseTryAmountField(text);
    if (field.kind === 'ok') expect(Number.isSafeInteger(field.value) && field.value >= 0).toBe(true);
  }));

  property('kuruş written in every style read back', 2000, fc.property(
    AMOUNT, fc.constantFrom('full', 'auto'), fc.constantFrom('prefix', 'suffix'), fc.constantFrom('', ' ', '  '),
    (amount, style, symbol, pad) => {
      const text = pad + formatMoney(amount, { style, symbol }) + pad;
      expect(parseTryAmountField(text)).toEqual({ kind: 'ok', value: amount });
    },
  ));

  property('rate texts give whole basis points from 0 up or nothing', 3000, fc.property(typed, (text) => {
    const bp = readRateText(text);
    if (bp !== null) expect(Number.isSafeInteger(bp) && bp >= 0).toBe(true);
    const field = parseRateField(text);
    if (field.kind === 'ok') expect(field.value).toBe(bp);
  }));
});

describe('day and date texts', () => {
  property('form fields give a day from 1 to 31, an amount of the unit or four digits, or a message', 3000, fc.property(
    typed, fc.constantFrom(['TRY', 2], ['USD', 2], ['XAU_G', 3]),
    (text, [unit, decimals]) => {
      const day = dayOfMonthField(text);
      if (day.kind === 'ok') expect([day.value, day.value >= 1 && day.value <= 31]).toEqual([Number(text.trim()), true]);
      const amount = optionalAmountField(text, unit as string, decimals as number);
      if (amount.kind === 'ok') expect(Number.isSafeInteger(amount.value) && amount.value >= 0).toBe(true);
      const last = lastFourField(text);
      if (last.kind === 'ok') expect(last.value).toMatch(/^\d{4}$/);
    },
  ));

  property('date texts give a real day from 2000 to 2100 or nothing', 3000, fc.property(
    fc.oneof(typed, fc.stringMatching(/^\d{1,4}[-./ ]\d{1,2}[-./ ]\d{1,4}$/)),
    (text) => {
      const date = readDateText(text);
      if (date !== null) {
        expect(isDateText(date)).toBe(true);
        expect(date >= '2000-01-01' && date <= '2100-12-31').toBe(true);
      }
    },
  ));

  property('every day in range reads back from each written form', 2000, fc.property(inRange, (d) => {
    const [y, m, day] = [d.getUTCFullYear(), d.getUTCMonth() + 1, d.getUTCDate()];
    const iso = d.toISOString().slice(0, 10);
    const dd = String(day).padStart(2, '0');
    const mm = String(m).padStart(2, '0');
    for (const text of [iso, `${iso}T10:00:00Z`, `${dd}.${mm}.${y}`, `${day}/${m}/${y}`,
      `${day} ${MONTH_NAMES[m - 1]} ${y}`, `${day} ${MONTH_NAMES[m - 1].toLocaleUpperCase('tr')} ${y}`])
      expect(readDateText(text), text).toBe(iso);
    if (y < 2100) expect(readDateText(`${dd}-${mm}-${String(y).slice(2)}`)).toBe(iso);
  }));

  property('day and month texts parse or raise a RangeError, and day numbers round-trip', 3000, fc.property(
    fc.oneof(typed, fc.stringMatching(/^\d{4}-\d{2}(-\d{2})?$/)),
    (text) => {
      for (const [accepts, parse] of [[isDateText, parseDate], [isMonthText, parseMonth]] as const) {
        let parsed = true;
        try {
          parse(text);
        } catch (e) {
          expect(e).toBeInstanceOf(RangeError);
          parsed = false;
        }
        expect(parsed).toBe(accepts(text));
      }
      if (isDateText(text)) expect(dateFromDayNumber(dayNumber(text))).toBe(text);
    },
  ));
});
