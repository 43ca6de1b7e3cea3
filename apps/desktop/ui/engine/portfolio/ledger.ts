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

const NONE: readonly number[] = [];

export function ledger(payments: readonly Payment[]): Ledger {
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

  const subset = (targets: Iterable<string>): Payment[] => {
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
    return order.sort((a, b) => a - b).map((i) => payments[i]);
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
