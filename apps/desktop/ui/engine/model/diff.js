import { canonicalJson } from './canonical';
import { isMappedRecord } from './read';
import { checkWritable, sameCanonical } from './sameCanonical';
/** A record's (entity, id) as one map key; entities never contain a NUL. */
export function recordKeyText(key) {
    return `${key.entity}\u0000${key.id}`;
}
// A changed record is written out in full, so data that cannot be written fails here as well.
function unchanged(before, data) {
    if (sameCanonical(before, data))
        return true;
    canonicalJson(data);
    return false;
}
/**
 * The writes that turn the stored set `known` into `now`. Payments are immutable in the
 * vault: a known payment is never re-sent nor deleted, since a changed copy would make the
 * host refuse the whole batch. Records the reader does not map (device-local values, kinds
 * this version does not know) are never deleted either.
 */
export function diffRecords(known, now) {
    const knownData = new Map();
    for (const r of known) {
        checkWritable(r.data);
        knownData.set(recordKeyText(r), r.data);
    }
    const upserts = [];
    const produced = new Set();
    for (const r of now) {
        const key = recordKeyText(r);
        if (produced.has(key))
            continue;
        produced.add(key);
        if (!knownData.has(key) || (r.entity !== 'payments' && !unchanged(knownData.get(key), r.data))) {
            upserts.push({ entity: r.entity, id: r.id, data: r.data });
        }
    }
    const deletes = [];
    const deleted = new Set();
    for (const r of known) {
        const key = recordKeyText(r);
        if (produced.has(key) || deleted.has(key) || r.entity === 'payments' || !isMappedRecord(r))
            continue;
        deleted.add(key);
        deletes.push({ entity: r.entity, id: r.id });
    }
    return { upserts, deletes };
}
