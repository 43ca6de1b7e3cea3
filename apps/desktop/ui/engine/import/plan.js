import { addMonths, clampedDate, compareText, monthOf, parseMonth } from '../core';
import { maskedText, normalizeKey } from './columns';
import { readRow } from './row';
/** The next date on or after today falling on that day of the month (clamped to short months). */
function nextDay(day, today) {
    const month = monthOf(today);
    const { year, month: m } = parseMonth(month);
    const here = clampedDate(year, m, day);
    if (compareText(here, today) >= 0)
        return here;
    const next = parseMonth(addMonths(month, 1));
    return clampedDate(next.year, next.month, day);
}
function lastStatementDate(day, today) {
    const month = monthOf(today);
    const { year, month: m } = parseMonth(month);
    const here = clampedDate(year, m, day);
    if (compareText(here, today) <= 0)
        return here;
    const prev = parseMonth(addMonths(month, -1));
    return clampedDate(prev.year, prev.month, day);
}
export function buildDraft(kind, v, options) {
    const missing = [];
    const need = (value, field) => {
        if (value === null)
            missing.push(field);
        return value !== null;
    };
    const { unit_id, today } = options;
    const fixedDate = v.due_rule === 'fixed_day' && v.due_value !== null ? nextDay(v.due_value, today) : null;
    const obligation = (k, fields) => ({
        kind: k,
        unit_id,
        obligation: {
            kind: k, name: v.name, bank_name: v.bank, counterparty: v.counterparty, unit: v.unit,
            principal: v.principal, installment_amount: v.installment_amount, count: v.count,
            first_date: v.first_date, frequency: 'monthly', end_date: null, open_ended: false,
            rate_monthly_bp: v.rate_monthly_bp, drawn_on: null, ...fields,
        },
    });
    const result = (draft) => ({ draft: missing.length ? null : draft, missing });
    switch (kind) {
        case 'card': {
            need(v.bank, 'bank');
            need(v.statement_day, 'statement_day');
            if (v.due_rule === null && v.due_date === null)
                missing.push('due_value');
            if (v.minimum !== null)
                need(v.amount, 'amount');
            if (missing.length)
                return { draft: null, missing };
            return result({
                kind,
                unit_id,
                source: { type: 'card', bank_name: v.bank, name: v.name ?? v.bank, last4: v.last4, limit: v.limit },
                terms: { statement_day: v.statement_day, due_rule: v.due_rule, due_value: v.due_value, valid_from: null },
                statement: v.amount === null
                    ? null
                    : {
                        period_end: lastStatementDate(v.statement_day, today),
                        statement_amount: v.amount,
                        minimum_amount: v.minimum,
                        due_date: v.due_date,
                        entered_by: 'import',
                        status: 'exact',
                    },
            });
        }
        case 'overdraft':
            if (!need(v.bank, 'bank'))
                return { draft: null, missing };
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
            return result(obligation(kind, {
                name: v.name ?? v.counterparty ?? v.bank,
                principal: amount,
                installment_amount: amount,
                count: 1,
                first_date: date,
            }));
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
            return result(obligation(kind, {
                counterparty,
                principal: amount,
                installment_amount: date ? amount : null,
                count: date ? 1 : null,
                first_date: date,
                open_ended: !date,
            }));
        }
        case 'recurring': {
            const name = v.name ?? v.bank;
            need(name, 'name');
            const amount = v.installment_amount ?? v.amount;
            need(amount, 'installment_amount');
            const date = v.first_date ?? v.due_date ?? fixedDate;
            need(date, 'due_value');
            return result(obligation(kind, { name, installment_amount: amount, count: null, first_date: date, open_ended: true }));
        }
    }
}
const TOTALS = ['genel toplam', 'ara toplam', 'toplam', 'total', 'grand total', 'sum'];
const isTotal = (text) => {
    const n = normalizeKey(text);
    return TOTALS.some((t) => n === t || n.startsWith(`${t} `));
};
export function identityKey(v) {
    return [
        v.kind ?? '',
        normalizeKey(v.bank ?? ''),
        normalizeKey(v.name ?? v.counterparty ?? v.bank ?? ''),
        v.last4 ?? '',
    ].join('|');
}
/** The plan in steps of `chunk` rows, yielding the share of rows done, so a long sheet can
 * be planned between frames. */
export function* planSteps(sheet, mapping, options, chunk = 1000) {
    const plan = { ready: [], incomplete: [], unreadable: [], duplicates: [] };
    const seen = new Map();
    const rows = sheet.rows;
    for (let index = options.header_row + 1; index < rows.length; index++) {
        if ((index - options.header_row) % chunk === 0)
            yield index / rows.length;
        planRow(rows[index], index + 1, mapping, options, seen, plan);
    }
    return plan;
}
export function planImport(sheet, mapping, options) {
    const steps = planSteps(sheet, mapping, options, Infinity);
    for (;;) {
        const step = steps.next();
        if (step.done)
            return step.value;
    }
}
function planRow(cells, row, mapping, options, seen, plan) {
    const masked = cells.map(maskedText);
    if (masked.every((c) => c === ''))
        return;
    const { values, issues } = readRow(cells, mapping, { kind: options.kind });
    const entry = { row, values, issues };
    let reason = null;
    if (masked.some(isTotal))
        reason = 'total_row';
    else if (!values.bank && !values.name && !values.counterparty && !values.last4)
        reason = 'no_identity';
    else if (values.kind !== 'personal_debt' && values.unit !== 'TRY')
        reason = 'unsupported_currency';
    if (reason) {
        plan.unreadable.push({ ...entry, reason });
        return;
    }
    const built = values.kind
        ? buildDraft(values.kind, values, options)
        : { draft: null, missing: ['kind'] };
    entry.missing = built.missing;
    if (built.draft)
        entry.draft = built.draft;
    const key = identityKey(values);
    const earlier = seen.get(key);
    if (earlier === undefined)
        seen.set(key, row);
    if (!built.draft || issues.length)
        plan.incomplete.push(entry);
    else if (earlier !== undefined)
        plan.duplicates.push({ ...entry, duplicate_of: earlier });
    else
        plan.ready.push(entry);
}
