// How a pulled row is judged before it may touch the local data: it must open, read, and
// belong to the unit it came from.
import { fromRecords, type JsonObject, type StoredRecord } from '../engine';
import { openRecord, type Acilan } from './records';

/** A row kept aside with its place: not merged, not fetched again until a newer one comes. */
export interface Ayrilan {
  surum: number;
  /** "okunamadi": it does not decrypt or does not read; "baska_birim": it names another unit. */
  neden: 'okunamadi' | 'baska_birim';
}

export interface Satir {
  varlik: string;
  id: string;
  sifreli: string;
  silindi: boolean;
  surum: number;
}

const isObject = (v: unknown): v is JsonObject =>
  v !== null && typeof v === 'object' && !Array.isArray(v);

/**
 * The row's data and revision, or null when it does not open. A deletion written by earlier
 * versions carries no ciphertext ("-", revision 0); a live row must hold an object.
 */
export async function openRow(anahtar: string, birim: string, row: Satir): Promise<Acilan | null> {
  if (row.silindi && row.sifreli === '-') return { data: null, revizyon: 0 };
  try {
    const opened = await openRecord(anahtar, birim, row.varlik, row.id, row.sifreli);
    if (row.silindi ? opened.data !== null : !isObject(opened.data)) return null;
    return opened;
  } catch {
    return null;
  }
}

const text = (v: unknown): string | null => (typeof v === 'string' && v !== '' ? v : null);
const head = (id: string) => id.split('|')[0];

/** The places (entity|id) of the records this one hangs off, which must be in its unit too. */
function parents(r: StoredRecord): string[] {
  switch (r.entity) {
    case 'labels':
      return [`sources|${r.id}`, `obligations|${r.id}`];
    case 'obligations': {
      // Without an owner of its own an obligation belongs to the card it is paid from.
      const source = text(r.data.owner_id) ? null : text(r.data.source_id);
      return source ? [`sources|${source}`] : [];
    }
    case 'card_terms':
    case 'statements':
    case 'overdraft_terms':
      return [`sources|${text(r.data.source_id) ?? head(r.id)}`];
    case 'rates':
    case 'balance_snapshots': {
      const target = text(r.data.target_id) ?? head(r.id);
      return [`sources|${target}`, `obligations|${target}`];
    }
    case 'overdraft_charges':
    case 'overdraft_periods':
      return [`sources|${head(r.id)}`];
    case 'sources': {
      const parent = text(r.data.parent_card_id);
      return parent ? [`sources|${parent}`] : [];
    }
    default:
      return [];
  }
}

/**
 * Whether a record pulled from `birim` belongs there: it names no other owner, and neither it
 * nor a record it hangs off is held locally under another unit (`where`: entity|id → key).
 */
export function belongsTo(
  r: StoredRecord,
  birim: string,
  where: ReadonlyMap<string, string>,
): boolean {
  const named =
    r.entity === 'owners'
      ? r.id
      : r.entity === 'sources' || r.entity === 'obligations'
        ? text(r.data.owner_id)
        : null;
  if (named !== null && named !== birim) return false;
  const elsewhere = (place: string) => {
    const key = where.get(place);
    return key !== undefined && !key.startsWith(`${birim}|`);
  };
  return !elsewhere(`${r.entity}|${r.id}`) && !parents(r).some(elsewhere);
}

/** Whether the record reads, together with the local record it hangs off when there is one. */
export function readable(r: StoredRecord, parent: StoredRecord | undefined): boolean {
  try {
    fromRecords(parent ? [parent, r] : [r]);
    return true;
  } catch {
    return false;
  }
}

/** The first record the pulled one hangs off that is held locally in its unit. */
export function parentIn(
  r: StoredRecord,
  birim: string,
  local: ReadonlyMap<string, StoredRecord>,
): StoredRecord | undefined {
  for (const place of parents(r)) {
    const found = local.get(`${birim}|${place}`);
    if (found) return found;
  }
  return undefined;
}
