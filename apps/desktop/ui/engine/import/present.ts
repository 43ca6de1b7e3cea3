import type { AppData } from '../model/types';
import type { CalcContext } from '../rules';
import { matchColumns } from './columns';
import { RECORD_HEADERS, recordRows } from './export';
import { identityKey } from './plan';
import { readRow } from './row';
import { valueText } from './sheets';

// The identity keys of the records already in the portfolio, so an import recognises rows
// that repeat them. Each record is described in the export's first-sheet columns and read
// back as the importer reads a row.

export function presentKeys(data: AppData, ctx: CalcContext): Set<string> {
  const headers = RECORD_HEADERS.map((h) => h as string | null);
  const mapping = matchColumns(headers, { name: '', rows: [headers] }, 0);
  const keys = new Set<string>();
  for (const row of recordRows(data, ctx, true)) {
    const { values } = readRow(row.map((v) => valueText(v) || null), mapping);
    keys.add(identityKey(values));
  }
  return keys;
}
