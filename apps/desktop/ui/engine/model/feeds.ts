import { toRecords } from './write';
import type { AppData, Portfolio, StoredRecord } from './types';

/**
 * The entities whose records each field of the portfolio feeds. The records of an entity are
 * a function of these fields alone (ids made unique, owners and generated payments included),
 * so an entity none of whose fields changed keeps its records.
 */
export const FEEDS: Readonly<Record<keyof Portfolio, readonly string[]>> = {
  owners: ['owners'],
  cards: ['sources', 'card_terms', 'statements', 'obligations', 'balance_snapshots', 'rates'],
  overdrafts: [
    'sources',
    'overdraft_terms',
    'overdraft_charges',
    'overdraft_periods',
    'balance_snapshots',
    'rates',
  ],
  loans: ['obligations', 'rates', 'balance_snapshots', 'payments'],
  obligations: ['obligations'],
  personal_debts: ['obligations', 'payments'],
  payments: ['payments'],
  fx_rates: ['fx_rates'],
  custom_holidays: ['holidays'],
};

const LABELS = 'labels';
const FIELDS = Object.keys(FEEDS) as (keyof Portfolio)[];

/**
 * The entities whose records may differ between two states of the data, found from which of
 * its parts are new objects; null when a part this map does not know changed (then any may).
 */
export function changedEntities(before: AppData, after: AppData): Set<string> | null {
  const changed = new Set<string>();
  if (before.labels !== after.labels) changed.add(LABELS);
  const b = before.portfolio;
  const a = after.portfolio;
  if (a === b) return changed;
  for (const key of Object.keys(a))
    if (!(key in FEEDS) && a[key as keyof Portfolio] !== b[key as keyof Portfolio]) return null;
  for (const key of Object.keys(b)) if (!(key in FEEDS) && !(key in a)) return null;
  for (const field of FIELDS)
    if (a[field] !== b[field]) for (const e of FEEDS[field]) changed.add(e);
  return changed;
}

/** Every record of the given entities, as `toRecords` gives them, built from only their fields. */
export function entityRecords(data: AppData, entities: ReadonlySet<string>): StoredRecord[] {
  const portfolio: Record<string, unknown> = {};
  for (const field of FIELDS) {
    if (FEEDS[field].some((e) => entities.has(e)) && data.portfolio[field] !== undefined)
      portfolio[field] = data.portfolio[field];
  }
  const labels = entities.has(LABELS) ? data.labels : {};
  return toRecords({ portfolio: portfolio as Portfolio, labels }).filter((r) =>
    entities.has(r.entity),
  );
}
