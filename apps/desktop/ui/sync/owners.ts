// Owners are the units of sharing: their ids must be UUIDs, and every record belongs to the
// unit of the owner of the debt it describes.
import {
  addMonths,
  chargeDatesBetween,
  isDateText,
  itemId,
  knownItemRef,
  parseItemRef,
  monthOf,
  statementTarget,
  stepDate,
  type AppData,
  type CalcContext,
  type CardEntry,
  type Label,
  type Obligation,
  type Portfolio,
  type StoredRecord,
} from '../engine';
import { sharedRecords } from './order';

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

// How far from a payment's date the item it pays may lie, for items without a finite schedule.
const MONTHS_BACK = 120;
const MONTHS_AHEAD = 60;
// An open schedule (no count) is followed this far: a lifetime of monthly items.
const OPEN_COUNT = 1_200;

type Found =
  | { kind: 'card'; entry: CardEntry }
  | { kind: 'obligation'; entry: Obligation }
  | { kind: 'other'; entry: { owner_id?: string } };

/** Who owns what in one data value: every answer from indexes built once, in linear time. */
export interface OwnerIndex {
  /** The owner named on the debt itself (or on its card); undefined when none is. */
  debtOwner(id: string): string | undefined;
  /** The debt a payment pays, from its target id whatever its date; null when it is gone. */
  paidDebt(targetId: string): string | null;
  /** The owner of a stored record; undefined when it cannot be told. */
  recordOwner(r: StoredRecord): string | undefined;
}

