// Payments looked up by target. Settling a target reads only the records that share an id with
// one of its own, so handing it that small subset gives the same answer as the whole list, and
// five years of payments are not de-duplicated again for every period of every card.
//
// A target's records come back as the same array for as long as they are the same records, in
// this ledger and in the next one (a payment added elsewhere leaves them alone), so answers
// worked out from them can be kept by that array's identity.
import { itemId, parseItemRef, type Payment } from '../model';
import { settleTarget, type Settlement } from '../payments';
import { sameItems } from './memo';

const REF_LIMIT = 100_000;
let refTargets = new Map<string, string | null>();

/** The payment target of an item reference; null for one that is not valid. */
export function targetOfRef(ref: string): string | null {
  let id = refTargets.get(ref);
  if (id === undefined) {
    try {
      id = itemId(parseItemRef(ref));
    } catch {
      id = null;
    }
    if (refTargets.size >= REF_LIMIT) refTargets = new Map();
    refTargets.set(ref, id);
  }
  return id;
}

export interface Ledger {
  all: readonly Payment[];
  /** The records of the target and every record sharing an id with them, in list order. */
  of(targetId: string): readonly Payment[];
  /** The payments of these targets and every record sharing an id with one of them, in list order. */
  subset(targets: Iterable<string>): Payment[];
  /** Settled once per target and amount; the answer is shared, so read it only. */
  settle(targetId: string, due: number | null): Settlement;
  /**
   * The targets whose records differ from those in `before`: null when this ledger was not grown
   * from it (then any target may differ).
   */
  changedSince(before: Ledger): ReadonlySet<string> | null;
}

const NONE: readonly number[] = [];
const NO_TARGETS: ReadonlySet<string> = new Set();

// The latest records of each target, whichever ledger read them last.
const TARGET_LIMIT = 100_000;
let interned = new Map<string, readonly Payment[]>();
const settlements = new WeakMap<readonly Payment[], Map<string, Settlement>>();

interface Book extends Ledger {
  /** Whether some record carries the id. */
  hasId(id: string): boolean;
  /** How many ledgers this one is grown from. */
  depth: number;
  /** How many records it was made for (the list itself could be changed in place later). */
  count: number;
  /** The ledger this one was grown from, and the records added to it. */
  parent: Book | null;
  added: readonly Payment[];
}

function build(payments: readonly Payment[]): Book {
  const byTarget = new Map<string, number[]>();
  // Ids are almost always unique: only the shared ones get a list of their records.
  const seen = new Set<string>();
  const shared = new Map<string, number[]>();
  payments.forEach((p, i) => {
    const list = byTarget.get(p.target_id);
    if (list) list.push(i);
    else byTarget.set(p.target_id, [i]);
    if (seen.has(p.id)) shared.set(p.id, []);
    else seen.add(p.id);
  });
  if (shared.size > 0) payments.forEach((p, i) => shared.get(p.id)?.push(i));

  const indices = (targets: Iterable<string>): number[] => {
    const picked: number[] = [];
    let merged = false;
    for (const t of new Set(targets)) {
      for (const i of byTarget.get(t) ?? NONE) {
        const same = shared.get(payments[i].id);
        if (same) {
          for (const j of same) picked.push(j);
          merged = true;
        } else picked.push(i);
      }
    }
    // Each record has one target, so only shared ids can bring one in twice.
    const order = merged ? [...new Set(picked)] : picked;
    return order.sort((a, b) => a - b);
  };
  const subset = (targets: Iterable<string>): Payment[] => indices(targets).map((i) => payments[i]);
  const own = new Map<string, readonly Payment[]>();
  const of = (targetId: string): readonly Payment[] => {
    let list = own.get(targetId);
    if (!list) {
      // Without shared ids a target's records are its own, already in list order.
      const fresh =
        shared.size === 0
          ? (byTarget.get(targetId) ?? NONE).map((i) => payments[i])
          : subset([targetId]);
      list = intern(targetId, fresh);
      own.set(targetId, list);
    }
    return list;
  };
  return finish({
    all: payments,
    of,
    subset,
    hasId: (id) => seen.has(id),
    depth: 0,
    count: payments.length,
    parent: null,
    added: [],
  });
}

