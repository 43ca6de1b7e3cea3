import { daysBetween } from '../core';
import { stampLabel } from './labels';
import { omit } from './omit';
import { ownerOf } from './owners';
import { displayName, findRecord, keepRecords, recordKindName, recordIds, trCollator, } from './records';
export const TRASH_DAYS = 30;
// Records that go wherever this one goes, however deep: its supplementary cards and what is
// paid from it or from them.
export function dependantsOf(p, id) {
    const out = [];
    const seen = new Set([id]);
    const queue = [id];
    while (queue.length) {
        const from = queue.shift();
        const direct = [
            ...(p.cards ?? [])
                .filter((c) => c.account.parent_card_id === from)
                .map((c) => c.account.source_id),
            ...(p.obligations ?? []).filter((o) => o.source_id === from).map((o) => o.id),
        ];
        for (const dep of direct) {
            if (seen.has(dep))
                continue;
            seen.add(dep);
            out.push(dep);
            queue.push(dep);
        }
    }
    return out;
}
export function trashRecord(data, id, today) {
    let next = stampLabel(data, id, today, {
        silindi: today,
        ...(data.labels[id] ? {} : { name: id }),
    });
    for (const dep of dependantsOf(data.portfolio, id)) {
        if (data.labels[dep]?.silindi)
            continue;
        next = stampLabel(next, dep, today, { silindi: today, silindiIle: id });
    }
    return next;
}
export function restoreRecord(data, id, today) {
    let next = stampLabel(data, id, today, { silindi: undefined, silindiIle: undefined });
    for (const [ref, label] of Object.entries(data.labels)) {
        if (label.silindiIle === id)
            next = stampLabel(next, ref, today, { silindi: undefined, silindiIle: undefined });
    }
    const owner = ownerOf(data.portfolio, id);
    const owners = next.portfolio.owners;
    if (owner && owners?.some((o) => o.id === owner && o.silindi)) {
        const restored = owners.map((o) => (o.id === owner ? omit(o, 'silindi', 'archived') : o));
        next = { ...next, portfolio: { ...next.portfolio, owners: restored } };
    }
    return next;
}
function withoutLabels(labels, ids) {
    return Object.fromEntries(Object.entries(labels).filter(([id]) => !ids.has(id)));
}
export function purgeRecord(data, id) {
    const p = data.portfolio;
    const roots = [
        id,
        ...Object.entries(data.labels)
            .filter(([, l]) => l.silindiIle === id)
            .map(([ref]) => ref),
    ];
    const gone = new Set();
    for (const root of roots) {
        gone.add(root);
        for (const dep of dependantsOf(p, root))
            gone.add(dep);
    }
    let portfolio = keepRecords(p, (_kind, ref) => !gone.has(ref));
    if (p.owners?.some((o) => o.silindi)) {
        const owning = new Set(recordIds(portfolio).map((ref) => ownerOf(portfolio, ref)));
        const owners = p.owners.filter((o) => !o.silindi || owning.has(o.id));
        if (owners.length !== p.owners.length) {
            portfolio = { ...portfolio, owners };
            if (!owners.length)
                delete portfolio.owners;
        }
    }
    return { portfolio, labels: withoutLabels(data.labels, gone) };
}
// Entries of the trash: records sent there themselves, not those that went with another.
function trashEntries(data) {
    return Object.entries(data.labels)
        .filter(([, l]) => l.silindi && !l.silindiIle)
        .map(([ref, l]) => [ref, l.silindi]);
}
export function purgeExpired(data, today, days = TRASH_DAYS) {
    let next = data;
    for (const [ref, silindi] of trashEntries(data)) {
        if (daysBetween(silindi, today) >= days)
            next = purgeRecord(next, ref);
    }
    return next;
}
export function emptyTrash(data) {
    return trashEntries(data).reduce((next, [ref]) => purgeRecord(next, ref), data);
}
export function trashList(data, today) {
    const rows = [];
    for (const [ref, silindi] of trashEntries(data)) {
        const found = findRecord(data.portfolio, ref);
        if (!found)
            continue;
        const bagli = Object.entries(data.labels).filter(([dep, l]) => l.silindiIle === ref && findRecord(data.portfolio, dep)).length;
        rows.push({
            ref,
            ad: displayName(data, ref),
            tur: recordKindName(found),
            silindi,
            kalanGun: Math.max(TRASH_DAYS - daysBetween(silindi, today), 0),
            bagli,
        });
    }
    return rows.sort((a, b) => a.silindi === b.silindi ? trCollator.compare(a.ad, b.ad) : a.silindi < b.silindi ? 1 : -1);
}
export function withoutTrash(data) {
    const inTrash = (id) => !!data.labels[id]?.silindi;
    if (!recordIds(data.portfolio).some(inTrash))
        return data;
    return { ...data, portfolio: keepRecords(data.portfolio, (_kind, id) => !inTrash(id)) };
}
