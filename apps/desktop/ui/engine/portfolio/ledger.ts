// Payments looked up by target. Settling a target reads only the records that share an id with
// one of its own, so handing it that small subset gives the same answer as the whole list, and
// five years of payments are not de-duplicated again for every period of every card.
import type { Payment } from '../model';
import { settleTarget, type Settlement } from '../payments';

export interface Ledger {
  all: readonly Payment[];
  /** The payments of these targets and every record sharing an id with one of them, in list order. */
  subset(targets: Iterable<string>): Payment[];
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

export function ledger(payments: readonly Payment[]): Ledger {
  const byTarget = group(payments, (p) => p.target_id);
  const byId = group(payments, (p) => p.id);
  const subset = (targets: Iterable<string>): Payment[] => {
    const picked = new Set<number>();
    for (const t of targets) {
      for (const i of byTarget.get(t) ?? []) {
        for (const j of byId.get(payments[i].id) ?? []) picked.add(j);
      }
    }
    return [...picked].sort((a, b) => a - b).map((i) => payments[i]);
  };
  return {
    all: payments,
    subset,
    settle: (targetId, due) => settleTarget(subset([targetId]), { target_id: targetId, due }),
  };
}
