import { strToU8, zipSync } from 'fflate';
import { describe, expect, it } from 'vitest';
import { findHeaderRow, matchColumns } from './columns';
import { IMPORT_LIMITS, LIMIT_MESSAGES } from './limits';
import { planImport } from './plan';
import { WORKBOOK_LIMITS, WORKBOOK_MESSAGES, numberText, readWorkbook, serialDateText } from './workbook';

// Workbooks are put together here part by part, as a spreadsheet program writes them.

const NS = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"';
const REL = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships';

interface Book {
  sheets: { name: string; xml: string }[];
  shared?: string[];
  styles?: string;
  date1904?: boolean;
}

function workbook(book: Book): Uint8Array {
  const files: Record<string, Uint8Array> = {
    '_rels/.rels': strToU8(`<Relationships><Relationship Id="r1" Type="${REL}/officeDocument" Target="/xl/workbook.xml"/></Relationships>`),
    'xl/workbook.xml': strToU8(
      `<workbook ${NS}>${book.date1904 ? '<workbookPr date1904="1"/>' : ''}<sheets>` +
        book.sheets.map((s, i) => `<sheet name="${s.name}" sheetId="${i + 1}" r:id="s${i + 1}"/>`).join('') +
        '</sheets></workbook>',
    ),
    'xl/_rels/workbook.xml.rels': strToU8(
      '<Relationships>' +
        book.sheets.map((_, i) => `<Relationship Id="s${i + 1}" Type="${REL}/worksheet" Target="worksheets/sheet${i + 1}.xml"/>`).join('') +
        `<Relationship Id="st" Type="${REL}/styles" Target="styles.xml"/>` +
        `<Relationship Id="ss" Type="${REL}/sharedStrings" Target="sharedStrings.xml"/></Relationships>`,
    ),
  };
  if (book.styles) files['xl/styles.xml'] = strToU8(book.styles);
  if (book.shared)
    files['xl/sharedStrings.xml'] = strToU8(`<sst ${NS}>${book.shared.map((s) => `<si>${s}</si>`).join('')}</sst>`);
  book.sheets.forEach((s, i) => (files[`xl/worksheets/sheet${i + 1}.xml`] = strToU8(`<worksheet ${NS}><sheetData>${s.xml}</sheetData></worksheet>`)));
  return zipSync(files);
}

const str = (ref: string, text: string) => `<c r="${ref}" t="inlineStr"><is><t>${text}</t></is></c>`;
const num = (ref: string, v: string, style?: number) => `<c r="${ref}"${style === undefined ? '' : ` s="${style}"`}><v>${v}</v></c>`;
const row = (r: number, cells: string) => `<row r="${r}">${cells}</row>`;

// Style 1 shows a built-in date, style 2 a custom "dd.mm.yyyy", style 3 a lira amount.
const STYLES =
  `<styleSheet ${NS}><numFmts count="2"><numFmt numFmtId="164" formatCode="dd\\.mm\\.yyyy"/>` +
  '<numFmt numFmtId="165" formatCode="#,##0.00\\ &quot;₺&quot;"/></numFmts>' +
  '<cellStyleXfs count="1"><xf numFmtId="14"/></cellStyleXfs>' +
  '<cellXfs count="4"><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="164"/><xf numFmtId="165"/></cellXfs></styleSheet>';

function read(bytes: Uint8Array) {
  const r = readWorkbook(bytes);
  if ('error' in r) throw new Error(r.error);
  return r;
}

