import type { AppData, CardEntry, Obligation, Portfolio } from '../model/types';
import { stampLabel } from './labels';
import {
  displayName,
  findRecord,
  keepRecords,
  recordKindName,
  trCollator,
  type RecordEntry,
} from './records';

export interface ArchiveRow {
  ref: string;
  ad: string;
  tur: string;
  tarih: string | null;
}

// The portfolio the screens list: archived records and what hangs on them left out.
export function visiblePortfolio(data: AppData): Portfolio {
  const archived = (id: string | null | undefined) => !!id && data.labels[id]?.archived === true;
  const p = data.portfolio;
  const archivedSource = new Set(
    [
      ...(p.cards ?? []).map((c) => c.account.source_id),
      ...(p.overdrafts ?? []).map((o) => o.account.source_id),
    ].filter(archived),
  );
  return keepRecords(p, (kind, id, entry: RecordEntry) => {
    if (archived(id)) return false;
    if (kind === 'card')
      return !archivedSource.has((entry as CardEntry).account.parent_card_id ?? '');
    if (kind === 'obligation') return !archivedSource.has((entry as Obligation).source_id ?? '');
    return true;
  });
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
      ad: displayName(data.labels, ref),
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
