import { scanMonthView } from '../portfolio/month';
import { targetOfRef } from '../portfolio/ledger';
import { cached } from '../portfolio/memo';
import { scanPortfolio } from '../portfolio/scan';
import { DEFAULT_OWNER } from '../state';
function byId(list, id) {
    const m = new Map();
    for (const t of list ?? [])
        if (!m.has(id(t)))
            m.set(id(t), t);
    return m;
}
function recordsOf(p) {
    return {
        cards: byId(p.cards, (c) => c.account.source_id),
        loans: byId(p.loans, (l) => l.id),
        obligations: byId(p.obligations, (o) => o.id),
        overdrafts: byId(p.overdrafts, (o) => o.account.source_id),
        debts: byId(p.personal_debts, (d) => d.debt.id),
    };
}
const NO_LABELS = {};
const NO_OWNERS = [];
// Labels and owner lists by number, to name what a kept answer was made with.
let numbered = 0;
const numbers = new WeakMap();
const numberOf = (o) => cached(numbers, o, () => ++numbered);
const lookups = new WeakMap();
/** The lookup of the data for the day: one per portfolio scan and labels. */
export function makeLookup(data, calc) {
    const scan = scanPortfolio(data.portfolio, calc);
    const labels = data.labels ?? NO_LABELS;
    const byLabels = cached(lookups, scan, () => new WeakMap());
    return cached(byLabels, labels, () => buildLookup(data, scan, labels));
}
function buildLookup(data, scan, labels) {
    const p = scan.portfolio;
    const { ctx, ledger } = scan;
    const records = scan.remember('records', () => recordsOf(p));
    const { cards, loans, obligations, overdrafts, debts } = records;
    const firstOwner = p.owners?.[0]?.id;
    const ownerNames = new Map((p.owners?.length ? p.owners : [DEFAULT_OWNER]).map((o) => [o.id, o.name]));
    const ownerMemo = new Map();
    // What a kept row was made with besides its record.
    const madeWith = `|${numberOf(p.owners ?? NO_OWNERS)}`;
    const allLabels = numberOf(labels);
    const inputs = [p];
    const cardOwner = (id) => {
        const seen = new Set();
        let card = cards.get(id);
        while (card) {
            seen.add(card.account.source_id);
            if (card.owner_id)
                return card.owner_id;
            const parent = card.account.parent_card_id;
            if (!parent || seen.has(parent) || !cards.has(parent))
                break;
            card = cards.get(parent);
        }
        return firstOwner;
    };
    const ownerOfRecord = (id) => {
        if (cards.has(id))
            return cardOwner(id);
        const entry = overdrafts.get(id) ?? loans.get(id) ?? debts.get(id);
        if (entry)
            return entry.owner_id || firstOwner;
        const ob = obligations.get(id);
        if (!ob)
            return undefined;
        if (ob.owner_id)
            return ob.owner_id;
        if (ob.source_id && cards.has(ob.source_id))
            return cardOwner(ob.source_id);
        return firstOwner;
    };
    const ownerId = (id) => {
        let o = ownerMemo.get(id);
        if (o === undefined) {
            o = ownerOfRecord(id) ?? DEFAULT_OWNER.id;
            ownerMemo.set(id, o);
        }
        return o;
    };
    const scanned = (id) => {
        const entry = cards.get(id);
        return entry ? scan.card(entry) : undefined;
    };
    return {
        data,
        ctx,
        portfolio: p,
        labels,
        payments: ledger.all,
        scan,
        ...records,
        effective: (id) => scanned(id)?.account,
        name(id) {
            return (labels[id]?.name || obligations.get(id)?.name || debts.get(id)?.debt.counterparty || id);
        },
        ownerId,
        ownerName: (id) => ownerNames.get(ownerId(id)) ?? '',
        monthView: (month) => scanMonthView(scan, month),
        credits: (id) => scanned(id)?.credits ?? [],
        period: (id, month) => scanned(id)?.period(month),
        isPaid(item) {
            if (item.remaining === 0)
                return true;
            // Something still due was settled against the same payments: not paid.
            if (item.remaining != null && item.remaining > 0)
                return false;
            if (!item.item_ref)
                return false;
            const target = targetOfRef(item.item_ref);
            if (target === null)
                return false;
            return ledger.settle(target, item.amount).paid;
        },
        paymentsOf: (targets) => ledger.subset(targets),
        cardPayments: (id) => scanned(id)?.payments ?? [],
        perRecord(record, id, kind, make) {
            const label = labels[id];
            const own = label === undefined ? 0 : typeof label === 'object' && label ? numberOf(label) : -1;
            // A label that is not an object cannot be told apart: the whole labels name the row then.
            const key = own >= 0 ? `${kind}|${own}${madeWith}` : `${kind}|all${allLabels}${madeWith}`;
            return scan.keep(record, key, inputs, make);
        },
    };
}