/** The latest records of the target: the array known before when they are the same. */
function intern(targetId: string, fresh: readonly Payment[]): readonly Payment[] {
  const before = interned.get(targetId);
  if (before && sameItems(before, fresh)) return before;
  if (interned.size >= TARGET_LIMIT) interned = new Map();
  interned.set(targetId, fresh);
  return fresh;
}

function finish(book: Omit<Book, 'settle' | 'changedSince'>): Book {
  const settle = (targetId: string, due: number | null): Settlement => {
    const list = book.of(targetId);
    let byDue = settlements.get(list);
    if (!byDue) {
      byDue = new Map();
      settlements.set(list, byDue);
    }
    const key = `${targetId}|${due === null ? '' : String(due)}`;
    let s = byDue.get(key);
    if (!s) {
      s = settleTarget(list, { target_id: targetId, due });
      byDue.set(key, s);
    }
    return s;
  };
  const changedSince = (before: Ledger): ReadonlySet<string> | null => {
    const changed = new Set<string>();
    for (let b: Book | null = whole; b; b = b.parent) {
      if (b === before) return changed.size ? changed : NO_TARGETS;
      for (const p of b.added) changed.add(p.target_id);
    }
    return null;
  };
  const whole: Book = { ...book, settle, changedSince };
  return whole;
}

/**
 * The ledger of `payments`, which are those of `base` and then `added`, none sharing an id with
 * an earlier one: only the targets of the added records are read again, and only when asked.
 * Every other target is read from the ledger the chain was first built for.
 */
function grow(base: Book, payments: readonly Payment[], added: readonly Payment[]): Book {
  let root = base;
  while (root.parent) root = root.parent;
  const since = root.count;
  // Everything added since the root, in list order: an added id is never an earlier one.
  const later = payments.slice(since);
  const touched = new Set(later.map((p) => p.target_id));
  const ids = new Set(added.map((p) => p.id));
  const own = new Map<string, readonly Payment[]>();
  const of = (targetId: string): readonly Payment[] => {
    if (!touched.has(targetId)) return root.of(targetId);
    let list = own.get(targetId);
    if (!list) {
      const fresh = later.filter((p) => p.target_id === targetId);
      list = intern(targetId, [...root.of(targetId), ...fresh]);
      own.set(targetId, list);
    }
    return list;
  };
  const subset = (targets: Iterable<string>): Payment[] => {
    const wanted = new Set(targets);
    const out = root.subset(wanted);
    for (const p of later) if (wanted.has(p.target_id)) out.push(p);
    return out;
  };
  return finish({
    all: payments,
    of,
    subset,
    hasId: (id) => ids.has(id) || base.hasId(id),
    depth: base.depth + 1,
    count: payments.length,
    parent: base,
    added,
  });
}

// One ledger per payment list; the copy catches a list changed in place. A list that only
// grew from one of the latest (a payment recorded) is worked out from it.
const ledgers = new WeakMap<readonly Payment[], { copy: readonly Payment[]; book: Book }>();
const RECENT_KEPT = 4;
let recent: { copy: readonly Payment[]; book: Book }[] = [];
const GROWN_LIMIT = 64;

function grownFrom(payments: readonly Payment[]): Book | null {
  for (const { copy: before, book } of recent) {
    if (book.depth >= GROWN_LIMIT || payments.length <= before.length) continue;
    let prefix = true;
    for (let i = 0; i < before.length && prefix; i++) prefix = payments[i] === before[i];
    if (!prefix) continue;
    const added = payments.slice(before.length);
    const ids = new Set<string>();
    for (const p of added) {
      if (ids.has(p.id) || book.hasId(p.id)) return null;
      ids.add(p.id);
    }
    return grow(book, payments, added);
  }
  return null;
}

export function ledger(payments: readonly Payment[]): Ledger {
  let known = ledgers.get(payments);
  if (!known || !sameItems(known.copy, payments)) {
    known = { copy: [...payments], book: grownFrom(payments) ?? build(payments) };
    ledgers.set(payments, known);
  }
  if (recent[0] !== known)
    recent = [known, ...recent.filter((r) => r !== known)].slice(0, RECENT_KEPT);
  return known.book;
}
