// Field names sorted, written as [name, value] pairs: two devices that wrote the same id with
// different contents agree on which one survives.
function canonicalText(p) {
    const rec = p;
    const keys = Object.keys(rec)
        .filter((k) => rec[k] !== undefined)
        .sort();
    return JSON.stringify(keys.map((k) => [k, rec[k]]));
}
// The text is needed only when two records share an id. It is made at once for a record whose
// text could fail to be written, so such a record fails as soon as it is met.
function plainFields(p) {
    const rec = p;
    for (const k of Object.keys(rec)) {
        const v = rec[k];
        if ((typeof v === 'object' && v !== null) || typeof v === 'bigint')
            return false;
    }
    return true;
}
const byText = (a, b) => (a < b ? -1 : a > b ? 1 : 0);
/** One record per id (the smallest canonical form wins), ordered by `paid_on`, then `id`. */
export function dedupePayments(payments) {
    const chosen = new Map();
    for (const p of payments) {
        const text = plainFields(p) ? null : canonicalText(p);
        const seen = chosen.get(p.id);
        if (!seen) {
            chosen.set(p.id, { p, text });
        }
        else if (seen.p !== p) {
            const mine = text ?? canonicalText(p);
            const theirs = (seen.text ??= canonicalText(seen.p));
            if (mine < theirs)
                chosen.set(p.id, { p, text: mine });
        }
    }
    return [...chosen.values()]
        .map((c) => c.p)
        .sort((a, b) => byText(a.paid_on, b.paid_on) || byText(a.id, b.id));
}
