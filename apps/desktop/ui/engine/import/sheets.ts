import type { DebtUnit } from '../model/types';

// A table to hand out: named columns and typed cells, written later as a workbook sheet or
// as a CSV text.

export type ExportValue =
  | string
  | number
  | null
  | { date: string }
  | { minor: number; unit: DebtUnit }
  | { bp: number };

export interface ExportSheet {
  name: string;
  headers: string[];
  rows: ExportValue[][];
}

/** Minor units as an exact decimal text with a point ("-12.5" for -1250 kuruş). */
export function minorDecimal(minor: number, unit: DebtUnit): string {
  const digits = unit === 'XAU_G' ? 3 : 2;
  const sign = minor < 0 ? '-' : '';
  const abs = String(Math.abs(minor)).padStart(digits + 1, '0');
  const frac = abs.slice(-digits).replace(/0+$/, '');
  return `${sign}${abs.slice(0, -digits)}${frac ? `.${frac}` : ''}`;
}

export const bpDecimal = (bp: number) => minorDecimal(bp, 'TRY');

/** Days since 30 December 1899, as spreadsheets count dates from March 1900 on. */
export function dateSerial(date: string): number {
  const [y, m, d] = date.split('-').map(Number);
  return Math.round((Date.UTC(y, m - 1, d) - Date.UTC(1899, 11, 30)) / 86400000);
}

const UNIT_TEXT: Record<DebtUnit, string> = { TRY: 'TL', USD: 'USD', EUR: 'EUR', XAU_G: 'gram' };
export const unitText = (unit: DebtUnit) => UNIT_TEXT[unit];

// "20,123" would read back as twenty thousand: three decimals get a fourth, zero.
const comma = (decimal: string) => decimal.replace(/\.(\d{3})$/, (_, f: string) => `.${f}0`).replace('.', ',');

/** The value as the importer reads it from a cell: decimal commas, dates as DD.MM.YYYY. */
export function valueText(value: ExportValue): string {
  if (value === null) return '';
  if (typeof value === 'number') return comma(String(value));
  if (typeof value === 'string') return value;
  if ('date' in value) return value.date.split('-').reverse().join('.');
  if ('bp' in value) return comma(bpDecimal(value.bp));
  return comma(minorDecimal(value.minor, value.unit));
}
