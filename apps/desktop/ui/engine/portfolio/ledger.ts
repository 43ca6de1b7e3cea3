// Payments looked up by target. Settling a target reads only the records that share an id with
// one of its own, so handing it that small subset gives the same answer as the whole list, and
// five years of payments are not de-duplicated again for every period of every card.
import type { Payment } from '../model';
import { settleTarget, type Settlement } from '../payments';

export interface Ledger {
  all: readonly Payment[];
  /** The payments of these targets and every record sharing an id with one of them, in list order. */
  subset(targets: Iterable<string>): Payment[];
  /** Settled once per target and amount; the answer is shared, so read it only. */
  settle(targetId: string, due: number | null): Settlement;
}

function group(payments: readonly Payment[], key: (p: Payment) => string): Map<string, number[]> {
  const map = new Map<string, number[]>();
  payments.forEach((p, i) => {
    const k = key(p);
    const list = map.get(k);
    if (list) list.push(i);
    else map.set(k, [i]);
  });
  return map;
}

const NONE: readonly number[] = [];

export function ledger(payments: readonly Payment[]): Ledger {
  const byTarget = group(payments, (p) => p.target_id);
  const byId = group(payments, (p) => p.id);

  // Most targets have a few records, none sharing an id with another: those need no merging.
  const own = (target: string): readonly number[] | null => {
    const list = byTarget.get(target) ?? NONE;
    for (const i of list) if ((byId.get(payments[i].id) as number[]).length > 1) return null;
    return list;
  };

  const subset = (targets: Iterable<string>): Payment[] => {
    const list = [...targets];
    if (list.length === 1) {
      const alone = own(list[0]);
      if (alone) return alone.map((i) => payments[i]);
    }
    const picked = new Set<number>();
    for (const t of list) {
      for (const i of byTarget.get(t) ?? NONE) {
        for (const j of byId.get(payments[i].id) ?? NONE) picked.add(j);
      }
    }
    return [...picked].sort((a, b) => a - b).map((i) => payments[i]);
  };

  const settled = new Map<string, Settlement>();
  const settle = (targetId: string, due: number | null): Settlement => {
    const key = `${targetId}|${due === null ? '' : String(due)}`;
    let s = settled.get(key);
    if (!s) {
      s = settleTarget(subset([targetId]), { target_id: targetId, due });
      settled.set(key, s);
    }
    return s;
  };

  return { all: payments, subset, settle };
}