describe('readWorkbook', () => {
  it('reads text, numbers as numbers and serial dates as the CSV reader would give them', () => {
    const { sheets } = read(
      workbook({
        styles: STYLES,
        shared: ['<t>Kesim günü</t>', '<r><t>İş </t></r><r><t>Bankası</t></r>', '<t>Şık</t><rPh><t>x</t></rPh>'],
        sheets: [
          {
            name: 'Kartlar',
            xml:
              row(1, `${str('A1', 'Banka')}${str('B1', 'Limit')}<c r="C1" t="s"><v>0</v></c>${str('D1', 'İlk taksit tarihi')}`) +
              row(2, `<c r="A2" t="s"><v>1</v></c>${num('B2', '12450.5', 3)}${num('C2', '11')}${num('D2', '46371', 1)}`) +
              row(3, `<c r="A3" t="s"><v>2</v></c>${num('B3', '1.234')}${num('C3', '1E+3')}${num('D3', '46006.75', 2)}`),
          },
        ],
      }),
    );
    expect(sheets[0].rows).toEqual([
      ['Banka', 'Limit', 'Kesim günü', 'İlk taksit tarihi'],
      ['İş Bankası', '12450,5', '11', '15.12.2026'],
      ['Şık', '1,2340', '1000', '15.12.2025'],
    ]);
  });

  it('gives formulas their cached values and never their text; booleans and errors as a person sees them', () => {
    const { sheets } = read(
      workbook({
        sheets: [
          {
            name: 'S',
            xml: row(
              1,
              '<c r="A1" t="str"><f>CONCAT("=", "x")</f><v>=x</v></c><c r="B1"><f>SUM(1,2)</f><v>3</v></c>' +
                '<c r="C1"><f>NOW()</f></c><c r="D1" t="b"><v>1</v></c><c r="E1" t="e"><v>#DIV/0!</v></c>',
            ),
          },
        ],
      }),
    );
    expect(sheets[0].rows).toEqual([['=x', '3', null, 'DOĞRU']]);
  });

  it('skips empty and merged leading rows the way the header search expects, rows numbered as the sheet shows them', () => {
    const bytes = workbook({
      sheets: [
        {
          name: 'Borçlar',
          xml:
            row(2, str('A2', 'Kartlarım 2026')) +
            row(3, '<c r="A3"/>') +
            row(5, `${str('A5', 'Tür')}${str('B5', 'Banka')}${str('C5', 'Kesim günü')}${str('D5', 'Son ödeme günü')}`) +
            row(6, `${str('A6', 'Kredi kartı')}${str('B6', 'Akbank')}${num('C6', '11')}${num('D6', '21')}`),
        },
      ],
    });
    const sheet = read(bytes).sheets[0];
    expect(sheet.rows).toEqual([
      ['Kartlarım 2026'],
      ['Tür', 'Banka', 'Kesim günü', 'Son ödeme günü'],
      ['Kredi kartı', 'Akbank', '11', '21'],
    ]);
    expect(sheet.lines).toEqual([2, 5, 6]);
    const header = findHeaderRow(sheet);
    const plan = planImport(sheet, matchColumns(sheet.rows[header], sheet, header), {
      header_row: header, kind: null, unit_id: 'kisisel', today: '2026-11-14',
    });
    expect(plan.ready.map((e) => [e.row, e.values.bank])).toEqual([[6, 'Akbank']]);
  });

  it('cleans text cells as CSV cells are: invisible characters dropped, line breaks a blank', () => {
    const { sheets } = read(
      workbook({
        shared: ['<t>Akb_x0000_ank</t>', '<t>İş\nBankası</t>'],
        sheets: [
          {
            name: 'S',
            xml:
              row(1, `<c r="A1" t="s"><v>0</v></c>${str('B1', 'Ak\u200bbank\u00ad')}`) +
              row(2, `<c r="A2" t="s"><v>1</v></c>${str('B2', '\u200d')}`),
          },
        ],
      }),
    );
    expect(sheets[0].rows).toEqual([['Akbank', 'Akbank'], ['İş Bankası']]);
  });

  it('puts the sheet with a recognised header first, keeping the others in workbook order', () => {
    const { sheets } = read(
      workbook({
        sheets: [
          { name: 'Notlar', xml: row(1, str('A1', 'Hatırlatma')) },
          { name: 'Boş', xml: '' },
          { name: 'Kartlar', xml: row(1, `${str('A1', 'Banka')}${str('B1', 'Kesim günü')}`) },
        ],
      }),
    );
    expect(sheets.map((s) => s.name)).toEqual(['Kartlar', 'Notlar', 'Boş']);
  });

  it('counts dates from 1904 when the workbook says so', () => {
    const { sheets } = read(
      workbook({ date1904: true, styles: STYLES, sheets: [{ name: 'S', xml: row(1, num('A1', '44909', 1)) }] }),
    );
    expect(sheets[0].rows).toEqual([['15.12.2026']]);
  });

  it.each([
    ['a password-protected workbook', () => {
      const b = new Uint8Array(2048);
      b.set([0xd0, 0xcf, 0x11, 0xe0, 0xa1, 0xb1, 0x1a, 0xe1]);
      b.set([...'EncryptionInfo'].flatMap((c) => [c.charCodeAt(0), 0]), 1024);
      return b;
    }, WORKBOOK_MESSAGES.password],
    ['an old binary workbook', () => {
      const b = new Uint8Array(2048);
      b.set([0xd0, 0xcf, 0x11, 0xe0, 0xa1, 0xb1, 0x1a, 0xe1]);
      return b;
    }, WORKBOOK_MESSAGES.xls],
    ['a zip with encrypted entries', () => {
      const b = workbook({ sheets: [{ name: 'S', xml: '' }] });
      // Set the "encrypted" flag of every central directory entry.
      for (let i = 0; i + 4 < b.length; i++) if (b[i] === 0x50 && b[i + 1] === 0x4b && b[i + 2] === 1 && b[i + 3] === 2) b[i + 8] |= 1;
      return b;
    }, WORKBOOK_MESSAGES.password],
    ['a text file named .xlsx', () => strToU8('Tür;Banka\n'), WORKBOOK_MESSAGES.damaged],
    ['a file over the size limit', () => new Uint8Array(IMPORT_LIMITS.maxFileBytes + 1), LIMIT_MESSAGES.fileTooLarge],
  ])('refuses %s with a message', (_, bytes, message) => {
    expect(readWorkbook(bytes())).toEqual({ error: message });
  });

  it('stops a small file that unpacks past the budget (a zip bomb)', () => {
    const big = `<row r="1">${'<c r="A1"><v>1</v></c>'.repeat(Math.ceil(WORKBOOK_LIMITS.maxUnpackedBytes / 20))}</row>`;
    const bytes = workbook({ sheets: [{ name: 'S', xml: big }] });
    expect(bytes.length).toBeLessThan(IMPORT_LIMITS.maxFileBytes);
    expect(readWorkbook(bytes)).toEqual({ error: WORKBOOK_MESSAGES.tooLarge });
  });

  it('keeps to the import limits: rows refused, columns and cells cut', () => {
    const wide = row(1, `${str('A1', 'x'.repeat(IMPORT_LIMITS.maxCellChars + 5))}${str('XFD1', 'far')}`);
    const r = read(workbook({ sheets: [{ name: 'S', xml: wide }] }));
    expect(r.notes).toEqual([LIMIT_MESSAGES.columnsCut]);
    expect(r.sheets[0].rows[0]).toEqual(['x'.repeat(IMPORT_LIMITS.maxCellChars)]);
    // Tags that never close cost one pass, not one pass per tag.
    expect(read(workbook({ sheets: [{ name: 'S', xml: '<c'.repeat(2_000_000) }] })).sheets[0].rows).toEqual([]);
    const long = Array.from({ length: IMPORT_LIMITS.maxRows + 1 }, (_, i) => `<row r="${i + 1}"><c><v>1</v></c></row>`).join('');
    expect(readWorkbook(workbook({ sheets: [{ name: 'S', xml: long }] }))).toEqual({ error: LIMIT_MESSAGES.tooManyRows });
  });
});

describe('cell values', () => {
  it.each([
    ['12450', '12450'],
    ['12450.5', '12450,5'],
    ['123.456', '123,4560'],
    ['-5.25', '-5,25'],
    ['1.5E-2', '0,0150'],
    ['0.30000000000000004', '0,30000000000000004'],
  ])('stored number %s reads as %s', (stored, text) => expect(numberText(stored)).toBe(text));

  it.each([
    [1, false, '01.01.1900'],
    [59, false, '28.02.1900'],
    [61, false, '01.03.1900'],
    [46371, false, '15.12.2026'],
    [0, true, null],
  ])('serial %s (1904: %s) is %s', (serial, y1904, text) => expect(serialDateText(serial, y1904)).toBe(text));
});
