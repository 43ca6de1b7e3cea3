import type { AppData, Portfolio } from '../model/types';
import { dependantsOf } from './trash';
import { stampLabel } from './labels';
import {
  displayName,
  findRecord,
  keepRecords,
  recordKindName,
  trCollator,
} from './records';

export interface ArchiveRow {
  ref: string;
  ad: string;
  tur: string;
  tarih: string | null;
}

// The portfolio the screens list: archived records and everything that hangs on them left out.
export function visiblePortfolio(data: AppData): Portfolio {
  const p = data.portfolio;
  const hidden = new Set<string>();
  for (const [id, label] of Object.entries(data.labels)) {
    if (label.archived !== true || hidden.has(id)) continue;
    hidden.add(id);
    for (const dep of dependantsOf(p, id)) hidden.add(dep);
  }
  if (hidden.size === 0) return p;
  return keepRecords(p, (_kind, id) => !hidden.has(id));
}

export function archiveRecord(
  data: AppData,
  id: string,
  archived: boolean,
  today: string,
): AppData {
  return stampLabel(data, id, today, { archived });
}

export function archiveList(data: AppData): ArchiveRow[] {
  const rows: ArchiveRow[] = [];
  for (const [ref, label] of Object.entries(data.labels)) {
    if (label.archived !== true || label.silindi) continue;
    const found = findRecord(data.portfolio, ref);
    if (!found) continue;
    rows.push({
      ref,
      ad: displayName(data, ref),
      tur: recordKindName(found),
      tarih: label.updated_at ?? null,
    });
  }
  return rows.sort(
    (a, b) =>
      (a.tarih === b.tarih
        ? 0
        : a.tarih === null
          ? 1
          : b.tarih === null
            ? -1
            : a.tarih < b.tarih
              ? 1
              : -1) || trCollator.compare(a.ad, b.ad),
  );
}
