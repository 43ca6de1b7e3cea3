// Statement (cut) dates and due dates under the terms in force for each month.
import {
  addDays,
  addMonths,
  clampedDate,
  formatDate,
  monthOf,
  parseDate,
  parseMonth,
  daysInMonth,
} from '../core';
import type { CardAccount, CardTerms, DueRule, Statement } from '../model';
import { rowInForce, shiftedDate, type CalcContext } from '../rules';
import { lastStatement } from './statements';

export interface DueRuleValue {
  due_rule: DueRule | string;
  due_value: number;
}

function checkDay(value: unknown, field: string): number {
  if (typeof value !== 'number' || !Number.isInteger(value) || value < 1 || value > 31) {
    throw new RangeError(`${field} 1-31 olmalı: ${String(value)}`);
  }
  return value;
}

function lastDay(month: string): string {
  const { year, month: m } = parseMonth(month);
  return formatDate(year, m, daysInMonth(year, m));
}

/** Terms are chosen at the month's last day, so a row valid from the 20th governs the whole month. */
export function termsForMonth(account: CardAccount, month: string): CardTerms | null {
  const terms = account.terms ?? [];
  return rowInForce(terms, lastDay(month), { undated: 'first' });
}

export function dueRuleForMonth(account: CardAccount, month: string): DueRuleValue | null {
  const t = termsForMonth(account, month);
  if (
    !t ||
    t.due_rule === null ||
    t.due_rule === undefined ||
    t.due_value === null ||
    t.due_value === undefined
  ) {
    return null;
  }
  return { due_rule: t.due_rule, due_value: t.due_value };
}

export function statementDateInMonth(account: CardAccount, month: string): string | null {
  return cutInMonth(account, month, () => lastStatement(account));
}

/** The statement date in `month`; `last` gives the last dated statement when no terms are known. */
export function cutInMonth(
  account: CardAccount,
  month: string,
  last: () => Statement | null,
): string | null {
  const { year, month: m } = parseMonth(month);
  const t = termsForMonth(account, month);
  if (t) return clampedDate(year, m, checkDay(t.statement_day, 'statement_day'));
  const dated = last();
  return dated ? clampedDate(year, m, parseDate(dated.period_end as string).day) : null;
}

/**
 * The unshifted due date of a statement cut on `statementDate`. A "fixed_day" rule may be given
 * only the period month; the due day then falls in the month after it.
 */
export function dueDateFor(
  rule: DueRuleValue,
  statementDate: string | null,
  periodMonth?: string | null,
): string {
  if (rule.due_rule === 'offset_days') {
    const v = rule.due_value;
    if (typeof v !== 'number' || !Number.isSafeInteger(v) || v < 0) {
      throw new RangeError(`due_value negatif olmayan tam sayı olmalı: ${String(v)}`);
    }
    if (!statementDate) throw new RangeError('kesimden gün sayılan kural kesim tarihi ister');
    return addDays(statementDate, v);
  }
  const day = checkDay(rule.due_value, 'due_value');
  if (!statementDate) {
    const next = parseMonth(addMonths(periodMonth as string, 1));
    return clampedDate(next.year, next.month, day);
  }
  const s = parseDate(statementDate);
  const inMonth = clampedDate(s.year, s.month, day);
  // The first date after the cut with that day: a day lowered onto the cut itself moves on.
  if (day > s.day && inMonth > statementDate) return inMonth;
  const next = parseMonth(addMonths(monthOf(statementDate), 1));
  return clampedDate(next.year, next.month, day);
}

export function shiftedDueDate(
  rule: DueRuleValue | null,
  statementDate: string | null,
  ctx: CalcContext,
  periodMonth?: string | null,
): string | null {
  if (!rule) return null;
  if (!statementDate && rule.due_rule !== 'offset_days' && !periodMonth) return null;
  return shiftedDate(dueDateFor(rule, statementDate, periodMonth), ctx);
}
