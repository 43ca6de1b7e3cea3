import { cleanCell } from './clean';
import { findHeaderRow, matchColumns } from './columns';
import type { Cell, Sheet } from './csv';
import { IMPORT_LIMITS, LIMIT_MESSAGES, fileSizeError } from './limits';
import { attr, scanXml, unescapeOoxml } from './xml';
import { Budget, ZipError, unpack, zipEntries, type ZipEntry } from './zip';

// Reading an Excel workbook (.xlsx) into the same sheets the CSV reader gives: every cell a
// text as a person would type it, cleaned as CSV cells are, rows numbered as the spreadsheet
// numbers them. Numbers keep their stored digits, dates stored as serial numbers become
// "DD.MM.YYYY", formulas give their cached values and are never evaluated.

export const WORKBOOK_LIMITS = {
  /** Bytes unpacked from one workbook, all of its parts together. */
  maxUnpackedBytes: 64 * 1024 * 1024,
} as const;

export const WORKBOOK_MESSAGES = {
  password: "Bu Excel dosyası parolayla korunuyor. Excel'de parolayı kaldırıp kaydet, sonra yeniden seç.",
  xls: 'Eski Excel biçimi (.xls) okunmuyor. Excel\'de Dosya → Farklı kaydet → "Excel Çalışma Kitabı (.xlsx)" ile kaydedip onu seç.',
  damaged: 'Excel dosyası okunamadı; bozuk ya da başka bir biçimde olabilir.',
  tooLarge: `Excel dosyası açıldığında çok büyük; en fazla ${WORKBOOK_LIMITS.maxUnpackedBytes / (1024 * 1024)} MB veri okunur.`,
} as const;

/** As a CSV file is read, with every sheet of the workbook. */
export type WorkbookRead = { sheets: Sheet[]; notes: string[] } | { error: string };

class Refusal extends Error {}

const OLE = [0xd0, 0xcf, 0x11, 0xe0, 0xa1, 0xb1, 0x1a, 0xe1];
const utf16 = (text: string) => Uint8Array.from([...text].flatMap((c) => [c.charCodeAt(0), 0]));
const ENCRYPTION_INFO = utf16('EncryptionInfo');

function contains(bytes: Uint8Array, part: Uint8Array): boolean {
  outer: for (let i = 0; i + part.length <= bytes.length; i++) {
    for (let j = 0; j < part.length; j++) if (bytes[i + j] !== part[j]) continue outer;
    return true;
  }
  return false;
}

/** A password-protected workbook and an old binary one share the compound-file container. */
function compoundFileError(bytes: Uint8Array): string | null {
  if (bytes.length < OLE.length || OLE.some((b, i) => bytes[i] !== b)) return null;
  return contains(bytes, ENCRYPTION_INFO) ? WORKBOOK_MESSAGES.password : WORKBOOK_MESSAGES.xls;
}

class Parts {
  private readonly entries: Map<string, ZipEntry>;
  private readonly budget = new Budget(WORKBOOK_LIMITS.maxUnpackedBytes);
  private readonly text = new TextDecoder('utf-8');
  constructor(private readonly bytes: Uint8Array) {
    this.entries = zipEntries(bytes);
  }
  read(path: string): string | null {
    const entry = this.entries.get(path);
    return entry ? this.text.decode(unpack(this.bytes, entry, this.budget)) : null;
  }
  encrypted(): boolean {
    return [...this.entries.values()].some((e) => e.encrypted) || this.entries.has('EncryptionInfo');
  }
}

/** A relationship target as a path inside the package. */
function resolve(base: string, target: string): string {
  if (target.startsWith('/')) return target.slice(1);
  const parts = base.split('/').slice(0, -1);
  for (const p of target.split('/')) {
    if (p === '..') parts.pop();
    else if (p !== '.') parts.push(p);
  }
  return parts.join('/');
}

function relationships(parts: Parts, of: string): { id: string; type: string; target: string }[] {
  const slash = of.lastIndexOf('/');
  const xml = parts.read(`${of.slice(0, slash + 1)}_rels/${of.slice(slash + 1)}.rels`);
  const found: { id: string; type: string; target: string }[] = [];
  if (xml === null) return found;
  scanXml(xml, (t) => {
    if (t.name !== 'Relationship' || t.close) return;
    const target = attr(t.attrs, 'Target');
    if (target && attr(t.attrs, 'TargetMode') !== 'External')
      found.push({ id: attr(t.attrs, 'Id') ?? '', type: attr(t.attrs, 'Type') ?? '', target: resolve(of, target) });
  }, () => {});
  return found;
}

