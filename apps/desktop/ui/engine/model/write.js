import { SUFFIXED_ENTITIES } from './entities';
import { itemId } from './itemRef';
class TableBuilder {
    tables = new Map();
    seen = new Map();
    put(entity, id, data) {
        let table = this.tables.get(entity);
        if (!table)
            this.tables.set(entity, (table = new Map()));
        table.set(SUFFIXED_ENTITIES.has(entity) ? this.unique(entity, id) : id, data);
    }
    /** The id itself the first time, then id|1, id|2, … */
    unique(scope, id) {
        const key = `${scope}\u0000${id}`;
        const n = this.seen.get(key) ?? 0;
        this.seen.set(key, n + 1);
        return n === 0 ? id : `${id}|${n}`;
    }
    setOwner(entity, id, ownerId) {
        if (!ownerId)
            return;
        const data = this.tables.get(entity)?.get(id);
        if (data)
            data.owner_id = ownerId;
    }
}
const orNull = (v) => (v === undefined ? null : v);
// Balance snapshots and rates of a card or overdraft account hang off its source id.
function putSourceSnapshots(t, src, snapshots) {
    for (const s of snapshots ?? []) {
        t.put('balance_snapshots', `${src}|snap|${s.as_of}`, {
            target_type: 'source',
            target_id: src,
            as_of: s.as_of,
            amount: s.amount,
            entered_by: s.entered_by,
        });
    }
}
function putSourceRates(t, src, kind, rates) {
    for (const r of rates ?? []) {
        t.put('rates', `${src}|rate|${kind}|${r.valid_from ?? 'start'}`, {
            target_type: 'source',
            target_id: src,
            kind,
            rate_monthly_bp: r.rate_monthly_bp,
            valid_from: orNull(r.valid_from),
        });
    }
}
export function toTables(portfolio) {
    const t = new TableBuilder();
    const generated = [];
    for (const card of portfolio.cards ?? []) {
        const a = card.account;
        const src = a.source_id;
        t.put('sources', src, {
            type: 'card',
            limit: orNull(a.limit),
            parent_card_id: orNull(a.parent_card_id),
            tax_profile: orNull(a.tax_profile),
            min_payment_bp: orNull(a.min_payment_bp),
            inactive: a.inactive === true,
        });
        for (const row of a.terms ?? []) {
            t.put('card_terms', `${src}|terms|${row.valid_from ?? 'start'}`, {
                source_id: src,
                statement_day: row.statement_day,
                due_rule: orNull(row.due_rule),
                due_value: orNull(row.due_value),
                valid_from: orNull(row.valid_from),
            });
        }
        for (const s of a.statements ?? []) {
            t.put('statements', s.id, {
                source_id: src,
                period_start: orNull(s.period_start),
                period_end: orNull(s.period_end),
                statement_amount: s.statement_amount,
                minimum_amount: orNull(s.minimum_amount),
                due_date: orNull(s.due_date),
                entered_by: s.entered_by,
            });
        }
        for (const i of a.installments ?? []) {
            t.put('obligations', i.obligation_id, {
                kind: 'installment',
                name: null,
                source_id: src,
                unit: 'TRY',
                installment_amount: i.installment_amount,
                first_date: i.first_date,
                frequency: 'monthly',
                count: i.count,
                end_date: null,
                billed_count: orNull(i.billed_count),
            });
        }
        putSourceSnapshots(t, src, a.balance_snapshots);
        putSourceRates(t, src, 'contract', card.rates);
    }
    for (const entry of portfolio.overdrafts ?? []) {
        const a = entry.account;
        const src = a.source_id;
        t.put('sources', src, { type: 'overdraft', tax_profile: a.tax_profile, balance: a.balance });
        for (const row of a.terms ?? []) {
            t.put('overdraft_terms', `${src}|terms|${row.valid_from ?? 'start'}`, {
                source_id: src,
                charge_frequency: row.charge_frequency,
                charge_day: row.charge_day,
                anchor_month: orNull(row.anchor_month),
                valid_from: orNull(row.valid_from),
            });
        }
        for (const c of a.charges ?? []) {
            t.put('overdraft_charges', `${src}|charge|${c.charge_date}`, {
                source_id: src,
                charge_date: c.charge_date,
                computed_amount: orNull(c.computed_amount),
                charged_amount: orNull(c.charged_amount),
                capitalized: c.capitalized !== false,
                paid_from: orNull(c.paid_from),
            });
        }
        for (const p of entry.periods ?? []) {
            t.put('overdraft_periods', `${src}|period|${p.charge_date}`, {
                source_id: src,
                charge_date: p.charge_date,
                period_start: orNull(p.period_start),
                days: orNull(p.days),
            });
        }
        putSourceSnapshots(t, src, a.balance_snapshots);
        putSourceRates(t, src, 'overdraft', a.rates);
    }
    for (const loan of portfolio.loans ?? []) {
        t.put('obligations', loan.id, {
            kind: 'loan',
            source_id: null,
            unit: 'TRY',
            principal: orNull(loan.principal),
            installment_amount: orNull(loan.installment_amount),
            count: loan.count,
            first_date: orNull(loan.first_date),
            frequency: loan.frequency ?? 'monthly',
            drawn_on: orNull(loan.drawn_on),
            tax_profile: loan.tax_profile ?? 'individual',
            early_close_fee_bp: orNull(loan.early_close_fee_bp),
        });
        for (const r of loan.rates ?? []) {
            t.put('rates', `${loan.id}|rate|contract|${r.valid_from ?? 'start'}`, {
                target_type: 'obligation',
                target_id: loan.id,
                kind: 'contract',
                rate_monthly_bp: r.rate_monthly_bp,
                valid_from: orNull(r.valid_from),
                installment_amount: orNull(r.installment_amount),
            });
        }
        for (const s of loan.balance_snapshots ?? []) {
            t.put('balance_snapshots', `${loan.id}|snap|${s.as_of}`, {
                target_type: 'obligation',
                target_id: loan.id,
                as_of: s.as_of,
                amount: s.amount,
                entered_by: s.entered_by,
            });
        }
        for (let n = 1; n <= (loan.paid_count ?? 0); n++) {
            generated.push({
                id: `${loan.id}|paid|${n}`,
                target_type: 'obligation_item',
                target_id: itemId({ kind: 'installment', id: loan.id, n }),
                paid_on: loan.first_date ?? '1900-01-01',
                kind: 'mark_paid',
                amount: null,
            });
        }
    }
    for (const o of portfolio.obligations ?? []) {
        t.put('obligations', o.id, {
            kind: o.kind,
            name: orNull(o.name),
            source_id: orNull(o.source_id),
            unit: 'TRY',
            installment_amount: orNull(o.amount),
            first_date: orNull(o.first_date),
            frequency: o.frequency ?? 'monthly',
            count: orNull(o.count),
            end_date: orNull(o.end_date),
            billed_count: orNull(o.billed_count),
        });
    }
    for (const entry of portfolio.personal_debts ?? []) {
        const d = entry.debt;
        t.put('obligations', d.id, {
            kind: 'personal_debt',
            source_id: null,
            unit: orNull(d.unit),
            principal: orNull(d.principal),
            open_ended: orNull(d.open_ended),
            installment_amount: orNull(d.installment_amount),
            count: orNull(d.count),
            first_date: orNull(d.first_date),
            frequency: orNull(d.frequency),
            interest_rate: orNull(d.interest_rate_bp),
            counterparty: orNull(d.counterparty),
        });
        for (const p of entry.payments ?? []) {
            const item = p.item_number ?? 'debt';
            const id = p.id || t.unique('debt_payment', `${d.id}|pay|${item}|${p.paid_on}|${p.amount}`);
            generated.push({
                id,
                target_type: 'obligation_item',
                target_id: p.item_number === undefined
                    ? d.id
                    : itemId({ kind: 'installment', id: d.id, n: p.item_number }),
                paid_on: p.paid_on,
                kind: 'other',
                amount: p.amount,
            });
        }
    }
    (portfolio.owners ?? []).forEach((o, position) => {
        const data = {
            name: o.name,
            color: orNull(o.color),
            archived: o.archived === true,
            position,
        };
        // Kept so that a profile in the trash is still there after a restart.
        if (o.silindi)
            data.silindi = o.silindi;
        t.put('owners', o.id, data);
    });
    for (const r of portfolio.fx_rates ?? []) {
        t.put('fx_rates', `${r.unit}|${r.as_of}|${r.source}`, {
            unit: r.unit,
            rate_try: r.rate_try,
            as_of: r.as_of,
            source: r.source,
            source_ref: orNull(r.source_ref),
        });
    }
    for (const h of portfolio.custom_holidays ?? []) {
        t.put('holidays', `custom|${h.date}`, {
            date: h.date,
            name: orNull(h.name),
            kind: 'custom',
            half_day: false,
            closes_banks: h.closes_banks === true,
        });
    }
    for (const c of portfolio.cards ?? [])
        t.setOwner('sources', c.account.source_id, c.owner_id);
    for (const o of portfolio.overdrafts ?? [])
        t.setOwner('sources', o.account.source_id, o.owner_id);
    for (const l of portfolio.loans ?? [])
        t.setOwner('obligations', l.id, l.owner_id);
    for (const o of portfolio.obligations ?? [])
        t.setOwner('obligations', o.id, o.owner_id);
    for (const p of portfolio.personal_debts ?? [])
        t.setOwner('obligations', p.debt.id, p.owner_id);
    // A payment id is stored once: the portfolio's own copy wins over one generated again from
    // a loan's paid count or a debt's list, so a reloaded payment is never proposed changed.
    const payments = [];
    const paymentIds = new Set();
    for (const p of [...(portfolio.payments ?? []), ...generated]) {
        if (paymentIds.has(p.id))
            continue;
        paymentIds.add(p.id);
        payments.push(p);
    }
    return { tables: t.tables, payments };
}
/** Every record of the data: tables, then payments, then labels. */
export function toRecords(data) {
    const { tables, payments } = toTables(data.portfolio);
    const records = [];
    for (const [entity, table] of tables) {
        for (const [id, rowData] of table)
            records.push({ entity, id, data: rowData });
    }
    for (const p of payments)
        records.push({ entity: 'payments', id: p.id, data: { ...p } });
    for (const [id, label] of Object.entries(data.labels ?? {})) {
        records.push({ entity: 'labels', id, data: { ...label } });
    }
    return records;
}
