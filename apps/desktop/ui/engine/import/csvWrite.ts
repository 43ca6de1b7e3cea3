import { valueText, type ExportSheet, type ExportValue } from './sheets';

// A sheet as the semicolon-separated text the importer reads back: a byte-order mark, CRLF
// rows, Turkish decimal commas, dates as DD.MM.YYYY.

/** A text a spreadsheet would run as a formula starts with a quote mark instead. */
export function guardFormula(text: string): string {
  return /^[=+\-@\t\r]/.test(text) ? `'${text}` : text;
}

const field = (value: ExportValue) => (typeof value === 'string' ? guardFormula(value) : valueText(value));
const quoted = (f: string) => (/[;"\r\n]/.test(f) ? `"${f.replace(/"/g, '""')}"` : f);

export function sheetCsv(sheet: ExportSheet): string {
  const lines = [sheet.headers, ...sheet.rows].map((r) => `${r.map((v) => quoted(field(v))).join(';')}\r\n`);
  return `\uFEFF${lines.join('')}`;
}
