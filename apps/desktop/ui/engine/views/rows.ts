// Calendar rows: one dated payable item of a month with its name, type, amount, status and the
// date it was moved from when its due day was not a business day.
import { addMonths, monthOf, type AmountStatus } from '../core';
import { dueDateFor, dueRuleForMonth, statementsInMonth, type CardPeriodItem } from '../cards';
import type { AppData, Label, Obligation } from '../model';
import { parseItemRef } from '../model';
import { rowStatus, type Durum } from '../payments';
import type { MonthPart } from '../payments';
import { effectiveStatus } from '../portfolio';
import { monthHorizon, obligationSchedule, stepDate } from '../loans';
import type { CalcContext } from '../rules';
import { cached } from '../portfolio/memo';
import { makeLookup, type Lookup } from './lookup';

export interface CalendarRow {
  key: string;
  ref: string;
  kind: string;
  label: Label | null;
  item_ref: string | null;
  date: string | null;
  name: string;
  typeLabel: string;
  amount: number | null;
  amountStatus: AmountStatus;
  durum: Durum;
  minimum?: { amount: number | null; status: AmountStatus };
  shiftedFrom?: string;
  reflectedOn?: string;
}

const KIND_LABELS: Record<string, string> = {
  card: 'Kart',
  loan: 'Taksit',
  installment: 'Taksit',
  recurring: 'Düzenli ödeme',
  cheque: 'Çek',
  note: 'Senet',
  overdraft: 'KMH faizi',
  personal_debt: 'Kişiye borç',
};

export const kindLabel = (kind: string): string => KIND_LABELS[kind] ?? 'Ödeme';

/** "Taksit <n>/<count>" for loans and installment purchases, else the kind's label. */
export function typeLabelOf(
  look: Lookup,
  kind: string,
  ref: string,
  itemRef: string | null,
): string {
  if ((kind === 'loan' || kind === 'installment') && itemRef?.startsWith('installment|')) {
    const count = kind === 'loan' ? look.loans.get(ref)?.count : look.obligations.get(ref)?.count;
    const n = itemRef.slice(itemRef.lastIndexOf('|') + 1);
    if (count != null) return `Taksit ${n}/${count}`;
  }
  return kindLabel(kind);
}

export const isReflected = (look: Lookup, o: Obligation): boolean =>
  !!o.source_id && look.cards.has(o.source_id);

/** The scheduled date of a loan or obligation item before any business-day shift. */
function unshiftedDate(look: Lookup, part: MonthPart): string | null {
  if (!part.item_ref) return null;
  const key = parseItemRef(part.item_ref);
  if (key.kind === 'recurring') return key.date;
  if (key.kind !== 'installment') return null;
  const owner = part.kind === 'loan' ? look.loans.get(key.id) : look.obligations.get(key.id);
  if (!owner?.first_date) return null;
  return stepDate(owner.first_date, owner.frequency, key.n - 1);
}

function cardRow(look: Lookup, part: MonthPart, ctx: CalcContext, base: CalendarRow): CalendarRow {
  const { month } = parseItemRef(part.item_ref as string) as { month: string };
  const account = look.effective(part.ref);
  if (!account) return base;
  const item = look.period(part.ref, month) as CardPeriodItem;
  const paid = item.paid;
  const amount = paid ? item.amount : item.remaining;
  // The base row is this row's own: filled in place, since V8 is slow to add fields to a copy
  // made by spreading.
  const row = base;
  row.item_ref = paid ? null : item.item_ref;
  row.date = item.due_date;
  row.typeLabel = 'Dönem borcu';
  row.amount = amount;
  row.amountStatus = item.status;
  row.durum = rowStatus(paid, item.due_date, 'card', amount, item.status, ctx.today);
  if (!paid) row.minimum = { amount: item.minimum_remaining, status: item.minimum_status };
  const statement =
    item.basis === 'statement' ? statementsInMonth(account, month).at(-1) : undefined;
  let unshifted: string | null = statement?.due_date ?? null;
  if (!unshifted && item.statement_date) {
    const rule = dueRuleForMonth(account, month);
    unshifted = rule ? dueDateFor(rule, item.statement_date, month) : null;
  }
  if (unshifted && item.due_date && unshifted !== item.due_date) row.shiftedFrom = unshifted;
  return row;
}

