import { dependantsOf } from './trash';
import { stampLabel } from './labels';
import { displayName, findRecord, keepRecords, recordKindName, trCollator, } from './records';
// The portfolio the screens list: archived records and everything that hangs on them left out.
export function visiblePortfolio(data) {
    const p = data.portfolio;
    const hidden = new Set();
    for (const [id, label] of Object.entries(data.labels)) {
        if (label.archived !== true || hidden.has(id))
            continue;
        hidden.add(id);
        for (const dep of dependantsOf(p, id))
            hidden.add(dep);
    }
    if (hidden.size === 0)
        return p;
    return keepRecords(p, (_kind, id) => !hidden.has(id));
}
export function archiveRecord(data, id, archived, today) {
    return stampLabel(data, id, today, { archived });
}
export function archiveList(data) {
    const rows = [];
    for (const [ref, label] of Object.entries(data.labels)) {
        if (label.archived !== true || label.silindi)
            continue;
        const found = findRecord(data.portfolio, ref);
        if (!found)
            continue;
        rows.push({
            ref,
            ad: displayName(data, ref),
            tur: recordKindName(found),
            tarih: label.updated_at ?? null,
        });
    }
    return rows.sort((a, b) => (a.tarih === b.tarih
        ? 0
        : a.tarih === null
            ? 1
            : b.tarih === null
                ? -1
                : a.tarih < b.tarih
                    ? 1
                    : -1) || trCollator.compare(a.ad, b.ad));
}
