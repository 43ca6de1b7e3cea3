import { itemId, parseItemRef } from '../engine/model';
import { makeContext } from '../engine/rules';
export const TODAY = '2026-11-14';
export const ctx = makeContext(TODAY);
export const terms = (statement_day, due_rule, due_value) => ({ statement_day, due_rule, due_value, valid_from: null });
export const statement = (id, period_end, statement_amount, extra = {}) => ({
    id,
    period_start: null,
    period_end,
    statement_amount,
    minimum_amount: null,
    due_date: null,
    entered_by: 'user',
    ...extra,
});
export const card = (source_id, extra = {}, rates) => ({
    account: {
        source_id,
        limit: 5_000_000,
        parent_card_id: null,
        terms: [terms(5, 'offset_days', 10)],
        statements: [],
        ...extra,
    },
    ...(rates ? { rates } : {}),
});
export const obligation = (id, extra = {}) => ({
    id,
    kind: 'recurring',
    source_id: 'bank',
    amount: 100_000,
    first_date: '2026-01-10',
    frequency: 'monthly',
    count: null,
    ...extra,
});
export const loan = (id, extra = {}) => ({
    id,
    principal: 1_200_000,
    installment_amount: 110_000,
    count: 12,
    first_date: '2026-06-20',
    frequency: 'monthly',
    drawn_on: '2026-05-20',
    tax_profile: 'individual',
    rates: [{ rate_monthly_bp: 200, valid_from: '2026-05-20', installment_amount: null }],
    balance_snapshots: [],
    early_close_fee_bp: null,
    ...extra,
});
export const overdraft = (source_id, extra = {}) => ({
    account: {
        source_id,
        tax_profile: 'individual',
        terms: [
            { charge_frequency: 'monthly', charge_day: 1, anchor_month: null, valid_from: '2026-01-01' },
        ],
        balance: 1_850_000,
        balance_snapshots: [],
        rates: [{ rate_monthly_bp: 425, valid_from: '2026-01-01' }],
        ...extra,
    },
});
let paymentNo = 0;
/** A payment of the item named by its reference; null amount marks it paid. */
export function paid(ref, paid_on, amount, kind) {
    const key = parseItemRef(ref);
    return {
        id: `p${++paymentNo}`,
        target_type: key.kind === 'card'
            ? 'statement'
            : key.kind === 'overdraft'
                ? 'overdraft'
                : 'obligation_item',
        target_id: itemId(key),
        paid_on,
        kind: kind ?? (amount === null ? 'mark_paid' : 'other'),
        amount,
    };
}
