import fc from 'fast-check';
import { describe, expect } from 'vitest';
import { property } from '../../fuzz/property';
import { MoneyError } from '../core';
import {
  decodeText,
  findHeaderRow,
  IMPORT_LIMITS,
  matchColumns,
  parseCsv,
  planImport,
  readCsvFile,
  toSheet,
} from '.';

// Sheets as people save them: header words, amounts, days, dates, card numbers, quotes and
// separators, mixed with arbitrary text.
const word = fc.constantFrom(
  'Tür', 'Banka', 'Ad', 'Son 4', 'Limit', 'Borç', 'Asgari', 'Kesim günü', 'Son ödeme', 'Taksit',
  'Taksit sayısı', 'İlk taksit', 'Faiz', 'Kişi', 'Para birimi', 'Kredi kartı', 'Kredi', 'KMH', 'Çek',
  'Kişiye borç', 'Toplam', '12.450', '1.250,5 TL', '$100', '-5', '21', '+10', '10 gün sonra',
  '21.11.2026', '4111 1111 1111 1111', '3,29', '99999999999999999,99', '"', '""', ';', ',', '\t',
);
const cell = fc.oneof(word, fc.string({ maxLength: 12 }));
const sheetText = fc
  .array(fc.array(cell, { maxLength: 10 }), { maxLength: 15 })
  .chain((rows) =>
    fc.constantFrom(';', ',', '\t').chain((sep) =>
      fc.constantFrom('\n', '\r\n', '\r').map((end) => rows.map((r) => r.join(sep)).join(end)),
    ),
  );

function planAll(text: string) {
  const sheet = toSheet('f.csv', parseCsv(text));
  const header = findHeaderRow(sheet);
  const mapping = matchColumns(sheet.rows[header] ?? [], sheet, header);
  try {
    return planImport(sheet, mapping, { header_row: header, kind: null, unit_id: 'kisisel', today: '2026-11-14' });
  } catch (e) {
    // Only an amount past the stored range may stop a plan.
    expect(e).toBeInstanceOf(MoneyError);
    return null;
  }
}

describe('import reader', () => {
  property('random bytes decode, parse and plan without throwing', 500, fc.property(fc.uint8Array({ maxLength: 300 }), (bytes) => {
    planAll(decodeText(bytes));
  }));

  property('well-formed sheets keep every row number in one list and never keep a card number', 500, fc.property(sheetText, (text) => {
    const plan = planAll(text);
    if (!plan) return;
    const rows = [...plan.ready, ...plan.incomplete, ...plan.unreadable, ...plan.duplicates].map((e) => e.row);
    expect(new Set(rows).size).toBe(rows.length);
    expect(JSON.stringify(plan)).not.toMatch(/4111 1111 1111 1111/);
  }));

  // Large and wide sheets: many rows, rows far wider than are read, long cells, amounts past
  // the bound and an unclosed quote now and then. Each gives a plan or a Turkish message, and
  // what is kept stays within the bounds. The long run (scripts/fuzz-long.sh) also bounds the
  // time of each sheet, generously: a reader that is not linear takes minutes on these.
  const LONG_RUN_SECONDS_PER_SHEET = 30;
  const big = fc.oneof(
    { weight: 6, arbitrary: cell },
    { weight: 1, arbitrary: fc.constantFrom('999.999.999.999,99', '1.000.000.000', '1.000.000.000,01') },
    { weight: 1, arbitrary: fc.integer({ min: 500, max: 5000 }).map((n) => 'x'.repeat(n)) },
  );
  const wideSheet = fc
    .record({
      width: fc.integer({ min: 1, max: 400 }),
      rows: fc.integer({ min: 1, max: 3000 }),
      sample: fc.array(fc.array(big, { minLength: 1, maxLength: 8 }), { minLength: 1, maxLength: 8 }),
      unclosed: fc.boolean(),
      sep: fc.constantFrom(';', ',', '\t'),
    })
    .map(({ width, rows, sample, unclosed, sep }) => {
      // Up to a little past the size bound, so that refusal is met too.
      const budget = IMPORT_LIMITS.maxFileBytes + 1024 * 1024;
      const lines: string[] = [];
      let size = 0;
      for (let r = 0; r < rows && size < budget; r++) {
        const pick = sample[r % sample.length];
        const fields: string[] = [];
        for (let c = 0; c < width && size < budget; c++) {
          const f = pick[(c + r) % pick.length];
          fields.push(f);
          size += f.length + 1;
        }
        lines.push(fields.join(sep));
      }
      return lines.join('\n') + (unclosed ? '\n"açık kalan tırnak' : '');
    });

  property('large and wide sheets give a plan or a message, within the bounds', 20, fc.property(wideSheet, (text) => {
    const started = performance.now();
    const read = readCsvFile('büyük.csv', new TextEncoder().encode(text));
    if ('error' in read) {
      expect(read.error).toMatch(/\p{L}/u);
      return;
    }
    const { rows } = read.sheet;
    expect(rows.length).toBeLessThanOrEqual(IMPORT_LIMITS.maxRows);
    for (const row of rows) {
      expect(row.length).toBeLessThanOrEqual(IMPORT_LIMITS.maxColumns);
      for (const c of row) if (c) expect(c.length).toBeLessThanOrEqual(IMPORT_LIMITS.maxCellChars);
    }
    const header = findHeaderRow(read.sheet);
    const mapping = matchColumns(rows[header] ?? [], read.sheet, header);
    try {
      planImport(read.sheet, mapping, { header_row: header, kind: null, unit_id: 'kisisel', today: '2026-11-14' });
    } catch (e) {
      expect(e).toBeInstanceOf(MoneyError);
      expect((e as MoneyError).message).toMatch(/çok büyük/);
    }
    if (process.env.PELUNDO_FUZZ_RUNS)
      expect(performance.now() - started).toBeLessThan(LONG_RUN_SECONDS_PER_SHEET * 1000);
  }));
});
