import { monthOf } from '../core';
import { termsForMonth } from '../cards';
import { stampLabel } from './labels';
import { findRecord, replaceEntry } from './records';
function updateCard(data, cardId, change) {
    const found = findRecord(data.portfolio, cardId);
    if (!found || found.kind !== 'card')
        return data;
    return {
        ...data,
        portfolio: replaceEntry(data.portfolio, found, change(found.entry)),
    };
}
const withAccount = (card, account) => ({
    ...card,
    account: { ...card.account, ...account },
});
// A dated statement replaces the card's statements of the same month and takes over the id
// of the last of them, so payments made against that period stay attached.
export function enterStatement(data, cardId, statement, rate, enteredAt) {
    let next = updateCard(data, cardId, (card) => {
        const old = card.account.statements;
        let statements;
        if (statement.period_end) {
            const month = monthOf(statement.period_end);
            const same = old.filter((s) => s.period_end && monthOf(s.period_end) === month);
            const id = same.length ? same[same.length - 1].id : statement.id;
            const entered = { ...statement, id };
            statements = old.flatMap((s) => (s === same[0] ? [entered] : same.includes(s) ? [] : [s]));
            if (!same.length)
                statements.push(entered);
        }
        else {
            statements = [...old, statement];
        }
        const entry = withAccount(card, { statements });
        return rate ? { ...entry, rates: [...(card.rates ?? []), rate] } : entry;
    });
    if (next !== data && enteredAt && data.labels[cardId]) {
        const label = data.labels[cardId];
        const log = label.ekstreler ?? [];
        // A replaced statement that was never logged is logged first, so the history shows the
        // correction instead of losing the earlier figures.
        const found = findRecord(data.portfolio, cardId);
        const replaced = statement.period_end && found?.kind === 'card'
            ? found.entry.account.statements.filter((s) => s.period_end &&
                monthOf(s.period_end) === monthOf(statement.period_end) &&
                !log.some((e) => e.period_end === s.period_end))
            : [];
        const ekstreler = [
            ...log,
            ...replaced.map((s) => ({
                period_end: s.period_end,
                statement_amount: s.statement_amount,
                minimum_amount: s.minimum_amount,
                due_date: s.due_date,
                entered_at: '',
                entered_by: s.entered_by,
            })),
            {
                period_end: statement.period_end,
                statement_amount: statement.statement_amount,
                minimum_amount: statement.minimum_amount,
                due_date: statement.due_date,
                entered_at: enteredAt,
            },
        ];
        next = { ...next, labels: { ...next.labels, [cardId]: { ...label, ekstreler } } };
    }
    return next;
}
export function addRate(data, rate, today) {
    const found = findRecord(data.portfolio, rate.ref);
    if (!found)
        return data;
    const row = { rate_monthly_bp: rate.rate_monthly_bp, valid_from: rate.valid_from };
    let portfolio;
    if (found.kind === 'card') {
        const card = found.entry;
        portfolio = replaceEntry(data.portfolio, found, {
            ...card,
            rates: [...(card.rates ?? []), row],
        });
    }
    else if (found.kind === 'overdraft') {
        const od = found.entry;
        portfolio = replaceEntry(data.portfolio, found, {
            ...od,
            account: { ...od.account, rates: [...od.account.rates, row] },
        });
    }
    else if (found.kind === 'loan') {
        const loan = found.entry;
        const loanRate = {
            rate_monthly_bp: rate.rate_monthly_bp,
            valid_from: rate.valid_from,
            installment_amount: rate.installment_amount ?? null,
        };
        portfolio = replaceEntry(data.portfolio, found, { ...loan, rates: [...loan.rates, loanRate] });
    }
    else {
        return data;
    }
    return stampLabel({ ...data, portfolio }, rate.ref, today, {});
}
// The user's figure for a main card's current debt on a day.
export function setCardDebt(data, cardId, date, amount, today) {
    const found = findRecord(data.portfolio, cardId);
    if (!found || found.kind !== 'card' || found.entry.account.parent_card_id)
        return data;
    const next = updateCard(data, cardId, (card) => {
        const snapshots = (card.account.balance_snapshots ?? []).filter((s) => s.as_of !== date);
        snapshots.push({ as_of: date, amount, entered_by: 'user' });
        snapshots.sort((a, b) => (a.as_of < b.as_of ? -1 : a.as_of > b.as_of ? 1 : 0));
        return withAccount(card, { balance_snapshots: snapshots });
    });
    return stampLabel(next, cardId, today, {});
}
export function setCardLimit(data, cardId, limit, today) {
    const next = updateCard(data, cardId, (card) => withAccount(card, { limit }));
    return next === data ? data : stampLabel(next, cardId, today, {});
}
export function setCardGradient(data, id, gradient, today) {
    if (!data.labels[id])
        return data;
    return stampLabel(data, id, today, { gradient });
}
const LABEL_FIELDS = ['bank_id', 'bank', 'color', 'program', 'network', 'last4'];
export function editCard(data, cardId, form, today) {
    const next = updateCard(data, cardId, (card) => {
        const account = {
            ...card.account,
            limit: form.limit,
            tax_profile: form.tax_profile,
            min_payment_bp: form.min_payment_bp,
            parent_card_id: form.parent_card_id,
        };
        if (form.tax_profile === undefined)
            delete account.tax_profile;
        if (form.min_payment_bp === undefined)
            delete account.min_payment_bp;
        if (form.inactive)
            account.inactive = true;
        else
            delete account.inactive;
        const current = termsForMonth(card.account, monthOf(today));
        const changed = !current ||
            current.statement_day !== form.statement_day ||
            current.due_rule !== form.due_rule ||
            current.due_value !== form.due_value;
        if (changed) {
            const row = (valid_from) => ({
                statement_day: form.statement_day,
                due_rule: form.due_rule,
                due_value: form.due_value,
                valid_from,
            });
            const old = card.account.terms;
            account.terms = old.length
                ? [...old.filter((t) => t.valid_from !== today), row(today)]
                : [row(null)];
        }
        return { ...card, account };
    });
    if (next === data)
        return data;
    const fields = { name: form.name };
    if (form.gradient !== undefined)
        fields.gradient = form.gradient;
    for (const key of LABEL_FIELDS)
        fields[key] = form[key] || undefined;
    return stampLabel(next, cardId, today, fields);
}
