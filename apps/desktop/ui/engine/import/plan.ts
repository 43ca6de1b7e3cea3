import { addMonths, clampedDate, compareText, MAX_MONEY, MoneyError, monthOf, parseMonth, type Unit } from '../core';
import type { DueRule } from '../model/types';
import { maskedText, normalizeKey, type FieldMapping, type ImportField } from './columns';
import type { Cell, Sheet } from './csv';
import { draftKey } from './existing';
import { readRow, type ImportKind, type RowIssue, type RowValues } from './row';

// Turning rows into records to add, and sorting the rows of a sheet by what can be added.

export interface CardDraft {
  kind: 'card';
  unit_id: string;
  source: { type: 'card'; bank_name: string; name: string; last4: string | null; limit: number | null };
  terms: { statement_day: number; due_rule: DueRule | null; due_value: number | null; valid_from: null };
  statement: {
    period_end: string;
    statement_amount: number;
    minimum_amount: number | null;
    due_date: string | null;
    entered_by: 'import';
    status: 'exact';
  } | null;
}
export interface OverdraftDraft {
  kind: 'overdraft';
  unit_id: string;
  source: { type: 'overdraft'; bank_name: string; name: string };
}
export interface ObligationDraft {
  kind: Exclude<ImportKind, 'card' | 'overdraft'>;
  unit_id: string;
  obligation: {
    kind: Exclude<ImportKind, 'card' | 'overdraft'>;
    name: string | null;
    bank_name: string | null;
    counterparty: string | null;
    unit: Unit;
    principal: number | null;
    installment_amount: number | null;
    count: number | null;
    paid_count: number | null;
    first_date: string | null;
    frequency: 'monthly';
    end_date: null;
    open_ended: boolean;
    rate_monthly_bp: number | null;
    drawn_on: null;
  };
}
export type Draft = CardDraft | OverdraftDraft | ObligationDraft;

export type MissingField = ImportField | 'kind';

/** The next date on or after today falling on that day of the month (clamped to short months). */
function nextDay(day: number, today: string): string {
  const month = monthOf(today);
  const { year, month: m } = parseMonth(month);
  const here = clampedDate(year, m, day);
  if (compareText(here, today) >= 0) return here;
  const next = parseMonth(addMonths(month, 1));
  return clampedDate(next.year, next.month, day);
}

function lastStatementDate(day: number, today: string): string {
  const month = monthOf(today);
  const { year, month: m } = parseMonth(month);
  const here = clampedDate(year, m, day);
  if (compareText(here, today) <= 0) return here;
  const prev = parseMonth(addMonths(month, -1));
  return clampedDate(prev.year, prev.month, day);
}

export function buildDraft(
  kind: ImportKind,
  v: RowValues,
  options: { unit_id: string; today: string },
): { draft: Draft | null; missing: MissingField[] } {
  const missing: MissingField[] = [];
  const need = <T>(value: T | null, field: MissingField): value is T => {
    if (value === null) missing.push(field);
    return value !== null;
  };
  const { unit_id, today } = options;
  const fixedDate = v.due_rule === 'fixed_day' && v.due_value !== null ? nextDay(v.due_value, today) : null;
  const obligation = (
    k: ObligationDraft['kind'],
    fields: Partial<ObligationDraft['obligation']>,
  ): ObligationDraft => ({
    kind: k,
    unit_id,
    obligation: {
      kind: k, name: v.name, bank_name: v.bank, counterparty: v.counterparty, unit: v.unit,
      principal: v.principal, installment_amount: v.installment_amount, count: v.count,
      paid_count: v.paid_count,
      first_date: v.first_date, frequency: 'monthly', end_date: null, open_ended: false,
      rate_monthly_bp: v.rate_monthly_bp, drawn_on: null, ...fields,
    },
  });
  const result = (draft: Draft) => ({ draft: missing.length ? null : draft, missing });

  switch (kind) {
    case 'card': {
      need(v.bank, 'bank');
      need(v.statement_day, 'statement_day');
      if (v.due_rule === null && v.due_date === null) missing.push('due_value');
      if (v.minimum !== null) need(v.amount, 'amount');
      if (missing.length) return { draft: null, missing };
      return result({
        kind,
        unit_id,
        source: { type: 'card', bank_name: v.bank!, name: v.name ?? v.bank!, last4: v.last4, limit: v.limit },
        terms: { statement_day: v.statement_day!, due_rule: v.due_rule, due_value: v.due_value, valid_from: null },
        statement:
          v.amount === null
            ? null
            : {
                period_end: lastStatementDate(v.statement_day!, today),
                statement_amount: v.amount,
                minimum_amount: v.minimum,
                due_date: v.due_date,
                entered_by: 'import',
                status: 'exact',
              },
      });
    }
    case 'overdraft':
      if (!need(v.bank, 'bank')) return { draft: null, missing };
      return result({ kind, unit_id, source: { type: 'overdraft', bank_name: v.bank, name: v.name ?? v.bank } });
    case 'loan':
    case 'installment': {
      const name = v.name ?? v.bank;
      need(name, 'name');
      need(v.installment_amount, 'installment_amount');
      need(v.count, 'count');
      const first = v.first_date ?? v.due_date ?? fixedDate;
      need(first, 'first_date');
      return result(obligation(kind, { name, first_date: first }));
    }
    case 'cheque':
    case 'note': {
      const amount = v.principal ?? v.amount;
      need(amount, 'amount');
      const date = v.first_date ?? v.due_date;
      need(date, 'due_value');
      return result(
        obligation(kind, {
          name: v.name ?? v.counterparty ?? v.bank,
          principal: amount,
          installment_amount: amount,
          count: 1,
          first_date: date,
        }),
      );
    }
    case 'personal_debt': {
      const counterparty = v.counterparty ?? v.name;
      need(counterparty, 'counterparty');
      const amount = v.principal ?? v.amount;
      need(amount, 'amount');
      const date = v.first_date ?? v.due_date;
      if (v.installment_amount !== null) {
        need(v.count, 'count');
        need(date, 'first_date');
        return result(obligation(kind, { counterparty, principal: amount, first_date: date }));
      }
      return result(
        obligation(kind, {
          counterparty,
          principal: amount,
          installment_amount: date ? amount : null,
          count: date ? 1 : null,
          first_date: date,
          open_ended: !date,
        }),
      );
    }
    case 'recurring': {
      const name = v.name ?? v.bank;
      need(name, 'name');
      const amount = v.installment_amount ?? v.amount;
      need(amount, 'installment_amount');
      const date = v.first_date ?? v.due_date ?? fixedDate;
      need(date, 'due_value');
      return result(
        obligation(kind, { name, installment_amount: amount, count: null, first_date: date, open_ended: true }),
      );
    }
  }
}

