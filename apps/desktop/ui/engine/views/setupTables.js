// The setup wizard's two bulk tables: cards row by row, and the last statement of each card.
import { bankById, bankGradient, bankLabelFields, nextPaletteGradient } from '../catalog';
import { dayOfMonthField, lastFourField, optionalAmountField, parseTryAmountField } from '../core';
import { isSupplementary } from '../cards';
import { visiblePortfolio } from '../state/archive';
import { addRecord } from '../state/edit';
import { repeatsPeriod, statementFormModel, statementSubmit, suggestedDue, } from './statementForm';
export const emptyCardRow = (sahip) => ({
    banka: '',
    ad: '',
    son4: '',
    limit: '',
    kesim: '',
    sonOdeme: '',
    sahip,
});
export const cardRowCounts = (r) => [r.banka, r.ad, r.son4, r.limit, r.kesim, r.sonOdeme].some((v) => v.trim() !== '');
function cardRowError(r) {
    if (!bankById(r.banka))
        return 'Banka seç';
    const kesim = dayOfMonthField(r.kesim);
    if (kesim.kind === 'error')
        return `Kesim günü: ${kesim.message}`;
    const due = dayOfMonthField(r.sonOdeme);
    if (due.kind === 'error')
        return `Son ödeme günü: ${due.message}`;
    const limit = optionalAmountField(r.limit);
    if (limit.kind === 'error')
        return `Limit: ${limit.message}`;
    const last4 = lastFourField(r.son4);
    if (last4.kind === 'error')
        return `Son 4 hane: ${last4.message}`;
    return null;
}
/** Every counted row checked; with no error, the change that adds one card per row. */
export function bulkCardSubmit(rows, newId, today) {
    const counted = rows.map((r, row) => ({ r, row })).filter(({ r }) => cardRowCounts(r));
    const errors = counted.flatMap(({ r, row }) => {
        const message = cardRowError(r);
        return message ? [{ row, message }] : [];
    });
    if (errors.length || !counted.length)
        return { ok: false, errors };
    const cards = counted.map(({ r }) => {
        const bank = bankById(r.banka);
        const limit = optionalAmountField(r.limit);
        const last4 = lastFourField(r.son4);
        const entry = {
            owner_id: r.sahip,
            account: {
                source_id: newId(),
                limit: limit.kind === 'ok' ? limit.value : null,
                parent_card_id: null,
                tax_profile: 'individual',
                min_payment_bp: null,
                terms: [
                    {
                        statement_day: Number(r.kesim.trim()),
                        due_rule: 'fixed_day',
                        due_value: Number(r.sonOdeme.trim()),
                        valid_from: null,
                    },
                ],
                statements: [],
            },
            rates: [],
        };
        const label = {
            name: r.ad.trim() || bank.chip,
            ...bankLabelFields(bank),
            ...(last4.kind === 'ok' ? { last4: last4.value } : {}),
            updated_at: today,
        };
        return { entry, label, bank: bank.id };
    });
    return {
        ok: true,
        count: cards.length,
        change: (data) => cards.reduce((d, c) => {
            const gradient = bankGradient(c.bank) ?? nextPaletteGradient(d.labels);
            return addRecord(d, c.entry.account.source_id, { ...c.label, gradient }, { cards: [c.entry] });
        }, data),
    };
}
/** Main active cards with a suggested statement date whose month has no statement yet. */
export function bulkStatementRows(data, ctx) {
    const visible = { ...data, portfolio: visiblePortfolio(data) };
    const rows = [];
    for (const c of visible.portfolio.cards ?? []) {
        if (c.account.inactive || isSupplementary(c.account))
            continue;
        const model = statementFormModel(visible, c.account.source_id, ctx);
        if (model.kind !== 'card' || !model.suggested || repeatsPeriod(model, model.suggested))
            continue;
        rows.push({
            model,
            kesim: model.suggested,
            sonOdeme: suggestedDue(model, model.suggested) ?? '',
            tutar: '',
            asgari: '',
        });
    }
    return rows;
}
/** A new statement date proposes its due date; the old one stays when there is no proposal. */
export const withStatementDate = (row, kesim) => ({
    ...row,
    kesim,
    sonOdeme: kesim ? (suggestedDue(row.model, kesim) ?? row.sonOdeme) : row.sonOdeme,
});
export const statementRowCounts = (r) => r.tutar.trim() !== '';
function statementRowError(r) {
    const amount = parseTryAmountField(r.tutar);
    if (amount.kind === 'error')
        return amount.message;
    const minimum = parseTryAmountField(r.asgari);
    if (minimum.kind === 'error')
        return `Asgari: ${minimum.message}`;
    if (!r.kesim)
        return 'Kesim tarihini seç';
    if (!r.sonOdeme || r.sonOdeme < r.kesim)
        return 'Son ödeme kesimden sonra olmalı';
    return null;
}
/** Rows with an amount checked; with no error, the change saving all their statements. */
export function bulkStatementSubmit(rows, newId) {
    const counted = rows.map((r, row) => ({ r, row })).filter(({ r }) => statementRowCounts(r));
    const errors = counted.flatMap(({ r, row }) => {
        const message = statementRowError(r);
        return message ? [{ row, message }] : [];
    });
    if (errors.length || !counted.length)
        return { ok: false, errors };
    const changes = counted.map(({ r }) => {
        const sub = statementSubmit(r.model, {
            cut: r.kesim,
            due: r.sonOdeme,
            amount: r.tutar,
            minimum: r.asgari,
            rate: null,
            id: newId(),
        });
        if (!sub.ok)
            throw new Error('statement row checked but refused');
        return sub.change;
    });
    return { ok: true, count: counted.length, change: (data) => changes.reduce((d, f) => f(d), data) };
}
