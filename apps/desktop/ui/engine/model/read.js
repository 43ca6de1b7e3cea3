import { normaliseLabels } from '../catalog/gradients';
import { Fields, RecordShapeError } from './fields';
import { itemId } from './itemRef';
import { MAPPED_ENTITIES } from './entities';
const OBLIGATION_KINDS = new Set(['installment', 'recurring', 'cheque', 'note']);
/**
 * True for records the reader turns into data, and which a save therefore produces again.
 * Device-local values, bank accounts, non-custom holidays and unknown entities are not.
 */
export function isMappedRecord(r) {
    if (!MAPPED_ENTITIES.has(r.entity))
        return false;
    if (r.entity === 'sources')
        return r.data.type === 'card' || r.data.type === 'overdraft';
    if (r.entity === 'holidays')
        return r.data.kind === 'custom';
    return true;
}
const byId = (a, b) => (a.id < b.id ? -1 : a.id > b.id ? 1 : 0);
function rowsOf(tables, entity) {
    const table = tables.tables.get(entity);
    if (!table)
        return [];
    return [...table].map(([id, data]) => ({ id, f: new Fields(data) })).sort(byId);
}
function groupBy(rows, keyOf) {
    const groups = new Map();
    for (const row of rows) {
        const key = keyOf(row.f);
        const list = groups.get(key);
        if (list)
            list.push(row);
        else
            groups.set(key, [row]);
    }
    return groups;
}
const targetKey = (f) => `${f.text('target_type')}\u0000${f.text('target_id')}`;
function snapshot(f) {
    return {
        as_of: f.text('as_of'),
        amount: f.num('amount'),
        entered_by: f.text('entered_by'),
    };
}
function rateRow(f) {
    return { rate_monthly_bp: f.num('rate_monthly_bp'), valid_from: f.textOrNull('valid_from') };
}
function readCard(id, f, related) {
    const terms = (related.cardTerms.get(id) ?? []).map(({ f: t }) => ({
        statement_day: t.num('statement_day'),
        due_rule: t.textOrNull('due_rule'),
        due_value: t.numOrNull('due_value'),
        valid_from: t.textOrNull('valid_from'),
    }));
    const statements = (related.statements.get(id) ?? []).map(({ id: sid, f: s }) => ({
        id: sid,
        period_start: s.textOrNull('period_start'),
        period_end: s.textOrNull('period_end'),
        statement_amount: s.num('statement_amount'),
        minimum_amount: s.numOrNull('minimum_amount'),
        due_date: s.textOrNull('due_date'),
        entered_by: s.text('entered_by'),
    }));
    const entry = {
        account: {
            source_id: id,
            limit: f.numOrNull('limit'),
            parent_card_id: f.textOrNull('parent_card_id'),
            terms,
            statements,
        },
        rates: (related.rates.get(`source\u0000${id}`) ?? []).map(({ f: r }) => rateRow(r)),
    };
    if (f.has('tax_profile'))
        entry.account.tax_profile = f.text('tax_profile');
    if (f.has('min_payment_bp'))
        entry.account.min_payment_bp = f.num('min_payment_bp');
    if (f.isTrue('inactive'))
        entry.account.inactive = true;
    const snaps = related.snapshots.get(`source\u0000${id}`) ?? [];
    if (snaps.length > 0)
        entry.account.balance_snapshots = snaps.map(({ f: s }) => snapshot(s));
    return entry;
}
function readOverdraft(id, f, related) {
    return {
        account: {
            source_id: id,
            tax_profile: f.text('tax_profile'),
            balance: f.num('balance'),
            terms: (related.overdraftTerms.get(id) ?? []).map(({ f: t }) => ({
                charge_frequency: t.text('charge_frequency'),
                charge_day: t.num('charge_day'),
                anchor_month: t.numOrNull('anchor_month'),
                valid_from: t.text('valid_from'),
            })),
            balance_snapshots: (related.snapshots.get(`source\u0000${id}`) ?? []).map(({ f: s }) => snapshot(s)),
            rates: (related.rates.get(`source\u0000${id}`) ?? []).map(({ f: r }) => rateRow(r)),
            charges: (related.charges.get(id) ?? []).map(({ f: c }) => ({
                charge_date: c.text('charge_date'),
                computed_amount: c.numOrNull('computed_amount'),
                charged_amount: c.numOrNull('charged_amount'),
                capitalized: !c.isFalse('capitalized'),
                paid_from: c.textOrNull('paid_from'),
            })),
        },
        periods: (related.periods.get(id) ?? []).map(({ f: p }) => ({
            charge_date: p.text('charge_date'),
            period_start: p.textOrNull('period_start'),
            days: p.numOrNull('days'),
        })),
    };
}
function readLoan(id, f, related) {
    return {
        id,
        principal: f.numOrNull('principal'),
        installment_amount: f.numOrNull('installment_amount'),
        count: f.num('count'),
        first_date: f.textOrNull('first_date'),
        frequency: (f.textOrNull('frequency') ?? 'monthly'),
        drawn_on: f.textOrNull('drawn_on'),
        tax_profile: (f.textOrNull('tax_profile') ?? 'individual'),
        rates: (related.rates.get(`obligation\u0000${id}`) ?? []).map(({ f: r }) => ({
            rate_monthly_bp: r.num('rate_monthly_bp'),
            valid_from: r.text('valid_from'),
            installment_amount: r.numOrNull('installment_amount'),
        })),
        balance_snapshots: (related.snapshots.get(`obligation\u0000${id}`) ?? []).map(({ f: s }) => snapshot(s)),
        early_close_fee_bp: f.numOrNull('early_close_fee_bp'),
    };
}
function readObligation(id, kind, f) {
    const o = {
        id,
        kind: kind,
        source_id: f.textOrNull('source_id'),
        amount: f.numOrNull('installment_amount'),
        first_date: f.textOrNull('first_date'),
        frequency: (f.textOrNull('frequency') ?? 'monthly'),
        count: f.numOrNull('count'),
    };
    if (f.has('name'))
        o.name = f.text('name');
    if (f.has('end_date'))
        o.end_date = f.text('end_date');
    if (f.has('billed_count'))
        o.billed_count = f.num('billed_count');
    return o;
}
// A hundred years of monthly installments; the payments of each one are looked up by its id.
const MAX_INSTALLMENTS = 1200;
function readPersonalDebt(id, f, payments) {
    const count = f.numOrNull('count');
    if (count !== null && !(Number.isSafeInteger(count) && count >= 0 && count <= MAX_INSTALLMENTS))
        throw new RecordShapeError(`taksit sayısı 0 ile ${MAX_INSTALLMENTS} arasında tam sayı olmalı: ${count}`);
    const entry = {
        debt: {
            id,
            unit: f.text('unit'),
            principal: f.num('principal'),
            open_ended: f.isTrue('open_ended'),
            installment_amount: f.numOrNull('installment_amount'),
            count,
            interest_rate_bp: f.numOrNull('interest_rate'),
        },
        payments: payments.ofDebt(id, count ?? 0),
    };
    if (f.has('first_date'))
        entry.debt.first_date = f.text('first_date');
    if (f.has('counterparty'))
        entry.debt.counterparty = f.text('counterparty');
    if (f.textOrNull('frequency') === 'monthly')
        entry.debt.frequency = 'monthly';
    return entry;
}
/** Money payments in force (not reversals, not reversed), grouped by target. */
class InForce {
    byTarget = new Map();
    constructor(payments) {
        const cancelled = new Set();
        for (const p of payments)
            if (p.kind === 'reversal' && typeof p.reverses === 'string')
                cancelled.add(p.reverses);
        payments.forEach((p, at) => {
            if (p.kind === 'reversal' || cancelled.has(p.id) || typeof p.amount !== 'number')
                return;
            const list = this.byTarget.get(p.target_id);
            if (list)
                list.push({ p, at });
            else
                this.byTarget.set(p.target_id, [{ p, at }]);
        });
    }
    /** The debt's own payments, in stored order, each with the installment it names. */
    ofDebt(debtId, count) {
        const found = (this.byTarget.get(debtId) ?? []).map((e) => ({
            ...e,
            n: undefined,
        }));
        if (this.byTarget.size > (this.byTarget.has(debtId) ? 1 : 0)) {
            for (let n = 1; n <= count; n++) {
                for (const e of this.byTarget.get(itemId({ kind: 'installment', id: debtId, n })) ?? [])
                    found.push({ ...e, n });
            }
        }
        found.sort((a, b) => a.at - b.at);
        return found.map(({ p, n }) => {
            const d = { id: p.id, paid_on: p.paid_on, amount: p.amount };
            if (n !== undefined)
                d.item_number = n;
            return d;
        });
    }
}
/** The portfolio of a set of tables; fails on an unknown kind or a field of the wrong type. */
export function fromTables(tables) {
    const bySource = (f) => f.text('source_id');
    const related = {
        cardTerms: groupBy(rowsOf(tables, 'card_terms'), bySource),
        statements: groupBy(rowsOf(tables, 'statements'), bySource),
        snapshots: groupBy(rowsOf(tables, 'balance_snapshots'), targetKey),
        rates: groupBy(rowsOf(tables, 'rates'), targetKey),
        overdraftTerms: groupBy(rowsOf(tables, 'overdraft_terms'), bySource),
        charges: groupBy(rowsOf(tables, 'overdraft_charges'), bySource),
        periods: groupBy(rowsOf(tables, 'overdraft_periods'), bySource),
    };
    const withOwner = (entry, f) => {
        // An empty owner id means no owner, as everywhere else: kept, it would not survive a save.
        const owner = f.textOrNull('owner_id');
        if (owner)
            entry.owner_id = owner;
        return entry;
    };
    const cards = [];
    const overdrafts = [];
    for (const { id, f } of rowsOf(tables, 'sources')) {
        const type = f.text('type');
        if (type === 'card')
            cards.push(withOwner(readCard(id, f, related), f));
        else if (type === 'overdraft')
            overdrafts.push(withOwner(readOverdraft(id, f, related), f));
        else if (type !== 'bank_account')
            throw new RecordShapeError(`bilinmeyen kaynak türü: ${type}`);
    }
    const payments = tables.payments;
    const inForce = new InForce(payments);
    const loans = [];
    const obligations = [];
    const personalDebts = [];
    for (const { id, f } of rowsOf(tables, 'obligations')) {
        const kind = f.text('kind');
        if (kind === 'loan')
            loans.push(withOwner(readLoan(id, f, related), f));
        else if (kind === 'personal_debt')
            personalDebts.push(withOwner(readPersonalDebt(id, f, inForce), f));
        else if (OBLIGATION_KINDS.has(kind))
            obligations.push(withOwner(readObligation(id, kind, f), f));
        else
            throw new RecordShapeError(`bilinmeyen yükümlülük türü: ${kind}`);
    }
    const fxRates = rowsOf(tables, 'fx_rates').map(({ f }) => {
        const r = {
            unit: f.text('unit'),
            rate_try: f.num('rate_try'),
            as_of: f.text('as_of'),
            source: f.text('source'),
        };
        if (f.has('source_ref'))
            r.source_ref = f.text('source_ref');
        return r;
    });
    const holidays = [];
    for (const { f } of rowsOf(tables, 'holidays')) {
        if (f.textOrNull('kind') !== 'custom')
            continue;
        const h = { date: f.text('date'), closes_banks: f.isTrue('closes_banks') };
        if (f.has('name'))
            h.name = f.text('name');
        holidays.push(h);
    }
    const ownerRows = rowsOf(tables, 'owners').map((row) => ({
        row,
        position: row.f.numOrNull('position'),
    }));
    ownerRows.sort((a, b) => (a.position ?? Infinity) - (b.position ?? Infinity));
    const owners = ownerRows.map(({ row: { id, f } }) => {
        const o = { id, name: f.text('name'), color: f.textOrNull('color') };
        if (f.isTrue('archived'))
            o.archived = true;
        if (f.has('silindi'))
            o.silindi = f.text('silindi');
        return o;
    });
    const portfolio = {
        cards,
        overdrafts,
        loans,
        obligations,
        personal_debts: personalDebts,
        payments: [...payments],
        fx_rates: fxRates,
        custom_holidays: holidays,
    };
    if (owners.length > 0)
        portfolio.owners = owners;
    return portfolio;
}
// Checked only for the fields read here and by the label and payment screens; others pass.
const LABEL_TEXTS = ['name', 'bank_id', 'bank', 'color', 'last4', 'gradient', 'program', 'network', 'category'];
function readLabel(data) {
    const f = new Fields(data);
    for (const name of LABEL_TEXTS)
        f.textOrNull(name);
    f.numOrNull('kmh_limit');
    return { ...data };
}
function readPayment(id, data) {
    const f = new Fields(data);
    if (f.text('id') !== id)
        throw new RecordShapeError(`ödeme kimliği kayıttakiyle aynı değil: ${id}`);
    for (const name of ['target_id', 'paid_on', 'kind'])
        f.text(name);
    f.textOrNull('reverses');
    f.numOrNull('amount');
    return data;
}
/** The data of a set of vault records; device-local records take no part. */
export function fromRecords(records) {
    const tables = { tables: new Map(), payments: [] };
    const labels = Object.create(null);
    for (const r of records) {
        if (r.entity === 'yerel')
            continue;
        const d = r.data;
        if (d === null || typeof d !== 'object' || Array.isArray(d))
            throw new RecordShapeError(`${r.entity} kaydının verisi nesne olmalı`);
        if (r.entity === 'payments')
            tables.payments.push(readPayment(r.id, r.data));
        else if (r.entity === 'labels')
            labels[r.id] = readLabel(r.data);
        else {
            let table = tables.tables.get(r.entity);
            if (!table)
                tables.tables.set(r.entity, (table = new Map()));
            table.set(r.id, r.data);
        }
    }
    return { portfolio: fromTables(tables), labels: normaliseLabels(labels) };
}