export type UnreadableReason = 'total_row' | 'no_identity' | 'unsupported_currency';
export interface PlanEntry {
  row: number;
  values: RowValues;
  issues: RowIssue[];
  draft?: Draft;
  missing?: MissingField[];
  reason?: UnreadableReason;
  duplicate_of?: number;
  /** A ready row that matches a record already in the portfolio (a file imported again). */
  exists?: true;
}
export interface ImportPlan {
  ready: PlanEntry[];
  incomplete: PlanEntry[];
  unreadable: PlanEntry[];
  duplicates: PlanEntry[];
}

const TOTALS = ['genel toplam', 'ara toplam', 'toplam', 'total', 'grand total', 'sum'];
const isTotal = (text: string) => {
  const n = normalizeKey(text);
  return TOTALS.some((t) => n === t || n.startsWith(`${t} `));
};

export function identityKey(v: RowValues): string {
  return [
    v.kind ?? '',
    normalizeKey(v.bank ?? ''),
    normalizeKey(v.name ?? v.counterparty ?? v.bank ?? ''),
    v.last4 ?? '',
  ].join('|');
}

export interface PlanOptions {
  header_row: number;
  kind: ImportKind | null;
  unit_id: string;
  today: string;
  /** Keys of the records already in the portfolio (`existingKeys`); ready rows matching one are marked. */
  existing?: ReadonlySet<string>;
}

export const TOTAL_TOO_LARGE = 'Aktarılacak tutarların toplamı çok büyük; dosyayı bölerek aktar.';
const AMOUNT_FIELDS = ['limit', 'amount', 'minimum', 'principal', 'installment_amount'] as const;

/** The plan in steps of `chunk` rows, yielding the share of rows done, so a long sheet can
 * be planned between frames. */
export function* planSteps(
  sheet: Sheet,
  mapping: FieldMapping,
  options: PlanOptions,
  chunk = 1000,
): Generator<number, ImportPlan> {
  const plan: ImportPlan = { ready: [], incomplete: [], unreadable: [], duplicates: [] };
  const seen = new Map<string, number>();
  const rows = sheet.rows;
  let sum = 0n;
  for (let index = options.header_row + 1; index < rows.length; index++) {
    if ((index - options.header_row) % chunk === 0) yield index / rows.length;
    const entry = planRow(rows[index], sheet.lines?.[index] ?? index + 1, mapping, options, seen, plan);
    if (!entry) continue;
    for (const f of AMOUNT_FIELDS) sum += BigInt(entry.values[f] ?? 0);
    if (sum > BigInt(MAX_MONEY)) throw new MoneyError('unsafe_integer', TOTAL_TOO_LARGE);
  }
  return plan;
}

export function planImport(sheet: Sheet, mapping: FieldMapping, options: PlanOptions): ImportPlan {
  const steps = planSteps(sheet, mapping, options, Infinity);
  for (;;) {
    const step = steps.next();
    if (step.done) return step.value;
  }
}

function planRow(
  cells: readonly Cell[],
  row: number,
  mapping: FieldMapping,
  options: PlanOptions,
  seen: Map<string, number>,
  plan: ImportPlan,
): PlanEntry | null {
  const masked = cells.map(maskedText);
  if (masked.every((c) => c === '')) return null;
  let read: ReturnType<typeof readRow>;
  try {
    read = readRow(cells, mapping, { kind: options.kind });
  } catch (e) {
    if (e instanceof MoneyError) throw new MoneyError(e.code, `Satır ${row}: ${e.message}`);
    throw e;
  }
  const { values, issues } = read;
  const entry: PlanEntry = { row, values, issues };
  let reason: UnreadableReason | null = null;
  if (masked.some(isTotal)) reason = 'total_row';
  else if (!values.bank && !values.name && !values.counterparty && !values.last4) reason = 'no_identity';
  else if (values.kind !== 'personal_debt' && values.unit !== 'TRY') reason = 'unsupported_currency';
  if (reason) {
    plan.unreadable.push({ ...entry, reason });
    return null;
  }
  const built = values.kind
    ? buildDraft(values.kind, values, options)
    : { draft: null, missing: ['kind'] as MissingField[] };
  entry.missing = built.missing;
  if (built.draft) entry.draft = built.draft;
  const key = identityKey(values);
  const earlier = seen.get(key);
  if (earlier === undefined) seen.set(key, row);
  if (!built.draft || issues.length) plan.incomplete.push(entry);
  else if (earlier !== undefined) plan.duplicates.push({ ...entry, duplicate_of: earlier });
  else {
    if (options.existing?.has(draftKey(built.draft))) entry.exists = true;
    plan.ready.push(entry);
  }
  return entry;
}