function partRow(look: Lookup, part: MonthPart, month: string, ctx: CalcContext): CalendarRow {
  const label = look.labels[part.ref] ?? null;
  const base: CalendarRow = {
    key: part.item_ref ?? `${part.kind}|${part.ref}|${month}`,
    ref: part.ref,
    kind: part.kind,
    label,
    item_ref: part.item_ref,
    date: part.due_date,
    name: look.name(part.ref),
    typeLabel: typeLabelOf(look, part.kind, part.ref, part.item_ref),
    amount: null,
    amountStatus: part.status,
    durum: 'missing',
  };
  if (part.kind === 'card' && part.item_ref) return cardRow(look, part, ctx, base);
  const paid = look.isPaid(part);
  const status = paid
    ? part.status
    : effectiveStatus(look.labels, part.kind, part.ref, part.status);
  const amount = paid ? part.amount : part.remaining;
  const row = base;
  row.item_ref = paid ? null : part.item_ref;
  row.amount = amount;
  row.amountStatus = status;
  row.durum = rowStatus(paid, part.due_date, part.kind, amount, status, ctx.today);
  const unshifted = unshiftedDate(look, part);
  if (unshifted && part.due_date && unshifted !== part.due_date) row.shiftedFrom = unshifted;
  return row;
}

function reflectedRows(look: Lookup, month: string, ctx: CalcContext): CalendarRow[] {
  const rows: CalendarRow[] = [];
  const until = monthHorizon(month);
  for (const o of look.portfolio.obligations ?? []) {
    if (!isReflected(look, o) || !o.first_date) continue;
    for (const occ of obligationSchedule(o, until, ctx, ctx.custom_holidays, month)) {
      if (occ.month !== month) continue;
      rows.push({
        key: `yansir|${o.id}|${occ.number}`,
        ref: o.id,
        kind: o.kind,
        label: look.labels[o.id] ?? null,
        item_ref: null,
        date: occ.due_date,
        name: look.name(o.id),
        typeLabel: typeLabelOf(
          look,
          o.kind,
          o.id,
          occ.key ? `installment|${o.id}|${occ.number}` : null,
        ),
        amount: occ.amount,
        amountStatus: occ.status,
        durum: occ.amount == null ? 'missing' : 'exact',
        reflectedOn: look.name(o.source_id as string),
      });
    }
  }
  return rows;
}

const monthsOf = new WeakMap<Lookup, Map<string, CalendarRow[]>>();

/** The rows of one month, worked out once per lookup; read them only. */
export function monthRows(look: Lookup, month: string): CalendarRow[] {
  const months = cached(monthsOf, look, () => new Map<string, CalendarRow[]>());
  return cached(months, month, () => keptRows(look, month));
}

/** The record a month part belongs to. */
function recordOf(look: Lookup, part: MonthPart): object | undefined {
  switch (part.kind) {
    case 'card':
      return look.cards.get(part.ref);
    case 'overdraft':
      return look.overdrafts.get(part.ref);
    case 'loan':
      return look.loans.get(part.ref);
    case 'personal_debt':
      return look.debts.get(part.ref);
    default:
      return look.obligations.get(part.ref);
  }
}

/** Rows kept across scans: each part's row while its record and payments are the same. */
function keptRows(look: Lookup, month: string): CalendarRow[] {
  const { scan, portfolio: p, ctx } = look;
  const view = look.monthView(month);
  const rows = scan.keep(
    look.labels,
    `reflected|${month}`,
    [p.obligations, p.cards, p.personal_debts],
    () => reflectedRows(look, month, ctx),
  );
  const list = [...rows];
  let before: string | null = null;
  let n = 0;
  for (const part of view.parts) {
    if (part.note === 'reflected_on_card') continue;
    n = part.ref === before ? n + 1 : 0;
    before = part.ref;
    const record = recordOf(look, part);
    const make = () => partRow(look, part, month, ctx);
    list.push(record ? look.perRecord(record, part.ref, `row|${month}|${n}`, make) : make());
  }
  return scan.keep(look.labels, `rows|${month}`, list, () => list);
}

export function calendarRows(data: AppData, ctx: CalcContext, month: string): CalendarRow[] {
  return [...monthRows(makeLookup(data, ctx), month)];
}

/** Rows of every month from `first` to `last` (months), in month order. */
export function rowsOfMonths(look: Lookup, first: string, last: string): CalendarRow[] {
  const rows: CalendarRow[] = [];
  for (let m = first; m <= last; m = addMonths(m, 1)) for (const r of monthRows(look, m)) rows.push(r);
  return rows;
}

/** Overdue card rows of two months back whose period is not older than that month. */
export function olderOverdueRows(look: Lookup): CalendarRow[] {
  const back = addMonths(monthOf(look.ctx.today), -2);
  return monthRows(look, back).filter(
    (r) => r.kind === 'card' && r.durum === 'overdue' && r.key.split('|')[2] >= back,
  );
}

export function olderOverdueCardRows(data: AppData, ctx: CalcContext): CalendarRow[] {
  return olderOverdueRows(makeLookup(data, ctx));
}
