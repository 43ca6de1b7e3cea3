// Owners are the units of sharing: their ids must be UUIDs, and every record belongs to the
// unit of the owner of the debt it describes.
import { addMonths, calendarRows, monthOf, ownerOf, toRecords, } from '../engine';
import { targetOfRef } from '../engine/portfolio';
export const UUID = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/i;
export const DEFAULT_NAME = 'Kişisel';
// The implicit owner of data that names none.
const IMPLICIT_OWNER = 'kisisel';
const rewrite = (list, ids) => list?.map((e) => e.owner_id && ids.has(e.owner_id) ? { ...e, owner_id: ids.get(e.owner_id) } : e);
function withOwnerIds(data, ids, p) {
    const labels = {};
    for (const [id, label] of Object.entries(data.labels ?? {})) {
        labels[id] =
            label.unit_id && ids.has(label.unit_id)
                ? { ...label, unit_id: ids.get(label.unit_id) }
                : label;
    }
    return {
        portfolio: {
            ...p,
            cards: rewrite(p.cards, ids),
            overdrafts: rewrite(p.overdrafts, ids),
            loans: rewrite(p.loans, ids),
            obligations: rewrite(p.obligations, ids),
            personal_debts: rewrite(p.personal_debts, ids),
        },
        labels,
    };
}
/** Every owner gets a UUID (references rewritten); without owners one is made when `create`. */
export function ensureOwnerIds(data, newId, name = DEFAULT_NAME, create = true) {
    const owners = data.portfolio.owners ?? [];
    const ids = new Map();
    if (owners.length === 0) {
        if (!create)
            return data;
        const id = newId();
        ids.set(IMPLICIT_OWNER, id);
        return withOwnerIds(data, ids, { ...data.portfolio, owners: [{ id, name, color: null }] });
    }
    for (const o of owners)
        if (!UUID.test(o.id))
            ids.set(o.id, newId());
    if (ids.size === 0)
        return data;
    const p = {
        ...data.portfolio,
        owners: owners.map((o) => (ids.has(o.id) ? { ...o, id: ids.get(o.id) } : o)),
    };
    return withOwnerIds(data, ids, p);
}
const head = (id) => {
    const bar = id.indexOf('|');
    return bar < 0 ? id : id.slice(0, bar);
};
const text = (v) => (typeof v === 'string' ? v : null);
function debtOf(r) {
    switch (r.entity) {
        case 'sources':
        case 'obligations':
        case 'labels':
            return r.id;
        case 'card_terms':
        case 'statements':
        case 'overdraft_terms':
            return text(r.data.source_id) ?? head(r.id);
        case 'rates':
        case 'balance_snapshots':
            return text(r.data.target_id) ?? head(r.id);
        case 'overdraft_charges':
        case 'overdraft_periods':
            return head(r.id);
        default:
            return null;
    }
}
// Payment target → the debt whose calendar row it pays, over the months around every payment.
function paymentDebts(data, ctx, records) {
    const months = new Set();
    for (const r of records) {
        const paid = r.entity === 'payments' ? text(r.data.paid_on) : null;
        if (!paid)
            continue;
        const m = monthOf(paid);
        for (let k = -3; k <= 2; k++)
            months.add(addMonths(m, k));
    }
    const debts = new Map();
    for (const month of months) {
        for (const row of calendarRows(data, ctx, month)) {
            // A paid row no longer offers its item reference; its key still is that reference.
            const target = targetOfRef(row.key);
            if (target && !debts.has(target))
                debts.set(target, row.ref);
        }
    }
    return debts;
}
/**
 * The records of the data grouped by owner id (a group for every stored owner). A record whose
 * owner cannot be told goes to `defaultOwner` and its "entity|id" into `unresolved`.
 */
export function recordsByOwner(data, ctx, defaultOwner, unresolved = new Set()) {
    const groups = new Map();
    for (const o of data.portfolio.owners ?? [])
        groups.set(o.id, []);
    const put = (owner, r) => {
        let g = groups.get(owner);
        if (!g)
            groups.set(owner, (g = []));
        g.push(r);
    };
    const records = toRecords(data);
    const bare = { ...data.portfolio, owners: [] };
    let payments = null;
    for (const r of records) {
        if (r.entity === 'owners') {
            put(r.id, r);
            continue;
        }
        let debt;
        if (r.entity === 'payments') {
            payments ??= paymentDebts(data, ctx, records);
            debt = payments.get(String(r.data.target_id)) ?? null;
        }
        else {
            debt = debtOf(r);
        }
        const owner = debt === null ? undefined : ownerOf(bare, debt);
        if (owner) {
            put(owner, r);
        }
        else {
            unresolved.add(`${r.entity}|${r.id}`);
            put(defaultOwner, r);
        }
    }
    return groups;
}
