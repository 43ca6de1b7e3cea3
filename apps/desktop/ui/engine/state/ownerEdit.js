import { activeOwners, ownerOf, withExplicitOwners, withOwners } from './owners';
import { mapRecords, recordIds } from './records';
import { trashRecord } from './trash';
/** Sets an owner's name and colour; the default owner is stored first when none is. */
export function editOwner(data, ownerId, name, color) {
    const p = withOwners(data.portfolio);
    if (!p.owners.some((o) => o.id === ownerId))
        return data;
    const owners = p.owners.map((o) => (o.id === ownerId ? { ...o, name: name.trim(), color } : o));
    return { ...data, portfolio: { ...p, owners } };
}
/** The owner's records that are not in the trash. */
export function ownerRecords(data, ownerId) {
    const p = data.portfolio;
    const first = activeOwners(p)[0]?.id;
    return recordIds(p).filter((id) => !data.labels[id]?.silindi && (ownerOf(p, id) ?? first) === ownerId);
}
/**
 * Deletes an owner, moving its records to another owner or sending them to the trash with it.
 * Refused (data unchanged) unless more than one active owner exists.
 */
export function deleteOwner(data, ownerId, how, today) {
    if (activeOwners(data.portfolio).length < 2)
        return data;
    const explicit = { ...data, portfolio: withExplicitOwners(data.portfolio) };
    const owners = explicit.portfolio.owners;
    if (!owners.some((o) => o.id === ownerId))
        return data;
    const records = ownerRecords(explicit, ownerId);
    if (how.kind === 'tasi') {
        if (how.to === ownerId || !owners.some((o) => o.id === how.to && !o.archived))
            return data;
        const moved = mapOwnerIds(explicit, ownerId, how.to);
        return withoutOwner(moved, ownerId);
    }
    let next = {
        ...explicit,
        portfolio: {
            ...explicit.portfolio,
            owners: owners.map((o) => (o.id === ownerId ? { ...o, archived: true, silindi: today } : o)),
        },
    };
    for (const id of records) {
        if (!next.labels[id]?.silindi)
            next = trashRecord(next, id, today);
    }
    return records.length ? next : withoutOwner(next, ownerId);
}
function mapOwnerIds(data, from, to) {
    const portfolio = mapRecords(data.portfolio, (_kind, entry) => entry.owner_id === from ? { ...entry, owner_id: to } : entry);
    return { ...data, portfolio };
}
function withoutOwner(data, ownerId) {
    const owners = data.portfolio.owners.filter((o) => o.id !== ownerId);
    return { ...data, portfolio: { ...data.portfolio, owners } };
}
