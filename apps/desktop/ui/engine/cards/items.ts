// Statement views and period items: what is due for a card period, from the statement entered
// for it or, failing that, by repeating the last statement before it.
import { monthOf, type AmountStatus } from '../core';
import type { CardAccount, EnteredBy, Payment, Statement } from '../model';
import { itemId, itemRef } from '../model';
import { settleTarget, type Settlement } from '../payments';
import { shiftedDate, type CalcContext } from '../rules';
import { carriedOver, creditsOf, type OpenCredit } from './credit';
import { estimateMinimum, statementMinimum, type MinimumOptions } from './minimum';
import {
  datedInMonth,
  isSupplementary,
  lastDated,
  repeatedBefore,
  sortedStatements,
  statementTarget,
} from './statements';
import { cutInMonth, dueRuleForMonth, shiftedDueDate } from './terms';

export interface SettlementFields {
  paid_amount: number | null;
  remaining: number | null;
  paid: boolean;
  overpaid: number | null;
  minimum_remaining: number | null;
  reconcile_warning: boolean;
}

export interface StatementView extends SettlementFields {
  statement_id: string;
  target_id: string;
  period: string | null;
  statement_date: string | null;
  due_date: string | null;
  amount: number;
  status: AmountStatus;
  verified_by: EnteredBy;
  minimum: number | null;
  minimum_status: AmountStatus;
  minimum_rate_bp: number | null;
}

export type PeriodBasis = 'statement' | 'last_known' | 'projection' | 'none' | 'supplementary';

export interface CardPeriodItem extends SettlementFields {
  source_id: string;
  period: string;
  item_ref: string;
  item_id: string;
  statement_date: string | null;
  due_date: string | null;
  basis: PeriodBasis;
  statement_id: string | null;
  statement_conflict: boolean;
  amount: number | null;
  status: AmountStatus;
  verified_by: EnteredBy | null;
  minimum: number | null;
  minimum_status: AmountStatus;
  credit_offset: number;
  offset_applied: boolean;
  included_in_totals: boolean;
  /** Unpaid, but its minimum was paid by the due date: not late ("Asgari ödendi"). */
  minimum_on_time: boolean;
}

/** An item's own fields, between its identity and its settlement. */
type ItemFields = Omit<
  CardPeriodItem,
  'source_id' | 'period' | 'item_ref' | 'item_id' | 'minimum_on_time' | keyof SettlementFields
>;

// Reversals count whenever they were written; money only when paid by the day.
const paidBy = (payments: readonly Payment[], day: string) =>
  payments.filter((p) => p.kind === 'reversal' || p.paid_on <= day);

export function minimumOptions(account: CardAccount): MinimumOptions {
  return {
    min_payment_bp: account.min_payment_bp ?? null,
    tax_profile: account.tax_profile ?? 'individual',
  };
}

function settlementFields(s: Settlement): SettlementFields {
  return {
    paid_amount: s.effective_paid,
    remaining: s.remaining,
    paid: s.paid,
    overpaid: s.overpaid,
    minimum_remaining: s.minimum_remaining ?? null,
    reconcile_warning: s.reconcile_warning,
  };
}

export function statementView(
  account: CardAccount,
  statement: Statement,
  payments: readonly Payment[],
  ctx: CalcContext,
): StatementView {
  const date = statement.period_end;
  const minimum = statementMinimum(
    statement,
    account.limit,
    date ?? ctx.today,
    ctx.rules,
    minimumOptions(account),
  );
  let due: string | null = null;
  if (statement.due_date) due = shiftedDate(statement.due_date, ctx);
  else if (date) due = shiftedDueDate(dueRuleForMonth(account, monthOf(date)), date, ctx);
  const target = statementTarget(account, statement);
  const settled = settleTarget(payments, {
    target_id: target,
    due: statement.statement_amount,
    minimum: minimum.amount,
  });
  return {
    statement_id: statement.id,
    target_id: target,
    period: date ? monthOf(date) : null,
    statement_date: date,
    due_date: due,
    amount: statement.statement_amount,
    status: date ? 'exact' : 'unverified',
    verified_by: statement.entered_by,
    minimum: minimum.amount,
    minimum_status: minimum.status,
    minimum_rate_bp: minimum.rate_bp,
    ...settlementFields(settled),
  };
}

/**
 * The period item of card C for month P. `credits` may be passed in when many periods of one
 * card are computed together; they depend only on the card and the payments.
 */
