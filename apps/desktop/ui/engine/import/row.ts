import {
  decimalToMinor,
  isNegativeDecimal,
  parseDate,
  readAmountText,
  readDateText,
  readRateText,
  type Decimal,
  type Unit,
} from '../core';
import type { DueRule } from '../model/types';
import { maskCardNumbers, normalizeKey, type FieldMapping, type ImportField } from './columns';
import type { Cell } from './csv';

// Reading the values of one row.

export type ImportKind =
  | 'card'
  | 'overdraft'
  | 'cheque'
  | 'note'
  | 'personal_debt'
  | 'recurring'
  | 'installment'
  | 'loan';

export interface RowValues {
  kind: ImportKind | null;
  bank: string | null;
  name: string | null;
  last4: string | null;
  limit: number | null;
  amount: number | null;
  minimum: number | null;
  statement_day: number | null;
  due_rule: DueRule | null;
  due_value: number | null;
  due_date: string | null;
  principal: number | null;
  installment_amount: number | null;
  count: number | null;
  /** Installments already paid before the record was entered. */
  paid_count: number | null;
  first_date: string | null;
  rate_monthly_bp: number | null;
  counterparty: string | null;
  unit: Unit;
}

export type IssueCode =
  | 'invalid'
  | 'mixed_cell'
  | 'suspicious_card_number'
  | 'negative'
  | 'unit_conflict'
  | 'suspicious_over_limit';
export interface RowIssue {
  field: ImportField;
  code: IssueCode;
}

const KINDS: readonly [ImportKind, string[]][] = [
  ['card', ['kredi karti', 'kart', 'kk', 'card', 'credit card']],
  ['overdraft', ['kmh', 'ek hesap', 'arti hesap', 'esnek hesap', 'kredili mevduat', 'overdraft']],
  ['cheque', ['cek', 'cheque', 'check']],
  ['note', ['senet', 'note']],
  ['personal_debt', ['kisi', 'kisiye borc', 'elden', 'arkadas', 'aile', 'personal']],
  ['recurring', ['duzenli', 'duzenli odeme', 'fatura', 'kira', 'abonelik', 'aidat', 'recurring']],
  ['installment', ['taksit', 'taksitli', 'installment']],
  ['loan', ['kredi', 'ihtiyac kredisi', 'konut kredisi', 'tasit kredisi', 'loan']],
];

const CURRENCIES: readonly [Unit, string[]][] = [
  ['TRY', ['tl', 'try', 'tr', 'turk lirasi', 'lira', 'ytl']],
  ['USD', ['usd', 'dolar', 'abd dolari']],
  ['EUR', ['eur', 'euro', 'avro']],
  ['XAU_G', ['xau', 'altin', 'gram', 'gram altin', 'gr']],
];

export function readKind(text: string): ImportKind | null {
  const padded = ` ${normalizeKey(text)} `;
  return KINDS.find(([, words]) => words.some((w) => padded.includes(` ${w} `)))?.[0] ?? null;
}

export function readCurrency(text: string): Unit | null {
  const n = normalizeKey(text.replace(/₺/g, ' tl ').replace(/\$/g, ' usd ').replace(/€/g, ' eur '));
  return CURRENCIES.find(([, texts]) => texts.includes(n))?.[0] ?? null;
}

export type DayCell =
  | { kind: 'day'; day: number }
  | { kind: 'offset'; days: number }
  | { kind: 'date'; date: string }
  | { kind: 'invalid' };

export function readDayCell(text: string): DayCell {
  const s = text.trim();
  let m = /^(\d{1,2})\.?$/.exec(s);
  if (m) {
    const day = Number(m[1]);
    return day >= 1 && day <= 31 ? { kind: 'day', day } : { kind: 'invalid' };
  }
  m = /^\+ ?(\d{1,2})$/.exec(s) ?? /^(?:kesimden )?(\d{1,2}) gun sonra$/.exec(normalizeKey(s));
  if (m) return { kind: 'offset', days: Number(m[1]) };
  const date = readDateText(s);
  return date ? { kind: 'date', date } : { kind: 'invalid' };
}

const AMOUNTS = ['limit', 'amount', 'minimum', 'principal', 'installment_amount'] as const;
const hasLetter = (s: string) => /\p{L}/u.test(s);

export function emptyValues(): RowValues {
  return {
    kind: null, bank: null, name: null, last4: null, limit: null, amount: null, minimum: null,
    statement_day: null, due_rule: null, due_value: null, due_date: null, principal: null,
    installment_amount: null, count: null, paid_count: null, first_date: null, rate_monthly_bp: null,
    counterparty: null, unit: 'TRY',
  };
}

