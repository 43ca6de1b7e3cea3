// What the screen models look up over one portfolio: its records by id, names and owners, and
// through the day's portfolio scan the month views, card items and settled payments, so that
// lists of thousands of rows neither search the portfolio for every row nor compute twice.
import type {
  AppData,
  CardAccount,
  CardEntry,
  Label,
  Loan,
  Obligation,
  OverdraftEntry,
  Payment,
  PersonalDebtEntry,
  Portfolio,
} from '../model';
import type { CardPeriodItem, OpenCredit } from '../cards';
import type { MonthView } from '../portfolio';
import { scanMonthView } from '../portfolio/month';
import { targetOfRef } from '../portfolio/ledger';
import { cached } from '../portfolio/memo';
import { scanPortfolio, type Scan } from '../portfolio/scan';
import type { CalcContext } from '../rules';
import { DEFAULT_OWNER } from '../state';

export interface Lookup {
  data: AppData;
  /** The context with the portfolio's own closed days. */
  ctx: CalcContext;
  portfolio: Portfolio;
  labels: Record<string, Label>;
  payments: readonly Payment[];
  /** The day's scan of the portfolio, shared by every model. */
  scan: Scan;
  cards: ReadonlyMap<string, CardEntry>;
  loans: ReadonlyMap<string, Loan>;
  obligations: ReadonlyMap<string, Obligation>;
  overdrafts: ReadonlyMap<string, OverdraftEntry>;
  debts: ReadonlyMap<string, PersonalDebtEntry>;
  /** The card account as the engine reads it. */
  effective(id: string): CardAccount | undefined;
  /** Label name, else the record's own name or counterparty, else the id. */
  name(id: string): string;
  ownerId(id: string): string;
  ownerName(id: string): string;
  /** The month view of a month. */
  monthView(month: string): MonthView;
  /** Open overpayment credits of a card. */
  credits(id: string): OpenCredit[];
  /** The period item of a card. */
  period(id: string, month: string): CardPeriodItem | undefined;
  /** Whether an item is paid, as `isItemPaid`, reading only the payments of its target. */
  isPaid(item: {
    item_ref?: string | null;
    amount: number | null;
    remaining?: number | null;
  }): boolean;
  /** The payments a card's debt and limit use read: its statements' and recent periods'. */
  cardPayments(id: string): readonly Payment[];
  /** The payments of these targets and every record sharing an id with one of them. */
  paymentsOf(targets: Iterable<string>): Payment[];
  /**
   * What a screen model makes of one record, kept while the record, its payments, its own label
   * and the owners are the same: `make` may read only those. Read the answer only.
   */
  perRecord<T>(record: object, id: string, kind: string, make: () => T): T;
}

/** The records of a portfolio by id (the first of a repeated id). */
interface Records {
  cards: Map<string, CardEntry>;
  loans: Map<string, Loan>;
  obligations: Map<string, Obligation>;
  overdrafts: Map<string, OverdraftEntry>;
  debts: Map<string, PersonalDebtEntry>;
}

function byId<T>(list: readonly T[] | undefined, id: (t: T) => string): Map<string, T> {
  const m = new Map<string, T>();
  for (const t of list ?? []) if (!m.has(id(t))) m.set(id(t), t);
  return m;
}

function recordsOf(p: Portfolio): Records {
  return {
    cards: byId(p.cards, (c) => c.account.source_id),
    loans: byId(p.loans, (l) => l.id),
    obligations: byId(p.obligations, (o) => o.id),
    overdrafts: byId(p.overdrafts, (o) => o.account.source_id),
    debts: byId(p.personal_debts, (d) => d.debt.id),
  };
}

const NO_LABELS: Record<string, Label> = {};
const NO_OWNERS: readonly object[] = [];

// Labels and owner lists by number, to name what a kept answer was made with.
let numbered = 0;
const numbers = new WeakMap<object, number>();
const numberOf = (o: object): number => cached(numbers, o, () => ++numbered);
const lookups = new WeakMap<Scan, WeakMap<Record<string, Label>, Lookup>>();

