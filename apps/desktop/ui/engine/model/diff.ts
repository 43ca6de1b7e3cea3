import { canonicalJson } from './canonical';
import { isMappedRecord } from './read';
import { checkWritable, sameCanonical } from './sameCanonical';
import type { RecordKey, StoredRecord } from './types';

export interface RecordDiff {
  upserts: StoredRecord[];
  deletes: RecordKey[];
}

/** A record's (entity, id) as one map key; entities never contain a NUL. */
export function recordKeyText(key: RecordKey): string {
  return `${key.entity}\u0000${key.id}`;
}

// A changed record is written out in full, so data that cannot be written fails here as well.
function unchanged(before: unknown, data: unknown): boolean {
  if (sameCanonical(before, data)) return true;
  canonicalJson(data);
  return false;
}

export interface DiffOptions {
  /** The known data is already writable (read from the vault or written by an earlier save). */
  knownWritable?: boolean;
}

/** Entity → id → value: two lookups, no key text to build for each record. */
class KeyMap<T> {
  private readonly byEntity = new Map<string, Map<string, T>>();

  get(key: RecordKey): T | undefined {
    return this.byEntity.get(key.entity)?.get(key.id);
  }

  has(key: RecordKey): boolean {
    return this.byEntity.get(key.entity)?.has(key.id) === true;
  }

  set(key: RecordKey, value: T): void {
    let table = this.byEntity.get(key.entity);
    if (!table) this.byEntity.set(key.entity, (table = new Map()));
    table.set(key.id, value);
  }
}

/**
 * The writes that turn the stored set `known` into `now`. Payments are immutable in the
 * vault: a known payment is never re-sent nor deleted, since a changed copy would make the
 * host refuse the whole batch. Records the reader does not map (device-local values, kinds
 * this version does not know) are never deleted either.
 */
export function diffRecords(
  known: readonly StoredRecord[],
  now: readonly StoredRecord[],
  options: DiffOptions = {},
): RecordDiff {
  const knownData = new KeyMap<unknown>();
  for (const r of known) {
    if (!options.knownWritable) checkWritable(r.data);
    knownData.set(r, r.data);
  }
  const upserts: StoredRecord[] = [];
  const produced = new KeyMap<true>();
  for (const r of now) {
    if (produced.has(r)) continue;
    produced.set(r, true);
    const before = knownData.get(r);
    if (
      (before === undefined && !knownData.has(r)) ||
      (r.entity !== 'payments' && !unchanged(before, r.data))
    ) {
      upserts.push({ entity: r.entity, id: r.id, data: r.data });
    }
  }
  const deletes: RecordKey[] = [];
  const deleted = new KeyMap<true>();
  for (const r of known) {
    if (r.entity === 'payments' || produced.has(r) || deleted.has(r) || !isMappedRecord(r))
      continue;
    deleted.set(r, true);
    deletes.push({ entity: r.entity, id: r.id });
  }
  return { upserts, deletes };
}
