// The activity log: payments, statements, balances, rate changes and archivings, newest first.
import { fullText, percentText, shortDateText, unitAmountText } from '../core';
import { paymentKindName } from '../payments';
import { makeLookup } from './lookup';
import { reviewedPayments, targetOwners } from './targets';
const rateLabel = (bp) => `Faiz oranı aylık ${percentText(bp)}`;
export function activityEvents(data, calc) {
    const look = makeLookup(data, calc);
    const { ctx } = look;
    const events = [];
    const add = (id, date, ref, type, label, amount, muted = false) => events.push({
        id,
        date,
        dateText: shortDateText(date),
        ref,
        name: look.name(ref),
        type,
        label,
        amount,
        muted,
    });
    const owners = targetOwners(look);
    for (const { payment: p, reversed } of reviewedPayments(look.payments)) {
        const ref = owners.get(p.target_id);
        if (!ref)
            continue;
        const amount = p.amount == null ? null : fullText(p.amount);
        if (p.kind === 'reversal')
            add(`pay-${p.id}`, p.paid_on, ref, 'geri', 'Ödeme geri alındı', amount, true);
        else
            add(`pay-${p.id}`, p.paid_on, ref, 'odeme', paymentKindName(p.kind) + (reversed ? ' · sonra geri alındı' : ''), amount, reversed);
    }
    for (const d of look.portfolio.personal_debts ?? []) {
        (d.payments ?? []).forEach((p, i) => {
            const amount = d.debt.unit === 'TRY' ? fullText(p.amount) : unitAmountText(p.amount, d.debt.unit);
            add(`pd-${d.debt.id}-${p.id ?? i}`, p.paid_on, d.debt.id, 'odeme', 'Ödeme', amount);
        });
    }
    const snapshots = (prefix, id, list, label) => {
        for (const s of list ?? [])
            add(`${prefix}-${id}-${s.as_of}`, s.as_of, id, 'bakiye', label, fullText(s.amount));
    };
    const rates = (prefix, id, list) => {
        for (const r of list) {
            if (!r.valid_from)
                continue;
            const amount = r.installment_amount != null ? `taksit ${fullText(r.installment_amount)}` : null;
            add(`${prefix}-${id}-${r.valid_from}`, r.valid_from, id, 'oran', rateLabel(r.rate_monthly_bp), amount);
        }
    };
    for (const c of look.portfolio.cards ?? []) {
        const id = c.account.source_id;
        for (const s of c.account.statements ?? []) {
            if (!s.period_end)
                continue;
            add(`st-${s.id}`, s.period_end, id, 'ekstre', s.entered_by === 'import' ? "Ekstre (Excel'den)" : 'Ekstre girildi', fullText(s.statement_amount));
        }
        snapshots('cb', id, c.account.balance_snapshots, 'Güncel borç girildi');
        rates('cr', id, c.rates ?? []);
    }
    for (const o of look.portfolio.overdrafts ?? []) {
        const id = o.account.source_id;
        snapshots('ob', id, o.account.balance_snapshots, 'Bakiye girildi');
        rates('or', id, o.account.rates ?? []);
    }
    for (const l of look.portfolio.loans ?? []) {
        snapshots('lb', l.id, l.balance_snapshots, 'Kalan borç girildi');
        const sorted = [...(l.rates ?? [])].sort((a, b) => a.valid_from < b.valid_from ? -1 : a.valid_from > b.valid_from ? 1 : 0);
        rates('lr', l.id, sorted.slice(1));
    }
    for (const [id, label] of Object.entries(look.labels)) {
        if (label?.archived !== true || !label.updated_at || !exists(look, id))
            continue;
        add(`ar-${id}`, label.updated_at, id, 'arsiv', 'Arşivlendi', null, true);
    }
    return events
        .filter((e) => e.date <= ctx.today)
        .sort((a, b) => a.date > b.date ? -1 : a.date < b.date ? 1 : a.id < b.id ? -1 : a.id > b.id ? 1 : 0);
}
const exists = (look, id) => look.cards.has(id) ||
    look.overdrafts.has(id) ||
    look.loans.has(id) ||
    look.obligations.has(id) ||
    look.debts.has(id);
