// A card's statements in reading order: undated ones (left by an import) first, then by date.
import { addMonths, checkAmount, monthOf, parseDate, sameItems } from '../core';
import { itemId } from '../model';
export function isSupplementary(account) {
    return typeof account.parent_card_id === 'string' && account.parent_card_id.length > 0;
}
function checkStatement(s) {
    checkAmount(s.statement_amount, 'statement_amount');
    if (s.minimum_amount !== null && s.minimum_amount !== undefined)
        checkAmount(s.minimum_amount, 'minimum_amount');
    if (s.period_end !== null)
        parseDate(s.period_end);
    if (s.due_date !== null && s.due_date !== undefined)
        parseDate(s.due_date);
    return s;
}
// Sorted once per list of statements; the copy catches a list changed in place.
const sortedLists = new WeakMap();
export function sortedStatements(account) {
    const list = account.statements ?? [];
    const known = sortedLists.get(list);
    if (known && sameItems(known.copy, list))
        return known.sorted;
    const sorted = list.map(checkStatement).sort((a, b) => {
        const da = a.period_end ?? '';
        const db = b.period_end ?? '';
        if (da !== db)
            return da < db ? -1 : 1;
        return a.id < b.id ? -1 : a.id > b.id ? 1 : 0;
    });
    sortedLists.set(list, { copy: [...list], sorted });
    return sorted;
}
// The forms below take a list already sorted, so one computation over many periods sorts once.
export function lastDated(sorted) {
    const last = sorted[sorted.length - 1];
    return last && last.period_end !== null ? last : null;
}
export function lastUndated(sorted) {
    let found = null;
    for (const s of sorted)
        if (s.period_end === null)
            found = s;
    return found;
}
export function datedInMonth(sorted, month) {
    return sorted.filter((s) => s.period_end !== null && monthOf(s.period_end) === month);
}
export function repeatedBefore(sorted, month) {
    let found = null;
    for (const s of sorted)
        if (s.period_end !== null && monthOf(s.period_end) < month)
            found = s;
    return found ?? lastUndated(sorted);
}
export function lastStatement(account) {
    return lastDated(sortedStatements(account));
}
export function lastUndatedStatement(account) {
    return lastUndated(sortedStatements(account));
}
export function statementsInMonth(account, month) {
    return datedInMonth(sortedStatements(account), month);
}
/** The statement a period without its own repeats: the last of an earlier month, else the last undated one. */
export function statementBefore(account, month) {
    return repeatedBefore(sortedStatements(account), month);
}
// Every card period is asked for its target many times over: kept by card and month.
const TARGET_CARDS = 10_000;
let periodTargets = new Map();
export function periodTarget(sourceId, month) {
    let byMonth = periodTargets.get(sourceId);
    if (!byMonth) {
        if (periodTargets.size >= TARGET_CARDS)
            periodTargets = new Map();
        byMonth = new Map();
        periodTargets.set(sourceId, byMonth);
    }
    let id = byMonth.get(month);
    if (id === undefined) {
        id = itemId({ kind: 'card', source_id: sourceId, month });
        byMonth.set(month, id);
    }
    return id;
}
/** Payments of a dated statement aim at its period; an undated one is paid under its own id. */
export function statementTarget(account, statement) {
    if (statement.period_end === null)
        return statement.id;
    return periodTarget(account.source_id, monthOf(statement.period_end));
}
/** The periods around today whose payments a card's debt and limit use read. */
export function periodsAroundToday(today) {
    const month = monthOf(today);
    return [-1, 0, 1, 2].map((k) => addMonths(month, k));
}
/** Payment targets of the card: every statement's, and the periods around today's. */
export function cardTargets(account, today) {
    const targets = (account.statements ?? []).map((s) => statementTarget(account, s));
    for (const m of periodsAroundToday(today))
        targets.push(periodTarget(account.source_id, m));
    return targets;
}
