import { IMPORT_LIMITS, LIMIT_MESSAGES, fileSizeError } from './limits';
import { cleanCell } from './clean';

// Reading the bytes and text of a spreadsheet saved as CSV.

export type Cell = string | null;
export interface Sheet {
  name: string;
  /** A blank field is null. */
  rows: Cell[][];
  /** The row number a person sees in their spreadsheet for each kept row (blank rows
   * counted); absent, rows are numbered from 1 as kept. */
  lines?: number[];
}

/** Strict UTF-8, else Windows-1254 (Turkish Excel's default). */
export function decodeText(bytes: Uint8Array): string {
  try {
    return new TextDecoder('utf-8', { fatal: true }).decode(bytes);
  } catch {
    return new TextDecoder('windows-1254').decode(bytes);
  }
}

const DELIMITERS = [';', '\t', ','] as const;

function delimiterOf(text: string): string {
  const end = text.search(/[\r\n]/);
  const first = end < 0 ? text : text.slice(0, end);
  let best: string = DELIMITERS[0];
  let most = -1;
  for (const d of DELIMITERS) {
    let pieces = 1;
    for (let i = first.indexOf(d); i >= 0; i = first.indexOf(d, i + 1)) pieces++;
    if (pieces > most) [best, most] = [d, pieces];
  }
  return best;
}

export interface CsvRows {
  rows: string[][];
  /** Each kept row's number in the file, counting blank rows (a quoted line break stays in its row). */
  lines: number[];
  /** Some row had more fields than are read. */
  columnsCut: boolean;
  /** The text holds more rows than are read; `rows` stops at the bound. */
  tooManyRows: boolean;
}

/** One pass over the text: fields are taken as slices of it, never grown a character at a
 * time, and each is cut at the cell bound, so time and memory stay linear in the text. */
export function readCsvRows(input: string, limits = IMPORT_LIMITS): CsvRows {
  const text = input.startsWith('\uFEFF') ? input.slice(1) : input;
  const delimiter = delimiterOf(text);
  const out: CsvRows = { rows: [], lines: [], columnsCut: false, tooManyRows: false };
  let row: string[] = [];
  let parts: string[] = [];
  let kept = 0;
  let line = 1;
  let quoted = false;
  let start = 0;
  const take = (end: number) => {
    if (kept < limits.maxCellChars && end > start) {
      const piece = text.slice(start, Math.min(end, start + limits.maxCellChars - kept));
      parts.push(piece);
      kept += piece.length;
    }
  };
  const endField = () => {
    if (row.length < limits.maxColumns) row.push(parts.length === 1 ? parts[0] : parts.join(''));
    else out.columnsCut = true;
    parts = [];
    kept = 0;
  };
  const endRow = () => {
    endField();
    if (row.some((f) => f.trim() !== '')) {
      if (out.rows.length === limits.maxRows) out.tooManyRows = true;
      else {
        out.rows.push(row);
        out.lines.push(line);
      }
    }
    row = [];
    line++;
  };
  let i = 0;
  for (; i < text.length && !out.tooManyRows; i++) {
    const c = text[i];
    if (quoted) {
      if (c !== '"') continue;
      take(i);
      if (text[i + 1] === '"') {
        start = i + 1;
        i++;
      } else {
        quoted = false;
        start = i + 1;
      }
    } else if (c === '"') {
      take(i);
      quoted = true;
      start = i + 1;
    } else if (c === delimiter) {
      take(i);
      endField();
      start = i + 1;
    } else if (c === '\n' || c === '\r') {
      take(i);
      if (c === '\r' && text[i + 1] === '\n') i++;
      endRow();
      start = i + 1;
    }
  }
  if (!out.tooManyRows) {
    take(text.length);
    if (parts.length || row.length) endRow();
  }
  return out;
}

export function parseCsv(input: string): string[][] {
  return readCsvRows(input).rows;
}

/** The parsed rows as a sheet: text cells cleaned, blank fields become absent cells. */
export function toSheet(name: string, rows: readonly string[][], lines?: readonly number[]): Sheet {
  const sheet: Sheet = {
    name,
    rows: rows.map((r) =>
      r.map((f) => {
        const c = cleanCell(f);
        return c.trim() === '' ? null : c;
      }),
    ),
  };
  if (lines) sheet.lines = [...lines];
  return sheet;
}

export type SheetRead = { sheet: Sheet; notes: string[] } | { error: string };

/** A chosen CSV file as a sheet, or the reason it is not read. */
export function readCsvFile(name: string, bytes: Uint8Array): SheetRead {
  const tooLarge = fileSizeError(bytes.length);
  if (tooLarge) return { error: tooLarge };
  const read = readCsvRows(decodeText(bytes));
  if (read.tooManyRows) return { error: LIMIT_MESSAGES.tooManyRows };
  return {
    sheet: toSheet(name, read.rows, read.lines),
    notes: read.columnsCut ? [LIMIT_MESSAGES.columnsCut] : [],
  };
}
