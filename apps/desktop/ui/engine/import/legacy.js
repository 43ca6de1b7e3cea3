import { BANK_PALETTE, bankGradient, bankLabelFields } from '../catalog';
import { addOwner, addRecord, assignOwner, DEFAULT_OWNER_ID, findRecord, OWNER_PALETTE, setCardDebt } from '../state';
import { bankFromText } from './apply';
const text = (v) => (typeof v === 'string' ? v.trim() : typeof v === 'number' ? String(v) : '');
/** Lira as a number or a text with a decimal comma, in kuruş; none when empty or unreadable. */
function kurus(v) {
    const t = text(v).replace(/\s/g, '').replace(',', '.');
    if (!t)
        return null;
    const n = Number(t);
    return Number.isFinite(n) ? Math.round(n * 100) : null;
}
function day(v) {
    const n = Number(text(v));
    return Number.isInteger(n) && n >= 1 && n <= 31 ? n : null;
}
const NETWORKS = { visa: 'visa', master: 'mastercard', troy: 'troy', amex: 'amex' };
export function isLegacyData(value) {
    return typeof value === 'object' && value !== null && Array.isArray(value.cards);
}
export function importLegacy(data, legacy, today) {
    let next = data;
    let sahip = 0;
    const owners = (legacy.owners ?? []).filter((o) => text(o.id));
    const ownerMap = new Map(owners.map((o) => [text(o.id), text(o.id)]));
    const business = new Set(owners.filter((o) => o.owner_type === 'business').map((o) => text(o.id)));
    const personal = owners.find((o) => o.owner_type === 'personal');
    // A second run finds the personal owner it made the first time under the default id.
    const madeBefore = next.portfolio.owners?.some((o) => o.id === DEFAULT_OWNER_ID && personal && o.name === text(personal.name));
    if (madeBefore)
        ownerMap.set(text(personal.id), DEFAULT_OWNER_ID);
    else if (!next.portfolio.owners?.length && personal) {
        const color = text(personal.color) || '#19b5a8';
        const owner = { id: DEFAULT_OWNER_ID, name: text(personal.name) || 'Kişisel', color };
        next = { ...next, portfolio: { ...next.portfolio, owners: [owner] } };
        ownerMap.set(text(personal.id), DEFAULT_OWNER_ID);
        sahip++;
    }
    owners.forEach((o, position) => {
        const id = ownerMap.get(text(o.id));
        if (next.portfolio.owners?.some((x) => x.id === id))
            return;
        const color = text(o.color) || OWNER_PALETTE[(position + 1) % OWNER_PALETTE.length];
        next = addOwner(next, { id, name: text(o.name) || id, color });
        sahip++;
    });
    let kart = 0;
    let guncellenen = 0;
    let atlanan = 0;
    const cards = (legacy.cards ?? []).filter((c) => text(c.id));
    const isMain = (c) => !text(c.parent_card_id);
    const ordered = [...cards.filter(isMain), ...cards.filter((c) => !isMain(c))];
    for (const c of ordered) {
        const id = text(c.id);
        const debt = kurus(c.current_debt);
        const existing = findRecord(next.portfolio, id);
        if (existing) {
            if (existing.kind !== 'card') {
                atlanan++;
                continue;
            }
            const account = existing.entry.account;
            const snapshots = account.balance_snapshots ?? [];
            if (!account.parent_card_id && debt !== null && snapshots[snapshots.length - 1]?.amount !== debt) {
                next = setCardDebt(next, id, today, debt, today);
                guncellenen++;
            }
            continue;
        }
        const statementDay = day(c.statement_day);
        const dueDay = day(c.due_day);
        const parent = isMain(c) ? null : text(c.parent_card_id);
        if (statementDay === null || dueDay === null || (parent && findRecord(next.portfolio, parent)?.kind !== 'card')) {
            atlanan++;
            continue;
        }
        const bank = bankFromText(text(c.bank));
        const owner = ownerMap.get(text(c.owner_id));
        const entry = {
            account: {
                source_id: id,
                limit: parent ? null : kurus(c.limit_amount),
                parent_card_id: parent,
                tax_profile: owner && business.has(text(c.owner_id)) ? 'commercial' : 'individual',
                terms: [{ statement_day: statementDay, due_rule: 'fixed_day', due_value: dueDay, valid_from: null }],
                statements: [],
            },
        };
        if (c.is_active === false)
            entry.account.inactive = true;
        const label = {
            name: text(c.nickname) || bank.chip,
            ...bankLabelFields(bank),
            gradient: bankGradient(bank.id) ?? BANK_PALETTE[kart % BANK_PALETTE.length].gradient,
            updated_at: today,
        };
        const last4 = text(c.last4);
        if (/^\d{4}$/.test(last4))
            label.last4 = last4;
        const network = NETWORKS[text(c.network)];
        if (network)
            label.network = network;
        next = addRecord(next, id, label, { cards: [entry] });
        if (!parent && debt !== null)
            next = setCardDebt(next, id, today, debt, today);
        if (owner)
            next = assignOwner(next, id, owner);
        kart++;
    }
    const hareket = Number(legacy.transactions_count);
    return { data: next, sahip, kart, guncellenen, atlanan, hareket: Number.isInteger(hareket) && hareket > 0 ? hareket : 0 };
}
