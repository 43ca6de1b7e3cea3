export const RECORD_LISTS = {
    card: 'cards',
    overdraft: 'overdrafts',
    loan: 'loans',
    obligation: 'obligations',
    personal_debt: 'personal_debts',
};
export const cardId = (c) => c.account.source_id;
export const overdraftId = (o) => o.account.source_id;
export const debtId = (d) => d.debt.id;
export function entryId(kind, entry) {
    switch (kind) {
        case 'card':
            return cardId(entry);
        case 'overdraft':
            return overdraftId(entry);
        case 'personal_debt':
            return debtId(entry);
        default:
            return entry.id;
    }
}
export const RECORD_KINDS = Object.keys(RECORD_LISTS);
export function findRecord(p, id) {
    for (const kind of RECORD_KINDS) {
        const list = RECORD_LISTS[kind];
        const entries = (p[list] ?? []);
        const index = entries.findIndex((e) => entryId(kind, e) === id);
        if (index >= 0)
            return { kind, list, index, entry: entries[index] };
    }
    return undefined;
}
// Every record id of the portfolio, list by list.
export function recordIds(p) {
    return RECORD_KINDS.flatMap((kind) => (p[RECORD_LISTS[kind]] ?? []).map((e) => entryId(kind, e)));
}
// The portfolio with every list kept only where the test holds.
export function keepRecords(p, keep) {
    const out = { ...p };
    for (const kind of RECORD_KINDS) {
        const list = RECORD_LISTS[kind];
        const entries = p[list];
        if (entries)
            out[list] = entries.filter((e) => keep(kind, entryId(kind, e), e));
    }
    return out;
}
// The portfolio with every entry passed through `map` (same object when it returns its input).
export function mapRecords(p, map) {
    let changed = false;
    const out = { ...p };
    for (const kind of RECORD_KINDS) {
        const list = RECORD_LISTS[kind];
        const entries = p[list];
        if (!entries)
            continue;
        const next = entries.map((e) => map(kind, e));
        if (next.some((e, i) => e !== entries[i])) {
            changed = true;
            out[list] = next;
        }
    }
    return changed ? out : p;
}
export function replaceEntry(p, found, entry) {
    const entries = [...p[found.list]];
    entries[found.index] = entry;
    return { ...p, [found.list]: entries };
}
// Kind names shown in the archive and trash lists.
export function recordKindName(found) {
    switch (found.kind) {
        case 'card':
            return found.entry.account.parent_card_id ? 'Ek kart' : 'Kart';
        case 'overdraft':
            return 'Hesap (KMH)';
        case 'loan':
            return 'Kredi';
        case 'personal_debt':
            return 'Kişiye borç';
        case 'obligation':
            return OBLIGATION_KIND_NAMES[found.entry.kind] ?? 'Ödeme';
    }
}
const OBLIGATION_KIND_NAMES = {
    installment: 'Taksit',
    recurring: 'Düzenli ödeme',
    cheque: 'Çek',
    note: 'Senet',
};
/** A record's name everywhere: its label's name, else its own name, else the person it is owed to, else its id. */
export function displayName(data, id) {
    const named = data.labels[id]?.name;
    if (named)
        return named;
    const found = findRecord(data.portfolio, id);
    if (found?.kind === 'obligation')
        return found.entry.name || id;
    if (found?.kind === 'personal_debt')
        return found.entry.debt.counterparty || id;
    return id;
}
export const trCollator = new Intl.Collator('tr');
