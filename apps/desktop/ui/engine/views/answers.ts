// What the overview, the detail and the lists share: the portfolio answers for today, the
// next payment of every record, and the cards' current items and limit use.
import { addMonths, divRound, monthOf, toSafeNumber } from '../core';
import {
  cardPeriodItem,
  currentPeriod,
  isSupplementary,
  limitUsage,
  type CardPeriodItem,
  type LimitTotals,
  type LimitUsage,
} from '../cards';
import { loanPaidCount } from '../loans';
import type { AppData, Loan } from '../model';
import type { TotalsStatus } from '../payments';
import type { MonthPart } from '../personal';
import {
  heavyMonths,
  todayAgenda,
  totalDebt,
  type HeavyMonths,
  type MonthView,
  type TodayAgenda,
  type TotalDebt,
} from '../portfolio';
import type { CalcContext } from '../rules';
import { makeLookup, type Lookup } from './lookup';
import { recordTargets } from './targets';

/** Everything the overview, the detail and the lists built on them read from the engine. */
export interface Answers {
  look: Lookup;
  agenda: TodayAgenda;
  debt: TotalDebt;
  /** The twelve months from next month and their heavy months. */
  projection: { months: MonthView[]; heavy: HeavyMonths };
  /** Today's month view, then the projected months. */
  months: { month: string; parts: MonthPart[] }[];
  /** The next unpaid part of each record, due from today. */
  next: Map<string, MonthPart>;
  overdue: Set<string>;
  gaps: Map<string, string>;
  usages: ReturnType<typeof cardUsages>;
}

export function answers(data: AppData, calc: CalcContext): Answers {
  const look = makeLookup(data, calc);
  const { ctx, portfolio } = look;
  const agenda = todayAgenda(portfolio, ctx);
  const debt = totalDebt(portfolio, ctx);
  // Today's month and the twelve after it in one pass; heavy months over the twelve only.
  const first = monthOf(ctx.today);
  look.prefetch(first, addMonths(first, 12));
  const months = Array.from({ length: 13 }, (_, i) => look.monthView(addMonths(first, i)));
  const ahead = months.slice(1);
  const heavy = heavyMonths(
    { minimums: ahead.map((v) => v.gross.total), months: ahead.map((v) => v.month) },
    ctx.rules,
  );
  const projection = { months: ahead, heavy };
  const next = new Map<string, MonthPart>();
  for (const m of months) {
    for (const part of m.parts) {
      if (next.has(part.ref) || !part.due_date || part.due_date < ctx.today) continue;
      if (part.note === 'reflected_on_card' || look.isPaid(part)) continue;
      next.set(part.ref, part);
    }
  }
  const gaps = new Map<string, string>();
  for (const g of agenda.statement_gaps) if (!gaps.has(g.ref)) gaps.set(g.ref, g.period);
  return {
    look,
    agenda,
    debt,
    projection,
    months,
    next,
    overdue: new Set(agenda.overdue.map((o) => o.ref)),
    gaps,
    usages: cardUsages(look),
  };
}

/** Installments paid, counted from the payments of the loan's own items only. */
export function paidCountOf(look: Lookup, loan: Loan): number {
  if (loan.paid_count != null) return loan.paid_count;
  return loanPaidCount(loan, look.paymentsOf(recordTargets(look, loan.id)));
}

/** The card's current item, as `currentCardItem`, with the card's credits worked out once. */
export function currentItem(
  look: Lookup,
  id: string,
  period?: string | null,
): CardPeriodItem | null {
  const account = look.effective(id);
  if (!account) return null;
  const { ctx } = look;
  const item = (m: string) =>
    cardPeriodItem(account, m, ctx, look.periodPayments(id, m), look.credits(id));
  if (period) return item(period);
  const p = currentPeriod(account, ctx.today);
  if (p === null) return null;
  for (const m of [addMonths(p, -1), p, addMonths(p, 1)]) {
    const found = item(m);
    if (!found.paid && found.basis !== 'none') return found;
  }
  return null;
}

/** Limit use of every card, each main card reading only its own payments; totals as `limitTotals`. */
export function cardUsages(look: Lookup): { totals: LimitTotals; usage(id: string): LimitUsage } {
  const accounts = (look.portfolio.cards ?? []).map((c) => look.effective(c.account.source_id)!);
  const main = new Map<string, LimitUsage>();
  for (const account of accounts) {
    if (isSupplementary(account)) continue;
    const id = account.source_id;
    main.set(id, limitUsage(account, look.ctx, look.cardPayments(id), accounts));
  }
  return {
    totals: usageTotals([...main.values()]),
    usage(id) {
      const own = main.get(id);
      if (own) return own;
      const account = look.effective(id)!;
      const parent = main.get(account.parent_card_id ?? '');
      return parent
        ? { ...parent, source_id: id, basis: 'supplementary' }
        : limitUsage(account, look.ctx, look.payments, accounts);
    },
  };
}

function usageTotals(cards: LimitUsage[]): LimitTotals {
  const sum = { limit: 0n, debt: 0n, available: 0n, over: 0n };
  let count = 0;
  let missing = 0;
  let unknown = 0;
  let status: TotalsStatus = 'EXACT';
  for (const u of cards) {
    if (u.limit === null) {
      missing++;
      continue;
    }
    if (u.debt === null) {
      unknown++;
      status = 'INCOMPLETE';
      continue;
    }
    sum.limit += BigInt(u.limit);
    sum.debt += BigInt(u.debt);
    sum.available += BigInt(u.available ?? 0);
    sum.over += BigInt(u.over_limit ?? 0);
    count++;
    if (u.status !== 'exact' && status === 'EXACT') status = 'ESTIMATED';
  }
  return {
    total_limit: toSafeNumber(sum.limit),
    total_debt: toSafeNumber(sum.debt),
    total_available: toSafeNumber(sum.available),
    total_over_limit: toSafeNumber(sum.over),
    card_count: count,
    missing_limit_count: missing,
    unknown_debt_count: unknown,
    status,
    used_bp: sum.limit > 0n ? toSafeNumber(divRound(sum.debt * 10000n, sum.limit)) : null,
    cards,
  };
}
