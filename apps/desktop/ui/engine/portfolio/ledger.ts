// Payments looked up by target. Settling a target reads only the records that share an id with
// one of its own, so handing it that small subset gives the same answer as the whole list, and
// five years of payments are not de-duplicated again for every period of every card.
//
// A target's records come back as the same array for as long as they are the same records, in
// this ledger and in the next one (a payment added elsewhere leaves them alone), so answers
// worked out from them can be kept by that array's identity.
import type { Payment } from '../model';
import { settleTarget, type Settlement } from '../payments';
import { sameItems } from './memo';

export interface Ledger {
  all: readonly Payment[];
  /** The records of the target and every record sharing an id with them, in list order. */
  of(targetId: string): readonly Payment[];
  /** The payments of these targets and every record sharing an id with one of them, in list order. */
  subset(targets: Iterable<string>): Payment[];
  /** Settled once per target and amount; the answer is shared, so read it only. */
  settle(targetId: string, due: number | null): Settlement;
}

const NONE: readonly number[] = [];

// The latest records of each target, whichever ledger read them last.
const TARGET_LIMIT = 100_000;
let interned = new Map<string, readonly Payment[]>();
const settlements = new WeakMap<readonly Payment[], Map<string, Settlement>>();

function build(payments: readonly Payment[]): Ledger {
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
          picked.push(...same);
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
      const fresh = indices([targetId]).map((i) => payments[i]);
      const before = interned.get(targetId);
      list = before && sameItems(before, fresh) ? before : fresh;
      if (list !== before) {
        if (interned.size >= TARGET_LIMIT) interned = new Map();
        interned.set(targetId, list);
      }
      own.set(targetId, list);
    }
    return list;
  };

  const settle = (targetId: string, due: number | null): Settlement => {
    const list = of(targetId);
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

  return { all: payments, of, subset, settle };
}

// One ledger per payment list; the copy catches a list changed in place.
const ledgers = new WeakMap<readonly Payment[], { copy: readonly Payment[]; book: Ledger }>();

export function ledger(payments: readonly Payment[]): Ledger {
  const known = ledgers.get(payments);
  if (known && sameItems(known.copy, payments)) return known.book;
  const book = build(payments);
  ledgers.set(payments, { copy: [...payments], book });
  return book;
}