export function cardPeriodItem(
  account: CardAccount,
  period: string,
  ctx: CalcContext,
  payments: readonly Payment[],
  credits?: readonly OpenCredit[],
): CardPeriodItem {
  const key = { kind: 'card', source_id: account.source_id, month: period } as const;
  const ref = itemRef(key);
  const id = itemId(key);
  // Listed field by field: in V8 an object literal that starts with a spread and goes on with
  // more fields costs tens of microseconds, and there are hundreds of items per screen.
  const item = (f: ItemFields, due: number | null, minimum: number | null): CardPeriodItem => {
    const s = settlementFields(settleTarget(payments, { target_id: id, due, minimum }));
    const onTime =
      !s.paid &&
      minimum !== null &&
      minimum > 0 &&
      s.minimum_remaining === 0 &&
      f.due_date !== null &&
      settleTarget(paidBy(payments, f.due_date), { target_id: id, due, minimum })
        .minimum_remaining === 0;
    return {
      source_id: account.source_id,
      period,
      item_ref: ref,
      item_id: id,
      statement_date: f.statement_date,
      due_date: f.due_date,
      basis: f.basis,
      statement_id: f.statement_id,
      statement_conflict: f.statement_conflict,
      amount: f.amount,
      status: f.status,
      verified_by: f.verified_by,
      minimum: f.minimum,
      minimum_status: f.minimum_status,
      credit_offset: f.credit_offset,
      offset_applied: f.offset_applied,
      included_in_totals: f.included_in_totals,
      paid_amount: s.paid_amount,
      remaining: s.remaining,
      paid: s.paid,
      overpaid: s.overpaid,
      minimum_remaining: s.minimum_remaining,
      reconcile_warning: s.reconcile_warning,
      minimum_on_time: onTime,
    };
  };

  if (isSupplementary(account)) {
    return item(
      {
        statement_date: null,
        due_date: null,
        basis: 'supplementary',
        statement_id: null,
        statement_conflict: false,
        amount: 0,
        status: 'exact',
        verified_by: null,
        minimum: 0,
        minimum_status: 'exact',
        credit_offset: 0,
        offset_applied: false,
        included_in_totals: false,
      },
      0,
      0,
    );
  }

  const sorted = sortedStatements(account);
  const own = datedInMonth(sorted, period);
  if (own.length > 0) {
    const view = statementView(account, own[own.length - 1], payments, ctx);
    return item(
      {
        statement_date: view.statement_date,
        due_date: view.due_date,
        basis: 'statement',
        statement_id: view.statement_id,
        statement_conflict: own.length > 1,
        amount: view.amount,
        status: view.status,
        verified_by: view.verified_by,
        minimum: view.minimum,
        minimum_status: view.minimum_status,
        credit_offset: 0,
        offset_applied: false,
        included_in_totals: true,
      },
      view.amount,
      view.minimum,
    );
  }

  const cut = cutInMonth(account, period, () => lastDated(sorted));
  const due = shiftedDueDate(dueRuleForMonth(account, period), cut, ctx, period);
  const base = repeatedBefore(sorted, period);
  if (!base) {
    return item(
      {
        statement_date: cut,
        due_date: due,
        basis: 'none',
        statement_id: null,
        statement_conflict: false,
        amount: null,
        status: 'unknown',
        verified_by: null,
        minimum: null,
        minimum_status: 'unknown',
        credit_offset: 0,
        offset_applied: false,
        included_in_totals: false,
      },
      null,
      null,
    );
  }

  const passed = cut === null || cut <= ctx.today;
  const status: AmountStatus = passed ? 'unverified' : 'estimated';
  const credit = carriedOver(() => sorted, period, credits ?? creditsOf(account, sorted, payments));
  const amount = Math.max(base.statement_amount - credit, 0);
  const minimum = estimateMinimum(
    amount,
    account.limit,
    cut ?? ctx.today,
    ctx.rules,
    minimumOptions(account),
  );
  return item(
    {
      statement_date: cut,
      due_date: due,
      basis: passed ? 'last_known' : 'projection',
      statement_id: base.id,
      statement_conflict: false,
      amount,
      status,
      verified_by: null,
      minimum: minimum.amount,
      minimum_status: minimum.amount === null ? 'unknown' : status,
      credit_offset: base.statement_amount - amount,
      offset_applied: credit > 0,
      included_in_totals: true,
    },
    amount,
    minimum.amount,
  );
}
