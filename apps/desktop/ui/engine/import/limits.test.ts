import { describe, expect, it } from 'vitest';
import { findHeaderRow, matchColumns, planImport, readCsvFile, readCsvRows, toSheet, IMPORT_LIMITS, LIMIT_MESSAGES } from '.';

const options = { header_row: 0, kind: null, unit_id: 'kisisel', today: '2026-11-14' };
const bytes = (text: string) => new TextEncoder().encode(text);

describe('the bounds of what is read', () => {
  it('refuses a file over the size bound before reading it', () => {
    expect(readCsvFile('b.csv', new Uint8Array(IMPORT_LIMITS.maxFileBytes + 1))).toEqual({ error: LIMIT_MESSAGES.fileTooLarge });
    expect(readCsvFile('b.csv', new Uint8Array(IMPORT_LIMITS.maxFileBytes).fill(97))).toMatchObject({ notes: [] });
  });

  it('reads the first columns of a header of 500,000 fields and says so', () => {
    const header = Array.from({ length: 500_000 }, (_, i) => (i === 3 ? 'Banka' : `s${i}`)).join(';');
    const read = readCsvFile('g.csv', bytes(`${header}\nx;y;z;Akbank`));
    if (!('sheet' in read)) throw new Error(read.error);
    expect(read.notes).toEqual([LIMIT_MESSAGES.columnsCut]);
    expect(read.sheet.rows.map((r) => r.length)).toEqual([IMPORT_LIMITS.maxColumns, 4]);
    expect(matchColumns(read.sheet.rows[0], read.sheet, 0)).toMatchObject({ bank: 3 });
  });

  it('keeps an unclosed quote to one cut cell, so a long tail costs no more than its length', () => {
    const rows = readCsvRows(`Ad;Not\nx;"${'ab;\n'.repeat(1_000_000)}`).rows;
    expect(rows).toHaveLength(2);
    expect(rows[1][1]).toHaveLength(IMPORT_LIMITS.maxCellChars);
  });

  it('refuses a sheet with more rows than are read', () => {
    const text = `Ad\n${'x\n'.repeat(IMPORT_LIMITS.maxRows)}`;
    expect(readCsvFile('r.csv', bytes(text))).toEqual({ error: LIMIT_MESSAGES.tooManyRows });
  });

  // Spreading every row into Math.max overflowed the call stack from about 130,000 rows.
  it('plans 150,000 rows without a card-number column', () => {
    const rows = [['Tür', 'Banka', 'Kesim günü', 'Son ödeme']];
    for (let i = 0; i < 150_000; i++) rows.push(['Kredi kartı', `Banka ${i}`, '11', '21']);
    const sheet = toSheet('u.csv', rows);
    const mapping = matchColumns(sheet.rows[0], sheet, findHeaderRow(sheet));
    expect(planImport(sheet, mapping, options).ready).toHaveLength(150_000);
  });

  it('numbers rows by their line in the file, blank lines counted, a quoted break inside its row', () => {
    const read = readCsvFile('l.csv', bytes('Tür;Banka;Kesim günü;Son ödeme\n\n;;;\nKredi kartı;"İş\nBankası";11;21\r\n\r\nKredi kartı;Akbank;11;'));
    if (!('sheet' in read)) throw new Error(read.error);
    const sheet = read.sheet;
    const p = planImport(sheet, matchColumns(sheet.rows[0], sheet, 0), options);
    expect(p.ready.map((e) => e.row)).toEqual([4]);
    expect(p.incomplete.map((e) => e.row)).toEqual([6]);
  });
});
