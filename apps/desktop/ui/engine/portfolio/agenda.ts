// The Today screen: this week's payments, what is overdue, and the statements that should have
// arrived but were never entered.
import { addDays, addMonths, monthOf, parseMonth, type AmountStatus } from '../core';
import { overdueSearchStart } from './earliest';
import { isSupplementary } from '../cards';
import type { Portfolio } from '../model';
import { totals, type Totals, type MonthPart, type PartKind } from '../payments';
import type { CalcContext } from '../rules';
import { scanMonthParts, scanMonthView } from './month';
import { targetOfRef } from './ledger';
import { scanPortfolio, type Scan } from './scan';
import { scanTotalDebt } from './total';

export interface DueItem {
  ref: string;
  kind: PartKind;
  item_ref: string;
  due_date: string;
  /** What is still unpaid of it. */
  amount: number | null;
  status: AmountStatus;
  /** A card period whose minimum was paid by its due date. */
  minimum_paid?: true;
}

export interface StatementGap {
  ref: string;
  period: string;
  item_ref: string;
  /** The statement date that passed. */
  cut: string;
}

export interface DueList {
  due: DueItem[];
  gaps: StatementGap[];
}

export interface TodayAgenda {
  today: string;
  week: { from: string; to: string; items: DueItem[]; total: Totals };
  overdue: DueItem[];
  statement_gaps: StatementGap[];
  month_minimum: Totals;
  total_debt: Totals;
  attention_count: number;
}

/** `isItemPaid`, settled against the item's own payments only. */
function isPaid(scan: Scan, part: MonthPart): boolean {
  if (part.remaining === 0) return true;
  const target = targetOfRef(part.item_ref as string);
  return target !== null && scan.ledger.settle(target, part.amount).paid;
}

function scanDueList(
  scan: Scan,
  cardPeriods: readonly string[],
  months: readonly string[],
): DueList {
  const due: DueItem[] = [];
  const gaps: StatementGap[] = [];
  for (const entry of scan.portfolio.cards ?? []) {
    const scanned = scan.card(entry);
    const { account } = scanned;
    if (isSupplementary(account)) continue;
    const hasStatements = (account.statements ?? []).length > 0;
    for (const period of cardPeriods) {
      const item = scanned.period(period);
      if ((hasStatements && item.basis === 'none') || item.paid) continue;
      if (item.due_date !== null) {
        const d: DueItem = {
          ref: account.source_id,
          kind: 'card',
          item_ref: item.item_ref,
          due_date: item.due_date,
          amount: item.remaining,
          status: item.status,
        };
        if (item.minimum_on_time) d.minimum_paid = true;
        due.push(d);
      }
      if (item.basis !== 'statement' && item.statement_date !== null) {
        gaps.push({
          ref: account.source_id,
          period,
          item_ref: item.item_ref,
          cut: item.statement_date,
        });
      }
    }
  }
  for (const month of months) {
    for (const part of scanMonthParts(scan, month, false)) {
      if (part.item_ref === null || part.due_date === null) continue;
      if (isPaid(scan, part)) continue;
      due.push({
        ref: part.ref,
        kind: part.kind,
        item_ref: part.item_ref,
        due_date: part.due_date,
        amount: part.remaining,
        status: part.status,
      });
    }
  }
  return { due, gaps };
}

export function dueList(
  portfolio: Portfolio,
  ctx: CalcContext,
  cardPeriods: readonly string[],
  months: readonly string[],
): DueList {
  for (const m of [...cardPeriods, ...months]) parseMonth(m);
  return scanDueList(scanPortfolio(portfolio, ctx), cardPeriods, months);
}

function monthsBetween(from: string, to: string): string[] {
  const out: string[] = [];
  for (let m = from; m <= to; m = addMonths(m, 1)) out.push(m);
  return out;
}

const byText = (a: string, b: string): number => (a < b ? -1 : a > b ? 1 : 0);

export function todayAgenda(portfolio: Portfolio, ctx: CalcContext): TodayAgenda {
  const scan = scanPortfolio(portfolio, ctx);
  return scan.remember('today-agenda', () => scanAgenda(scan));
}

function scanAgenda(scan: Scan): TodayAgenda {
  const { portfolio } = scan;
  const today = scan.ctx.today;
  const weekEnd = addDays(today, 6);
  const month = monthOf(today);
  const list = scanDueList(
    scan,
    monthsBetween(addMonths(month, -2), monthOf(weekEnd)),
    monthsBetween(
      overdueSearchStart(portfolio, today, addMonths(month, -1)),
      monthOf(weekEnd),
    ),
  );
  const due = list.due.sort(
    (a, b) => byText(a.due_date, b.due_date) || byText(a.item_ref, b.item_ref),
  );
  const week = due.filter((d) => d.due_date >= today && d.due_date <= weekEnd);
  // The bank collects overdraft interest itself, a card period of unknown amount is asked for
  // as a missing statement instead, and a card's minimum paid on time is not a late payment.
  const overdue = due.filter(
    (d) =>
      d.due_date < today &&
      !(d.kind === 'card' && d.amount === null) &&
      d.kind !== 'overdraft' &&
      !d.minimum_paid,
  );

  const inactive = new Set(
    (portfolio.cards ?? [])
      .filter((c) => c.account.inactive === true)
      .map((c) => c.account.source_id),
  );
  const latest = new Map<string, StatementGap>();
  for (const gap of list.gaps
    .filter((g) => g.cut < today && !inactive.has(g.ref))
    .sort((a, b) => byText(a.cut, b.cut))) {
    latest.set(gap.ref, gap);
  }
  const gaps = [...latest.values()].sort((a, b) => byText(a.cut, b.cut));

  return {
    today,
    week: {
      from: today,
      to: weekEnd,
      items: week,
      total: totals(week.map((d) => ({ amount: d.amount, status: d.status, ref: d.ref }))),
    },
    overdue,
    statement_gaps: gaps,
    month_minimum: scanMonthView(scan, month).remaining,
    total_debt: scanTotalDebt(scan).total,
    attention_count: overdue.length + gaps.length,
  };
}