export function ownerIndex(data: AppData, ctx: CalcContext): OwnerIndex {
  const p = data.portfolio;
  const debts = new Map<string, Found>();
  const add = (id: string, f: Found) => {
    if (!debts.has(id)) debts.set(id, f);
  };
  for (const c of p.cards ?? []) add(c.account.source_id, { kind: 'card', entry: c });
  for (const o of p.overdrafts ?? []) add(o.account.source_id, { kind: 'other', entry: o });
  for (const l of p.loans ?? []) add(l.id, { kind: 'other', entry: l });
  for (const o of p.obligations ?? []) add(o.id, { kind: 'obligation', entry: o });
  for (const d of p.personal_debts ?? []) add(d.debt.id, { kind: 'other', entry: d });

  const cardOwner = (id: string, seen = new Set<string>()): string | undefined => {
    seen.add(id);
    const f = debts.get(id);
    if (f?.kind !== 'card') return undefined;
    if (f.entry.owner_id) return f.entry.owner_id;
    const parent = f.entry.account.parent_card_id;
    return parent && !seen.has(parent) ? cardOwner(parent, seen) : undefined;
  };
  const debtOwner = (id: string): string | undefined => {
    const f = debts.get(id);
    if (!f) return undefined;
    if (f.kind === 'card') return cardOwner(id);
    if (f.entry.owner_id) return f.entry.owner_id;
    const source = f.kind === 'obligation' ? f.entry.source_id : null;
    return source && debts.get(source)?.kind === 'card' ? cardOwner(source) : undefined;
  };

  // Targets are enumerated only when a payment asks: first the finite schedules, then the
  // dated items of every card, bill and account over the span of the payments' dates.
  const targets = new Map<string, string>();
  const put = (target: string, debt: string) => {
    if (!targets.has(target)) targets.set(target, debt);
  };
  const stages = [
    () => {
      const counted = (id: string, count: number) => {
        for (let n = 1; n <= Math.min(count, OPEN_COUNT); n++)
          put(itemId({ kind: 'installment', id, n }), id);
      };
      for (const l of p.loans ?? []) counted(l.id, l.count);
      for (const o of p.obligations ?? []) {
        if (o.kind !== 'recurring')
          counted(o.id, o.count ?? (o.kind === 'cheque' || o.kind === 'note' ? 1 : OPEN_COUNT));
      }
      for (const d of p.personal_debts ?? []) {
        put(d.debt.id, d.debt.id);
        counted(d.debt.id, d.debt.count ?? 0);
      }
      for (const c of p.cards ?? [])
        for (const s of c.account.statements ?? [])
          put(statementTarget(c.account, s), c.account.source_id);
      for (const o of p.overdrafts ?? []) {
        const id = o.account.source_id;
        for (const c of o.account.charges ?? [])
          put(itemId({ kind: 'overdraft', source_id: id, date: c.charge_date }), id);
        for (const q of o.periods ?? [])
          put(itemId({ kind: 'overdraft', source_id: id, date: q.charge_date }), id);
      }
    },
    () => {
      const dates = (p.payments ?? []).map((x) => x.paid_on).filter(isDateText);
      dates.push(ctx.today);
      const first = addMonths(monthOf(dates.reduce((a, b) => (a < b ? a : b))), -MONTHS_BACK);
      const last = addMonths(monthOf(dates.reduce((a, b) => (a > b ? a : b))), MONTHS_AHEAD);
      for (const c of p.cards ?? []) {
        const id = c.account.source_id;
        for (let m = first; m <= last; m = addMonths(m, 1))
          put(itemId({ kind: 'card', source_id: id, month: m }), id);
      }
      for (const o of p.obligations ?? []) {
        if (o.kind !== 'recurring' || !o.first_date) continue;
        const limit = Math.min(o.count ?? OPEN_COUNT, OPEN_COUNT);
        for (let k = 0; k < limit; k++) {
          const date = stepDate(o.first_date, o.frequency, k);
          if ((o.end_date && date > o.end_date) || monthOf(date) > last) break;
          put(itemId({ kind: 'recurring', id: o.id, date }), o.id);
        }
      }
      for (const o of p.overdrafts ?? []) {
        const id = o.account.source_id;
        try {
          for (const date of chargeDatesBetween(o.account.terms ?? [], `${first}-01`, `${last}-28`))
            put(itemId({ kind: 'overdraft', source_id: id, date }), id);
        } catch {
          // Terms that do not read give no dated items.
        }
      }
    },
  ];
  let stage = 0;
  const paidDebt = (target: string): string | null => {
    // An item paid on this device was named by its reference moments ago: no search.
    const ref = knownItemRef(target);
    if (ref !== undefined) {
      const key = parseItemRef(ref);
      const debt = 'source_id' in key ? key.source_id : key.id;
      if (debts.has(debt)) return debt;
    }
    for (;;) {
      const debt = targets.get(target);
      if (debt !== undefined) return debt;
      if (stage === stages.length) return null;
      stages[stage++]();
    }
  };

  return {
    debtOwner,
    paidDebt,
    recordOwner(r) {
      if (r.entity === 'owners') return r.id;
      const debt = r.entity === 'payments' ? paidDebt(String(r.data.target_id)) : debtOf(r);
      return debt === null ? undefined : debtOwner(debt);
    },
  };
}

/**
 * The records of the data grouped by owner id (a group for every stored owner). A record whose
 * owner cannot be told goes to `defaultOwner` and its "entity|id" into `unresolved`; so does a
 * record for which `settled` holds, without being looked at (a payment already filed stays).
 */
export function recordsByOwner(
  data: AppData,
  ctx: CalcContext,
  defaultOwner: string,
  unresolved: Set<string> = new Set(),
  settled: (place: string) => boolean = () => false,
): Map<string, StoredRecord[]> {
  const groups = new Map<string, StoredRecord[]>();
  for (const o of data.portfolio.owners ?? []) groups.set(o.id, []);
  const put = (owner: string, r: StoredRecord) => {
    let g = groups.get(owner);
    if (!g) groups.set(owner, (g = []));
    g.push(r);
  };
  const index = ownerIndex(data, ctx);
  for (const r of sharedRecords(data)) {
    const place = `${r.entity}|${r.id}`;
    const owner = settled(place) ? undefined : index.recordOwner(r);
    if (owner) {
      put(owner, r);
    } else {
      unresolved.add(place);
      put(defaultOwner, r);
    }
  }
  return groups;
}