/** Text runs of one string item (<si> or <is>), without phonetic guides. */
function stringItems(xml: string, item: string): string[] {
  const items: string[] = [];
  let current: string | null = null;
  let inText = false;
  let phonetic = 0;
  scanXml(
    xml,
    (t) => {
      if (t.name === item) {
        if (t.close) items.push(unescapeOoxml(current ?? ''));
        else if (t.selfClose) items.push('');
        current = t.close || t.selfClose ? null : '';
      } else if (t.name === 'rPh') phonetic += t.close ? -1 : t.selfClose ? 0 : 1;
      else if (t.name === 't') inText = !t.close && !t.selfClose;
    },
    (text) => {
      if (current !== null && inText && phonetic === 0) current += text;
    },
  );
  return items;
}

const DATE_FORMAT_IDS = new Set([14, 15, 16, 17, 22, 27, 28, 29, 30, 31, 34, 35, 36, 50, 51, 52, 53, 54, 57, 58]);

function isDateCode(code: string): boolean {
  const bare = code.replace(/"[^"]*"|\\.|\[[^\]]*\]/g, '');
  return /[dy]/i.test(bare) || /(^|[^h:])m{3,}/i.test(bare);
}

/** For each cell style, whether it shows its number as a date. */
function dateStyles(xml: string | null): boolean[] {
  if (xml === null) return [];
  const codes = new Map<number, string>();
  const styles: boolean[] = [];
  let inCellXfs = false;
  scanXml(
    xml,
    (t) => {
      if (t.name === 'numFmt' && !t.close) codes.set(Number(attr(t.attrs, 'numFmtId')), attr(t.attrs, 'formatCode') ?? '');
      else if (t.name === 'cellXfs') inCellXfs = !t.close && !t.selfClose;
      else if (t.name === 'xf' && inCellXfs && !t.close) {
        const id = Number(attr(t.attrs, 'numFmtId') ?? 0);
        const code = codes.get(id);
        styles.push(code !== undefined ? isDateCode(code) : DATE_FORMAT_IDS.has(id));
      }
    },
    () => {},
  );
  return styles;
}

const two = (n: number) => String(n).padStart(2, '0');

/** A serial day number as "DD.MM.YYYY" (the 1900 system counts a 29 February 1900 that never was). */
export function serialDateText(serial: number, date1904: boolean): string | null {
  if (!Number.isFinite(serial) || serial < 1 || serial > 2958465) return null;
  const day = Math.floor(serial);
  const epoch = date1904 ? Date.UTC(1904, 0, 1) : Date.UTC(1899, 11, day < 60 ? 31 : 30);
  const d = new Date(epoch + day * 86400000);
  return `${two(d.getUTCDate())}.${two(d.getUTCMonth() + 1)}.${d.getUTCFullYear()}`;
}

/** A stored number as a decimal text the amount reader cannot take for a grouped thousand. */
export function numberText(stored: string): string | null {
  let s = stored.trim();
  if (!/^-?\d+(\.\d+)?$/.test(s)) {
    const n = Number(s);
    if (!Number.isFinite(n)) return null;
    s = n.toLocaleString('en-US', { useGrouping: false, maximumFractionDigits: 20 });
  }
  const [int, frac] = s.split('.');
  if (frac === undefined) return int;
  // "1,234" would read as one thousand two hundred thirty-four.
  return `${int},${frac.length === 3 ? `${frac}0` : frac}`;
}

function columnOf(ref: string | null): number | null {
  const m = ref ? /^([A-Z]{1,3})\d*$/i.exec(ref) : null;
  if (!m) return null;
  let n = 0;
  for (const ch of m[1].toUpperCase()) n = n * 26 + ch.charCodeAt(0) - 64;
  return n - 1;
}

interface SheetContext {
  strings: readonly string[];
  dates: readonly boolean[];
  date1904: boolean;
}

function cellText(type: string | null, style: number, value: string | null, inline: string | null, c: SheetContext) {
  switch (type) {
    case 's':
      return value === null ? null : (c.strings[Number(value)] ?? null);
    case 'inlineStr':
      return inline;
    case 'str':
      return value === null ? null : unescapeOoxml(value);
    case 'b':
      return value === null ? null : value.trim() === '1' ? 'DOĞRU' : 'YANLIŞ';
    case 'e':
      return null;
    case 'd': {
      const m = value ? /^(\d{4})-(\d{2})-(\d{2})/.exec(value) : null;
      return m ? `${m[3]}.${m[2]}.${m[1]}` : null;
    }
    default:
      if (value === null) return null;
      if (c.dates[style]) return serialDateText(Number(value), c.date1904);
      return numberText(value);
  }
}

