// Small portfolios for the screen-model tests; today is 2026-11-14 (a Saturday).
import { itemId } from '../engine/model';
import { makeContext } from '../engine/rules';
export const TODAY = '2026-11-14';
export const ctx = makeContext(TODAY);
export const statement = (id, date, amount, extra = {}) => ({
    id,
    period_start: null,
    period_end: date,
    statement_amount: amount,
    minimum_amount: null,
    due_date: null,
    entered_by: 'user',
    ...extra,
});
export const cardEntry = (id, day, rule, value, statements = [], extra = {}) => ({
    account: {
        source_id: id,
        limit: 5_000_000,
        parent_card_id: null,
        terms: [{ statement_day: day, due_rule: rule, due_value: value, valid_from: null }],
        statements,
        ...extra,
    },
});
export const obligation = (id, extra = {}) => ({
    id,
    kind: 'recurring',
    source_id: 'bank',
    amount: 50_000,
    first_date: '2026-11-20',
    frequency: 'monthly',
    count: null,
    ...extra,
});
export const payCard = (id, card, month, amount, paid_on = '2026-11-10') => ({
    id,
    target_type: 'statement',
    target_id: itemId({ kind: 'card', source_id: card, month }),
    paid_on,
    kind: amount === null ? 'mark_paid' : 'full',
    amount,
});
export const data = (portfolio, labels = {}) => ({
    portfolio,
    labels,
});
