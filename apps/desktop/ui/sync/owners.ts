// Owners are the units of sharing: their ids must be UUIDs, and every record belongs to the
// unit of the owner of the debt it describes.
import {
  addMonths,
  calendarRows,
  monthOf,
  ownerOf,
  toRecords,
  type AppData,
  type CalcContext,
  type Label,
  type Portfolio,
  type StoredRecord,
} from '../engine';
import { targetOfRef } from '../engine/portfolio';

export const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/i;
export const DEFAULT_NAME = 'Kişisel';
// The implicit owner of data that names none.
const IMPLICIT_OWNER = 'kisisel';

const rewrite = <T extends { owner_id?: string }>(
  list: T[] | undefined,
  ids: Map<string, string>,
) =>
  list?.map((e) =>
    e.owner_id && ids.has(e.owner_id) ? { ...e, owner_id: ids.get(e.owner_id) } : e,
  );

function withOwnerIds(data: AppData, ids: Map<string, string>, p: Portfolio): AppData {
  const labels: Record<string, Label> = {};
  for (const [id, label] of Object.entries(data.labels ?? {})) {
    labels[id] =
      label.unit_id && ids.has(label.unit_id)
        ? { ...label, unit_id: ids.get(label.unit_id) }
        : label;
  }
  return {
    portfolio: {
      ...p,
      cards: rewrite(p.cards, ids),
      overdrafts: rewrite(p.overdrafts, ids),
      loans: rewrite(p.loans, ids),
      obligations: rewrite(p.obligations, ids),
      personal_debts: rewrite(p.personal_debts, ids),
    },
    labels,
  };
}

/** Every owner gets a UUID (references rewritten); without owners one is made when `create`. */
export function ensureOwnerIds(
  data: AppData,
  newId: () => string,
  name = DEFAULT_NAME,
  create = true,
): AppData {
  const owners = data.portfolio.owners ?? [];
  const ids = new Map<string, string>();
  if (owners.length === 0) {
    if (!create) return data;
    const id = newId();
    ids.set(IMPLICIT_OWNER, id);
    return withOwnerIds(data, ids, { ...data.portfolio, owners: [{ id, name, color: null }] });
  }
  for (const o of owners) if (!UUID.test(o.id)) ids.set(o.id, newId());
  if (ids.size === 0) return data;
  const p = {
    ...data.portfolio,
    owners: owners.map((o) => (ids.has(o.id) ? { ...o, id: ids.get(o.id)! } : o)),
  };
  return withOwnerIds(data, ids, p);
}

/** The owners named in `ids` take their new ids, with every reference to them. */
export function reassignOwners(data: AppData, ids: Map<string, string>): AppData {
  const owners = data.portfolio.owners ?? [];
  if (!owners.some((o) => ids.has(o.id))) return data;
  const p = {
    ...data.portfolio,
    owners: owners.map((o) => (ids.has(o.id) ? { ...o, id: ids.get(o.id)! } : o)),
  };
  return withOwnerIds(data, ids, p);
}

const head = (id: string) => {
  const bar = id.indexOf('|');
  return bar < 0 ? id : id.slice(0, bar);
};
const text = (v: unknown): string | null => (typeof v === 'string' ? v : null);

function debtOf(r: StoredRecord): string | null {
  switch (r.entity) {
    case 'sources':
    case 'obligations':
    case 'labels':
      return r.id;
    case 'card_terms':
    case 'statements':
    case 'overdraft_terms':
      return text(r.data.source_id) ?? head(r.id);
    case 'rates':
    case 'balance_snapshots':
      return text(r.data.target_id) ?? head(r.id);
    case 'overdraft_charges':
    case 'overdraft_periods':
      return head(r.id);
    default:
      return null;
  }
}

// Payment target → the debt whose calendar row it pays, over the months around every payment.
function paymentDebts(
  data: AppData,
  ctx: CalcContext,
  records: readonly StoredRecord[],
): Map<string, string> {
  const months = new Set<string>();
  for (const r of records) {
    const paid = r.entity === 'payments' ? text(r.data.paid_on) : null;
    if (!paid) continue;
    const m = monthOf(paid);
    for (let k = -3; k <= 2; k++) months.add(addMonths(m, k));
  }
  const debts = new Map<string, string>();
  for (const month of months) {
    for (const row of calendarRows(data, ctx, month)) {
      // A paid row no longer offers its item reference; its key still is that reference.
      const target = targetOfRef(row.key);
      if (target && !debts.has(target)) debts.set(target, row.ref);
    }
  }
  return debts;
}

/**
 * The records of the data grouped by owner id (a group for every stored owner). A record whose
 * owner cannot be told goes to `defaultOwner` and its "entity|id" into `unresolved`.
 */
export function recordsByOwner(
  data: AppData,
  ctx: CalcContext,
  defaultOwner: string,
  unresolved: Set<string> = new Set(),
): Map<string, StoredRecord[]> {
  const groups = new Map<string, StoredRecord[]>();
  for (const o of data.portfolio.owners ?? []) groups.set(o.id, []);
  const put = (owner: string, r: StoredRecord) => {
    let g = groups.get(owner);
    if (!g) groups.set(owner, (g = []));
    g.push(r);
  };
  const records = toRecords(data);
  const bare: Portfolio = { ...data.portfolio, owners: [] };
  let payments: Map<string, string> | null = null;
  for (const r of records) {
    if (r.entity === 'owners') {
      put(r.id, r);
      continue;
    }
    let debt: string | null;
    if (r.entity === 'payments') {
      payments ??= paymentDebts(data, ctx, records);
      debt = payments.get(String(r.data.target_id)) ?? null;
    } else {
      debt = debtOf(r);
    }
    const owner = debt === null ? undefined : ownerOf(bare, debt);
    if (owner) {
      put(owner, r);
    } else {
      unresolved.add(`${r.entity}|${r.id}`);
      put(defaultOwner, r);
    }
  }
  return groups;
}