/** The lookup of the data for the day: one per portfolio scan and labels. */
export function makeLookup(data: AppData, calc: CalcContext): Lookup {
  const scan = scanPortfolio(data.portfolio, calc);
  const labels = data.labels ?? NO_LABELS;
  const byLabels = cached(lookups, scan, () => new WeakMap<Record<string, Label>, Lookup>());
  return cached(byLabels, labels, () => buildLookup(data, scan, labels));
}

function buildLookup(data: AppData, scan: Scan, labels: Record<string, Label>): Lookup {
  const p = scan.portfolio;
  const { ctx, ledger } = scan;
  const records = scan.remember('records', () => recordsOf(p));
  const { cards, loans, obligations, overdrafts, debts } = records;
  const firstOwner = p.owners?.[0]?.id;
  const ownerNames = new Map(
    (p.owners?.length ? p.owners : [DEFAULT_OWNER]).map((o) => [o.id, o.name]),
  );
  const ownerMemo = new Map<string, string>();
  // What a kept row was made with besides its record.
  const madeWith = `|${numberOf(p.owners ?? NO_OWNERS)}`;
  const allLabels = numberOf(labels);
  const inputs = [p];

  const cardOwner = (id: string): string | undefined => {
    const seen = new Set<string>();
    let card = cards.get(id);
    while (card) {
      seen.add(card.account.source_id);
      if (card.owner_id) return card.owner_id;
      const parent = card.account.parent_card_id;
      if (!parent || seen.has(parent) || !cards.has(parent)) break;
      card = cards.get(parent);
    }
    return firstOwner;
  };

  const ownerOfRecord = (id: string): string | undefined => {
    if (cards.has(id)) return cardOwner(id);
    const entry = overdrafts.get(id) ?? loans.get(id) ?? debts.get(id);
    if (entry) return entry.owner_id || firstOwner;
    const ob = obligations.get(id);
    if (!ob) return undefined;
    if (ob.owner_id) return ob.owner_id;
    if (ob.source_id && cards.has(ob.source_id)) return cardOwner(ob.source_id);
    return firstOwner;
  };

  const ownerId = (id: string): string => {
    let o = ownerMemo.get(id);
    if (o === undefined) {
      o = ownerOfRecord(id) ?? DEFAULT_OWNER.id;
      ownerMemo.set(id, o);
    }
    return o;
  };
  const scanned = (id: string) => {
    const entry = cards.get(id);
    return entry ? scan.card(entry) : undefined;
  };

  return {
    data,
    ctx,
    portfolio: p,
    labels,
    payments: ledger.all,
    scan,
    ...records,
    effective: (id) => scanned(id)?.account,
    name(id) {
      return (
        labels[id]?.name || obligations.get(id)?.name || debts.get(id)?.debt.counterparty || id
      );
    },
    ownerId,
    ownerName: (id) => ownerNames.get(ownerId(id)) ?? '',
    monthView: (month) => scanMonthView(scan, month),
    credits: (id) => scanned(id)?.credits ?? [],
    period: (id, month) => scanned(id)?.period(month),
    isPaid(item) {
      if (item.remaining === 0) return true;
      // Something still due was settled against the same payments: not paid.
      if (item.remaining != null && item.remaining > 0) return false;
      if (!item.item_ref) return false;
      const target = targetOfRef(item.item_ref);
      if (target === null) return false;
      return ledger.settle(target, item.amount).paid;
    },
    paymentsOf: (targets) => ledger.subset(targets),
    cardPayments: (id) => scanned(id)?.payments ?? [],
    perRecord(record, id, kind, make) {
      const label: unknown = labels[id];
      const own =
        label === undefined ? 0 : typeof label === 'object' && label ? numberOf(label) : -1;
      // A label that is not an object cannot be told apart: the whole labels name the row then.
      const key = own >= 0 ? `${kind}|${own}${madeWith}` : `${kind}|all${allLabels}${madeWith}`;
      return scan.keep(record, key, inputs, make);
    },
  };
}