export function readRow(
  row: readonly Cell[],
  mapping: FieldMapping,
  options: { kind?: ImportKind | null } = {},
): { values: RowValues; issues: RowIssue[] } {
  const v = emptyValues();
  const issues: RowIssue[] = [];
  const issue = (field: ImportField, code: IssueCode) => issues.push({ field, code });
  const cell = (field: ImportField): string | null => {
    const i = mapping[field];
    const c = i === undefined ? null : (row[i] ?? null);
    return c && c.trim() ? c.trim() : null;
  };

  for (const field of ['bank', 'name', 'counterparty'] as const) {
    const c = cell(field);
    if (!c) continue;
    const m = maskCardNumbers(c);
    if (m.hits.length) {
      v[field] = m.rest || null;
      if (hasLetter(m.rest)) issue(field, 'mixed_cell');
    } else v[field] = m.text.trim() || null;
  }

  const last4Cell = cell('last4');
  if (last4Cell) {
    const m = maskCardNumbers(last4Cell);
    if (m.hits.length) {
      if (m.hits[0].luhn) v.last4 = m.hits[0].last4;
      else issue('last4', 'invalid');
      if (hasLetter(m.rest)) issue('last4', 'mixed_cell');
    } else {
      const four = /^[\s*xX•·.-]*(\d{4})$/.exec(last4Cell);
      if (four) v.last4 = four[1];
      else issue('last4', 'invalid');
    }
  }
  if (!v.last4 && !issues.some((i) => i.field === 'last4')) {
    for (const c of row) {
      const hit = c ? maskCardNumbers(c).hits.find((h) => h.luhn) : undefined;
      if (hit) {
        v.last4 = hit.last4;
        break;
      }
    }
  }

  const kindCell = cell('kind');
  if (kindCell) {
    v.kind = readKind(kindCell);
    if (!v.kind) issue('kind', 'invalid');
  } else v.kind = options.kind ?? null;

  const units = new Set<Unit>();
  const currencyCell = cell('currency');
  if (currencyCell) {
    const unit = readCurrency(currencyCell);
    if (unit) units.add(unit);
    else issue('currency', 'invalid');
  }

  const decimals: Partial<Record<(typeof AMOUNTS)[number], Decimal>> = {};
  for (const field of AMOUNTS) {
    const c = cell(field);
    if (!c) continue;
    if (maskCardNumbers(c).hits.length) {
      issue(field, 'suspicious_card_number');
      continue;
    }
    const read = readAmountText(c);
    if (read.kind === 'card_like') issue(field, 'suspicious_card_number');
    else if (read.kind === 'invalid') issue(field, 'invalid');
    else if (read.kind === 'ok') {
      if (isNegativeDecimal(read.value)) issue(field, 'negative');
      else decimals[field] = read.value;
      if (read.unit) units.add(read.unit);
    }
  }
  if (units.size > 1) issue('currency', 'unit_conflict');
  v.unit = units.size === 1 ? [...units][0] : 'TRY';
  const digits = v.unit === 'XAU_G' ? 3 : 2;
  for (const field of AMOUNTS) {
    const d = decimals[field];
    if (d) v[field] = decimalToMinor(d, digits);
  }
  if (v.limit !== null) {
    for (const field of ['amount', 'minimum'] as const) {
      const x = v[field];
      if (x !== null && x * 2 > v.limit * 3) issue(field, 'suspicious_over_limit');
    }
  }

  const statementCell = cell('statement_day');
  if (statementCell) {
    const d = readDayCell(statementCell);
    if (d.kind === 'day') v.statement_day = d.day;
    else if (d.kind === 'date') v.statement_day = parseDate(d.date).day;
    else issue('statement_day', 'invalid');
  }

  const dueCell = cell('due_value');
  if (dueCell) {
    const d = readDayCell(dueCell);
    if (d.kind === 'day') [v.due_rule, v.due_value] = ['fixed_day', d.day];
    else if (d.kind === 'offset') [v.due_rule, v.due_value] = ['offset_days', d.days];
    else if (d.kind === 'date') v.due_date = d.date;
    else issue('due_value', 'invalid');
  }

  const firstCell = cell('first_date');
  if (firstCell) {
    v.first_date = readDateText(firstCell);
    if (!v.first_date) issue('first_date', 'invalid');
  }

  const countCell = cell('count');
  if (countCell) {
    const m = /^(\d{1,3})(?: (?:ay|taksit|adet))?$/.exec(normalizeKey(countCell));
    const n = m ? Number(m[1]) : 0;
    if (n > 0) v.count = n;
    else issue('count', 'invalid');
  }

  const paidCell = cell('paid_count');
  if (paidCell) {
    const m = /^(\d{1,3})(?: (?:taksit|adet))?$/.exec(normalizeKey(paidCell));
    const n = m ? Number(m[1]) : -1;
    if (n >= 0 && (v.count === null || n <= v.count)) v.paid_count = n;
    else issue('paid_count', 'invalid');
  }

  const rateCell = cell('interest_rate');
  if (rateCell) {
    v.rate_monthly_bp = readRateText(rateCell);
    if (v.rate_monthly_bp === null) issue('interest_rate', 'invalid');
  }
  return { values: v, issues };
}
