// Indexes over one portfolio, built once per model so that lists of thousands of rows do not
// search the portfolio for every row.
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
import { addMonths } from '../core';
import { effectiveCard, openCredits, statementTarget, type OpenCredit } from '../cards';
import { itemId, parseItemRef } from '../model';
import { settleTarget } from '../payments';
import { monthsProjection, monthView, type MonthView } from '../portfolio';
import { withPortfolioHolidays, type CalcContext } from '../rules';
import { DEFAULT_OWNER } from '../state';

export interface Lookup {
  data: AppData;
  /** The context with the portfolio's own closed days. */
  ctx: CalcContext;
  portfolio: Portfolio;
  labels: Record<string, Label>;
  payments: readonly Payment[];
  cards: Map<string, CardEntry>;
  loans: Map<string, Loan>;
  obligations: Map<string, Obligation>;
  overdrafts: Map<string, OverdraftEntry>;
  debts: Map<string, PersonalDebtEntry>;
  /** The card account as the engine reads it (memoised). */
  effective(id: string): CardAccount | undefined;
  /** Label name, else the record's own name or counterparty, else the id. */
  name(id: string): string;
  ownerId(id: string): string;
  ownerName(id: string): string;
  /** The month view of a month (memoised). */
  monthView(month: string): MonthView;
  /** Computes the month views of a range of months in one pass over the portfolio. */
  prefetch(first: string, last: string): void;
  /** Open overpayment credits of a card (memoised). */
  credits(id: string): OpenCredit[];
  /** Whether an item is paid, as `isItemPaid`, reading only the payments of its target. */
  isPaid(item: {
    item_ref?: string | null;
    amount: number | null;
    remaining?: number | null;
  }): boolean;
  /** The payments a card's debt and limit use read: its statements' and recent periods'. */
  cardPayments(id: string): Payment[];
  /** The payments that settle a card's period. */
  periodPayments(id: string, month: string): Payment[];
  /** The payments of these targets and every record sharing an id with one of them. */
  paymentsOf(targets: Iterable<string>): Payment[];
}

function byId<T>(list: readonly T[] | undefined, id: (t: T) => string): Map<string, T> {
  const m = new Map<string, T>();
  for (const t of list ?? []) if (!m.has(id(t))) m.set(id(t), t);
  return m;
}

export function makeLookup(data: AppData, calc: CalcContext): Lookup {
  const p = data.portfolio;
  const ctx = calc.custom_holidays ? calc : withPortfolioHolidays(calc, p);
  const views = new Map<string, MonthView>();
  const labels = data.labels ?? {};
  const cards = byId(p.cards, (c) => c.account.source_id);
  const loans = byId(p.loans, (l) => l.id);
  const obligations = byId(p.obligations, (o) => o.id);
  const overdrafts = byId(p.overdrafts, (o) => o.account.source_id);
  const debts = byId(p.personal_debts, (d) => d.debt.id);
  const firstOwner = p.owners?.[0]?.id;
  const ownerNames = new Map(
    (p.owners?.length ? p.owners : [DEFAULT_OWNER]).map((o) => [o.id, o.name]),
  );
  const effectiveMemo = new Map<string, CardAccount>();
  const creditMemo = new Map<string, OpenCredit[]>();
  const idMemo = new Map<string, string | null>();
  const payments = p.payments ?? [];
  const byTarget = new Map<string, number[]>();
  const byPaymentId = new Map<string, number[]>();
  payments.forEach((pay, i) => {
    for (const [map, key] of [
      [byTarget, pay.target_id],
      [byPaymentId, pay.id],
    ] as const) {
      const list = map.get(key);
      if (list) list.push(i);
      else map.set(key, [i]);
    }
  });
  const paymentsOf = (targets: Iterable<string>): Payment[] => {
    const picked = new Set<number>();
    for (const t of targets) {
      for (const i of byTarget.get(t) ?? [])
        for (const j of byPaymentId.get(payments[i].id) ?? []) picked.add(j);
    }
    return [...picked].sort((a, b) => a - b).map((i) => payments[i]);
  };
  const targetOf = (ref: string): string | null => {
    let id = idMemo.get(ref);
    if (id === undefined) {
      try {
        id = itemId(parseItemRef(ref));
      } catch {
        id = null;
      }
      idMemo.set(ref, id);
    }
    return id;
  };
  const ownerMemo = new Map<string, string>();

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

  return {
    data,
    ctx,
    portfolio: p,
    labels,
    payments,
    cards,
    loans,
    obligations,
    overdrafts,
    debts,
    effective(id) {
      let a = effectiveMemo.get(id);
      if (!a) {
        const entry = cards.get(id);
        if (!entry) return undefined;
        a = effectiveCard(p, entry);
        effectiveMemo.set(id, a);
      }
      return a;
    },
    name(id) {
      return (
        labels[id]?.name || obligations.get(id)?.name || debts.get(id)?.debt.counterparty || id
      );
    },
    ownerId,
    ownerName: (id) => ownerNames.get(ownerId(id)) ?? '',
    monthView(month) {
      let v = views.get(month);
      if (!v) {
        v = monthView(p, month, ctx);
        views.set(month, v);
      }
      return v;
    },
    prefetch(first, last) {
      const missing: string[] = [];
      for (let m = first; m <= last; m = addMonths(m, 1)) if (!views.has(m)) missing.push(m);
      if (missing.length < 2) return;
      const from = missing[0];
      const count = missing.length === 1 ? 1 : monthsBetween(from, missing[missing.length - 1]) + 1;
      const range = monthsProjection(p, ctx, { from, months: count }).months;
      for (const v of range) if (!views.has(v.month)) views.set(v.month, v);
    },
    credits(id) {
      let c = creditMemo.get(id);
      if (!c) {
        const account = this.effective(id) as CardAccount;
        const targets = (account.statements ?? []).map((st) => statementTarget(account, st));
        c = openCredits(account, paymentsOf(targets));
        creditMemo.set(id, c);
      }
      return c;
    },
    isPaid(item) {
      if (item.remaining === 0) return true;
      // Something still due was settled against the same payments: not paid.
      if (item.remaining != null && item.remaining > 0) return false;
      if (!item.item_ref) return false;
      const target = targetOf(item.item_ref);
      if (target === null) return false;
      return settleTarget(paymentsOf([target]), { target_id: target, due: item.amount }).paid;
    },
    paymentsOf,
    cardPayments(id) {
      const account = this.effective(id) as CardAccount;
      const targets = (account.statements ?? []).map((st) => statementTarget(account, st));
      const month = ctx.today.slice(0, 7);
      for (let k = -1; k <= 2; k++) {
        const t = targetOf(`card|${id}|${addMonths(month, k)}`);
        if (t) targets.push(t);
      }
      return paymentsOf(targets);
    },
    periodPayments(id, month) {
      const target = targetOf(`card|${id}|${month}`);
      return target === null ? [] : paymentsOf([target]);
    },
  };
}

function monthsBetween(a: string, b: string): number {
  const [ya, ma] = a.split('-').map(Number);
  const [yb, mb] = b.split('-').map(Number);
  return (yb - ya) * 12 + (mb - ma);
}
