import { omit } from './omit';
import { entryId, findRecord, RECORD_LISTS } from './records';
export function addRecord(data, id, label, entries) {
    const portfolio = { ...data.portfolio };
    for (const [list, added] of Object.entries(entries)) {
        if (added?.length)
            portfolio[list] = [
                ...(portfolio[list] ?? []),
                ...added,
            ];
    }
    return { portfolio, labels: { ...data.labels, [id]: label } };
}
// A rate change is recorded from today on; an unchanged last rate keeps the history as it is.
export function mergeRates(old, next, today) {
    if (!next.length)
        return [...old];
    const last = next[next.length - 1];
    if (old.length && old[old.length - 1].rate_monthly_bp === last.rate_monthly_bp)
        return [...old];
    if (!old.length)
        return [...next];
    return [...old.filter((r) => r.valid_from !== today), { ...last, valid_from: today }];
}
function mergeOverdraft(old, next, today) {
    let snapshots = [...old.account.balance_snapshots];
    if (next.account.balance !== old.account.balance) {
        snapshots = snapshots.filter((s) => s.as_of !== today);
        snapshots.push({ as_of: today, amount: next.account.balance, entered_by: 'user' });
        snapshots.sort((a, b) => (a.as_of < b.as_of ? -1 : a.as_of > b.as_of ? 1 : 0));
    }
    const account = {
        ...next.account,
        rates: mergeRates(old.account.rates, next.account.rates, today),
        balance_snapshots: snapshots,
    };
    if (old.account.charges)
        account.charges = old.account.charges;
    else
        delete account.charges;
    const entry = { ...next, account };
    if (old.periods)
        entry.periods = old.periods;
    else
        delete entry.periods;
    return entry;
}
function mergeLoan(old, next) {
    const merged = {
        ...next,
        rates: next.rates.length ? [next.rates[0], ...old.rates.slice(1)] : old.rates,
        balance_snapshots: old.balance_snapshots,
    };
    if (old.paid_count !== undefined)
        merged.paid_count = old.paid_count;
    else
        delete merged.paid_count;
    return merged;
}
function mergeCard(old, next, today) {
    const account = { ...next.account, statements: old.account.statements };
    for (const key of ['installments', 'balance_snapshots', 'inactive']) {
        if (old.account[key] !== undefined)
            account[key] = old.account[key];
        else
            delete account[key];
    }
    const rates = mergeRates(old.rates ?? [], next.rates ?? [], today);
    const entry = { ...next, account };
    if (rates.length || old.rates || next.rates)
        entry.rates = rates;
    return entry;
}
function mergeEntry(kind, old, next, today) {
    switch (kind) {
        case 'overdraft':
            return mergeOverdraft(old, next, today);
        case 'loan':
            return mergeLoan(old, next);
        case 'personal_debt': {
            const payments = old.payments;
            const rest = omit(next, 'payments');
            return payments ? { ...rest, payments } : rest;
        }
        case 'card':
            return mergeCard(old, next, today);
        case 'obligation': {
            const billed = old.billed_count;
            const rest = omit(next, 'billed_count');
            return billed !== undefined ? { ...rest, billed_count: billed } : rest;
        }
    }
}
function withId(kind, entry, id) {
    switch (kind) {
        case 'card':
        case 'overdraft': {
            const e = entry;
            return { ...e, account: { ...e.account, source_id: id } };
        }
        case 'personal_debt': {
            const e = entry;
            return { ...e, debt: { ...e.debt, id } };
        }
        default:
            return { ...entry, id };
    }
}
function withOwner(entry, owner) {
    const rest = omit(entry, 'owner_id');
    return (owner ? { ...rest, owner_id: owner } : rest);
}
// A form's change: a plain add, or, for an existing record, the add re-run and merged into
// the old record so its history (statements, payments, snapshots, rate changes) survives.
export function editRecord(id, add, today) {
    if (!id)
        return add;
    return (data) => {
        const found = findRecord(data.portfolio, id);
        if (!found)
            return add(data);
        const list = [...data.portfolio[found.list]];
        list.splice(found.index, 1);
        const added = add({ ...data, portfolio: { ...data.portfolio, [found.list]: list } });
        const after = (added.portfolio[found.list] ?? []);
        if (after.length <= list.length)
            return data;
        const fresh = after[after.length - 1];
        const freshId = entryId(found.kind, fresh);
        const merged = withOwner(withId(found.kind, mergeEntry(found.kind, found.entry, fresh, today), id), found.entry.owner_id);
        const rebuilt = after.slice(0, -1);
        rebuilt.splice(found.index, 0, merged);
        const labels = { ...added.labels };
        const newLabel = labels[freshId];
        if (freshId !== id)
            delete labels[freshId];
        labels[id] = { ...data.labels[id], ...newLabel, updated_at: today };
        return { portfolio: { ...added.portfolio, [found.list]: rebuilt }, labels };
    };
}
