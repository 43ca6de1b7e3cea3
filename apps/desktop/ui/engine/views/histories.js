// The payment and statement histories of a record.
import { fullText, shortDateText } from '../core';
import { paymentKindName } from '../payments';
import { recordTargets, reviewedPayments } from './targets';
const dayOf = (date) => date.slice(0, 10);
/** The statement history of a main card: entries of its label, then statements never logged. */
export function statementHistory(entries, statements) {
    const rows = entries.map((e, i) => {
        const same = (other) => e.period_end != null && other.period_end === e.period_end;
        const earlier = entries.slice(0, i).some(same);
        return {
            order: i,
            row: {
                iso: e.period_end,
                donem: e.period_end ? shortDateText(e.period_end) : 'Tarihsiz',
                amount: e.statement_amount == null ? null : fullText(e.statement_amount),
                minimum: e.minimum_amount == null ? null : fullText(e.minimum_amount),
                due: e.due_date ? shortDateText(e.due_date) : null,
                not: !e.entered_at
                    ? e.entered_by === 'import'
                        ? 'İçe aktarıldı'
                        : 'Girildi'
                    : `${earlier ? 'Düzeltme · ' : ''}${shortDateText(dayOf(e.entered_at))} girildi`,
                eski: entries.slice(i + 1).some(same),
            },
        };
    });
    const logged = new Set(entries.map((e) => e.period_end));
    statements.forEach((s, i) => {
        if (logged.has(s.period_end))
            return;
        rows.push({
            order: entries.length + i,
            row: {
                iso: s.period_end,
                donem: s.period_end ? shortDateText(s.period_end) : 'Tarihsiz',
                amount: fullText(s.statement_amount),
                minimum: s.minimum_amount == null ? null : fullText(s.minimum_amount),
                due: s.due_date ? shortDateText(s.due_date) : null,
                not: s.entered_by === 'import' ? 'İçe aktarıldı' : 'Girildi',
                eski: false,
            },
        });
    });
    return rows
        .sort((a, b) => {
        const x = a.row.iso;
        const y = b.row.iso;
        if (x !== y)
            return x === null ? 1 : y === null ? -1 : x > y ? -1 : 1;
        return b.order - a.order;
    })
        .map((r) => r.row);
}
export function paymentHistory(a, id) {
    const targets = recordTargets(a.look, id);
    return reviewedPayments(a.look.paymentsOf(targets))
        .filter(({ payment }) => targets.has(payment.target_id))
        .reverse()
        .map(({ payment: p, reversed }) => {
        const row = {
            id: p.id,
            iso: p.paid_on,
            date: shortDateText(p.paid_on),
            label: paymentKindName(p.kind) + (reversed ? ' · geri alındı' : ''),
            amount: p.amount == null ? null : fullText(p.amount),
            muted: p.kind === 'reversal' || reversed,
        };
        if (p.kind === 'mark_paid')
            row.markPaid = true;
        return row;
    });
}
