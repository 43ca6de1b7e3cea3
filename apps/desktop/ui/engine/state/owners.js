import { findRecord, keepRecords, mapRecords, replaceEntry } from './records';
export const DEFAULT_OWNER_ID = 'kisisel';
export const DEFAULT_OWNER = { id: DEFAULT_OWNER_ID, name: 'Kişisel', color: '#19b5a8' };
export const OWNER_PALETTE = [
    '#19b5a8',
    '#4c7dff',
    '#e0457f',
    '#e3a42c',
    '#cc6a3c',
    '#7f9a3a',
    '#2f9fc8',
    '#8c97b0',
];
// The owner filter's value for "every owner".
export const ALL_OWNERS = 'tumu';
const firstOwner = (p) => p.owners?.[0]?.id;
function cardOwner(p, id, seen = new Set()) {
    seen.add(id);
    const card = p.cards?.find((c) => c.account.source_id === id);
    if (!card)
        return undefined;
    if (card.owner_id)
        return card.owner_id;
    const parent = card.account.parent_card_id;
    if (parent && !seen.has(parent) && p.cards?.some((c) => c.account.source_id === parent)) {
        return cardOwner(p, parent, seen);
    }
    return firstOwner(p);
}
const isCard = (p, id) => !!id && !!p.cards?.some((c) => c.account.source_id === id);
export function ownerOf(p, id) {
    const found = findRecord(p, id);
    if (!found)
        return undefined;
    if (found.kind === 'card')
        return cardOwner(p, id);
    const entry = found.entry;
    if (entry.owner_id)
        return entry.owner_id;
    if (found.kind === 'obligation') {
        const source = found.entry.source_id;
        if (source && isCard(p, source))
            return cardOwner(p, source);
    }
    return firstOwner(p);
}
export function ownerIdOrDefault(p, id) {
    return ownerOf(p, id) ?? DEFAULT_OWNER_ID;
}
export function ownerName(p, id) {
    const owner = ownerIdOrDefault(p, id);
    return withOwners(p).owners.find((o) => o.id === owner)?.name ?? '';
}
export function withOwners(p) {
    return p.owners?.length ? p : { ...p, owners: [DEFAULT_OWNER] };
}
export function activeOwners(p) {
    const active = (p.owners ?? []).filter((o) => !o.archived);
    return active.length ? active : [DEFAULT_OWNER];
}
export function filterByOwner(p, owner) {
    return keepRecords(p, (_kind, id) => ownerIdOrDefault(p, id) === owner);
}
export function addOwner(data, owner) {
    const p = withOwners(data.portfolio);
    return { ...data, portfolio: { ...p, owners: [...p.owners, owner] } };
}
// Records that follow another record's owner (supplementary cards, bills paid by card) stay
// implicit; everything else gets the first owner written on it.
export function withExplicitOwners(p) {
    const owned = withOwners(p);
    const first = owned.owners[0].id;
    return mapRecords(owned, (kind, entry) => {
        if (entry.owner_id)
            return entry;
        if (kind === 'card' && entry.account.parent_card_id)
            return entry;
        if (kind === 'obligation' && isCard(p, entry.source_id))
            return entry;
        return { ...entry, owner_id: first };
    });
}
export function moveOwner(data, ownerId, step) {
    const p = withExplicitOwners(data.portfolio);
    const owners = p.owners;
    const active = owners.filter((o) => !o.archived);
    const at = active.findIndex((o) => o.id === ownerId);
    const neighbour = at < 0 ? undefined : active[at + step];
    if (!neighbour)
        return data;
    const next = [...owners];
    const i = owners.findIndex((o) => o.id === ownerId);
    const j = owners.findIndex((o) => o.id === neighbour.id);
    [next[i], next[j]] = [next[j], next[i]];
    return { ...data, portfolio: { ...p, owners: next } };
}
export function assignOwner(data, recordId, ownerId) {
    const found = findRecord(data.portfolio, recordId);
    if (!found)
        return data;
    const entry = { ...found.entry, owner_id: ownerId };
    return { ...data, portfolio: replaceEntry(data.portfolio, found, entry) };
}
// Position of an owner's name among the active owners; unknown names sort last.
export function ownerSortKey(p) {
    const names = activeOwners(p).map((o) => o.name);
    return (name) => {
        const i = names.indexOf(name);
        return i < 0 ? names.length : i;
    };
}