function readSheet(name: string, xml: string, c: SheetContext): { sheet: Sheet; cut: boolean } {
  const rows: Cell[][] = [];
  const lines: number[] = [];
  let cut = false;
  let row: Cell[] | null = null;
  let line = 0;
  let column = -1;
  let cell: { column: number; type: string | null; style: number } | null = null;
  let value: string | null = null;
  let inline: string | null = null;
  let collect: 'v' | 't' | null = null;
  let phonetic = 0;
  const max = IMPORT_LIMITS.maxColumns;
  const endRow = () => {
    if (row && row.some((f) => f !== null && f.trim() !== '')) {
      if (rows.length >= IMPORT_LIMITS.maxRows) throw new Refusal(LIMIT_MESSAGES.tooManyRows);
      rows.push(Array.from(row, (f) => (f === undefined ? null : f)));
      lines.push(line);
    }
    row = null;
  };
  scanXml(
    xml,
    (t) => {
      switch (t.name) {
        case 'row':
          if (t.close) return endRow();
          line = Number(attr(t.attrs, 'r')) || line + 1;
          row = [];
          column = -1;
          if (t.selfClose) endRow();
          return;
        case 'c': {
          if (!t.close) {
            column = columnOf(attr(t.attrs, 'r')) ?? column + 1;
            cell = { column, type: attr(t.attrs, 't'), style: Number(attr(t.attrs, 's') ?? 0) };
            value = null;
            inline = null;
            if (!t.selfClose) return;
          }
          if (cell && row) {
            const read = cellText(cell.type, cell.style, value, inline === null ? null : unescapeOoxml(inline), c);
            const text = read === null ? null : cleanCell(read);
            if (cell.column >= max) cut ||= text !== null;
            else if (text !== null && text.trim() !== '') row[cell.column] = text.slice(0, IMPORT_LIMITS.maxCellChars);
          }
          cell = null;
          return;
        }
        case 'v':
          collect = t.close || t.selfClose ? null : 'v';
          if (collect) value = '';
          return;
        case 'is':
          if (!t.close) inline = '';
          return;
        case 'rPh':
          phonetic += t.close ? -1 : t.selfClose ? 0 : 1;
          return;
        case 't':
          collect = inline !== null && !t.close && !t.selfClose ? 't' : null;
          return;
      }
    },
    (text) => {
      if (collect === 'v') value += text;
      else if (collect === 't' && phonetic === 0) inline += text;
    },
  );
  endRow();
  return { sheet: { name, rows, lines }, cut };
}

/** How many fields the sheet's header row names: the recognised sheet comes first. */
function recognised(sheet: Sheet): number {
  if (sheet.rows.length === 0) return 0;
  const header = findHeaderRow(sheet);
  return Object.keys(matchColumns(sheet.rows[header], sheet, header)).length;
}

function readParts(parts: Parts): WorkbookRead {
  if (parts.encrypted()) return { error: WORKBOOK_MESSAGES.password };
  const main = relationships(parts, '').find((r) => r.type.endsWith('/officeDocument'))?.target ?? 'xl/workbook.xml';
  const workbook = parts.read(main);
  if (workbook === null) return { error: WORKBOOK_MESSAGES.damaged };
  const rels = relationships(parts, main);
  const byType = (suffix: string) => rels.find((r) => r.type.endsWith(suffix))?.target;
  const shared = parts.read(byType('/sharedStrings') ?? resolve(main, 'sharedStrings.xml'));
  const context: SheetContext = {
    strings: shared === null ? [] : stringItems(shared, 'si'),
    dates: dateStyles(parts.read(byType('/styles') ?? resolve(main, 'styles.xml'))),
    date1904: false,
  };
  const listed: { name: string; target: string }[] = [];
  scanXml(
    workbook,
    (t) => {
      if (t.name === 'workbookPr' && !t.close) context.date1904 = /^(1|true)$/.test(attr(t.attrs, 'date1904') ?? '');
      if (t.name !== 'sheet' || t.close) return;
      const rel = rels.find((r) => r.id === attr(t.attrs, 'id'));
      if (rel?.type.endsWith('/worksheet')) listed.push({ name: attr(t.attrs, 'name') ?? '', target: rel.target });
    },
    () => {},
  );
  const sheets: Sheet[] = [];
  let columnsCut = false;
  for (const { name, target } of listed) {
    const xml = parts.read(target);
    if (xml === null) continue;
    const read = readSheet(name, xml, context);
    sheets.push(read.sheet);
    columnsCut ||= read.cut;
  }
  const order = sheets.map((sheet, i) => ({ sheet, i, score: recognised(sheet) }));
  order.sort((a, b) => b.score - a.score || a.i - b.i);
  return { sheets: order.map((o) => o.sheet), notes: columnsCut ? [LIMIT_MESSAGES.columnsCut] : [] };
}

/** The workbook's sheets, the one whose header the importer recognises best first. */
export function readWorkbook(bytes: Uint8Array): WorkbookRead {
  const tooBig = fileSizeError(bytes.length);
  if (tooBig) return { error: tooBig };
  const compound = compoundFileError(bytes);
  if (compound) return { error: compound };
  try {
    return readParts(new Parts(bytes));
  } catch (e) {
    if (e instanceof Refusal) return { error: e.message };
    if (e instanceof ZipError) {
      if (e.fault === 'encrypted') return { error: WORKBOOK_MESSAGES.password };
      if (e.fault === 'too_large') return { error: WORKBOOK_MESSAGES.tooLarge };
      return { error: WORKBOOK_MESSAGES.damaged };
    }
    throw e;
  }
}
