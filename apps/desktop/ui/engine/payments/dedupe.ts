import type { Payment } from '../model';

// Field names sorted, written as [name, value] pairs: two devices that wrote the same id with
// different contents agree on which one survives.
function canonicalText(p: Payment): string {
  const rec = p as unknown as Record<string, unknown>;
  const keys = Object.keys(rec)
    .filter((k) => rec[k] !== undefined)
    .sort();
  return JSON.stringify(keys.map((k) => [k, rec[k]]));
}

const byText = (a: string, b: string): number => (a < b ? -1 : a > b ? 1 : 0);

/** One record per id (the smallest canonical form wins), ordered by `paid_on`, then `id`. */
export function dedupePayments(payments: readonly Payment[]): Payment[] {
  const chosen = new Map<string, { p: Payment; text: string }>();
  for (const p of payments) {
    const text = canonicalText(p);
    const seen = chosen.get(p.id);
    if (!seen || text < seen.text) chosen.set(p.id, { p, text });
  }
  return [...chosen.values()]
    .map((c) => c.p)
    .sort((a, b) => byText(a.paid_on, b.paid_on) || byText(a.id, b.id));
}
