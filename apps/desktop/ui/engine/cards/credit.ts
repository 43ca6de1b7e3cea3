// Money paid above a statement stays with the bank as credit. It is closed by the next statement
// cut after the last payment (the bank has shown it there); until then it lowers the periods
// that repeat an older statement, starting with its offset period.
import { addMonths, monthOf, sumMoney } from '../core';
import type { CardAccount, Payment, Statement } from '../model';
import { dedupePayments, settleTarget } from '../payments';
import {
  statementBefore,
  statementsInMonth,
  sortedStatements,
  statementTarget,
} from './statements';
import { statementDateInMonth } from './terms';

const OFFSET_SEARCH_MONTHS = 24;

export interface OpenCredit {
  statement_id: string;
  amount: number;
  /** The first period after the statement cut after the last payment; null when none is found. */
  offset_period: string | null;
}

function lastPaidOn(own: readonly Payment[]): string {
  const reversed = new Set(
    own.filter((p) => p.kind === 'reversal' && p.reverses).map((p) => p.reverses as string),
  );
  let last = '';
  for (const p of own)
    if (p.kind !== 'reversal' && !reversed.has(p.id) && p.paid_on > last) last = p.paid_on;
  return last;
}

function overpaidBy(statement: Statement, target: string, own: readonly Payment[]): number {
  if (own.length === 0) return 0;
  const money = own.filter((p) => p.kind !== 'mark_paid');
  return settleTarget(money, { target_id: target, due: statement.statement_amount }).overpaid ?? 0;
}

/** Payments grouped by target, after the one de-duplication that settling would do anyway. */
function byTarget(payments: readonly Payment[]): Map<string, Payment[]> {
  const groups = new Map<string, Payment[]>();
  for (const p of dedupePayments(payments)) {
    const list = groups.get(p.target_id);
    if (list) list.push(p);
    else groups.set(p.target_id, [p]);
  }
  return groups;
}

export function openCredits(account: CardAccount, payments: readonly Payment[]): OpenCredit[] {
  const sorted = sortedStatements(account);
  const groups = byTarget(payments);
  const credits: OpenCredit[] = [];
  for (const statement of sorted) {
    const target = statementTarget(account, statement);
    const own = groups.get(target) ?? [];
    const amount = overpaidBy(statement, target, own);
    if (amount <= 0) continue;
    const lastPaid = lastPaidOn(own);
    const cut = statement.period_end;
    const closed = sorted.some(
      (s) =>
        s.period_end !== null && s.period_end > lastPaid && (cut === null || s.period_end > cut),
    );
    if (closed) continue;
    let offset: string | null = null;
    if (cut !== null) {
      for (let k = 1; k <= OFFSET_SEARCH_MONTHS && offset === null; k++) {
        const month = addMonths(monthOf(cut), k);
        const next = statementDateInMonth(account, month);
        if (next !== null && next > lastPaid) offset = month;
      }
    }
    credits.push({ statement_id: statement.id, amount, offset_period: offset });
  }
  return credits;
}

export function openCredit(account: CardAccount, payments: readonly Payment[]): number {
  return sumMoney(openCredits(account, payments).map((c) => c.amount));
}

/** The credit a repeated period P absorbs, after earlier repeated periods took their share. */
export function carriedCredit(
  account: CardAccount,
  period: string,
  credits: readonly OpenCredit[],
): number {
  const due = credits.filter((c) => c.offset_period !== null && c.offset_period <= period);
  if (due.length === 0) return 0;
  let month = due.reduce(
    (m, c) => ((c.offset_period as string) < m ? (c.offset_period as string) : m),
    period,
  );
  let running = 0;
  for (;;) {
    for (const c of due) if (c.offset_period === month) running += c.amount;
    const projected =
      statementsInMonth(account, month).length > 0
        ? 0
        : (statementBefore(account, month)?.statement_amount ?? 0);
    const taken = Math.min(running, projected);
    if (month === period) return taken;
    running -= taken;
    month = addMonths(month, 1);
  }
}
