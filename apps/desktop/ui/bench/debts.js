// Times of the heaviest debt computations: a long loan with many rate changes, and three years
// of period items of a card with a long statement history. Run: npx tsx bench/debts.ts
import { addMonths, addMonthsToDate } from '../engine/core';
import { itemId } from '../engine/model';
import { makeContext } from '../engine/rules';
import { cardPeriodItem, openCredits } from '../engine/cards';
import { loanView } from '../engine/loans';
import { time } from './timing';
const ctx = makeContext('2026-11-14');
const loan = {
    id: 'bench-loan',
    principal: 500_000_000,
    installment_amount: null,
    count: 480,
    first_date: '2026-01-15',
    frequency: 'monthly',
    drawn_on: '2025-12-15',
    tax_profile: 'individual',
    rates: Array.from({ length: 11 }, (_, i) => ({
        rate_monthly_bp: 180 + 15 * i,
        valid_from: i === 0 ? '2025-12-15' : addMonthsToDate('2026-01-15', 40 * i + 3),
        installment_amount: null,
    })),
    balance_snapshots: [{ as_of: '2030-06-20', amount: 450_000_000, entered_by: 'bank' }],
    early_close_fee_bp: 200,
    paid_count: 60,
};
time('loanView, 480 installments, 10 rate changes', 10, () => {
    loanView(loan, ctx);
});
const statements = Array.from({ length: 100 }, (_, i) => ({
    id: `s${i}`,
    period_start: null,
    period_end: `${addMonths('2018-08', i)}-05`,
    statement_amount: 1_000_000 + i * 1_000,
    minimum_amount: null,
    due_date: null,
    entered_by: 'user',
}));
const payments = statements.map((s, i) => ({
    id: `p${i}`,
    target_type: 'statement',
    target_id: itemId({
        kind: 'card',
        source_id: 'bench-card',
        month: s.period_end.slice(0, 7),
    }),
    paid_on: `${s.period_end.slice(0, 7)}-12`,
    kind: 'other',
    amount: s.statement_amount + (i % 10 === 0 ? 50_000 : 0),
}));
const card = {
    source_id: 'bench-card',
    limit: 20_000_000,
    parent_card_id: null,
    terms: [{ statement_day: 5, due_rule: 'offset_days', due_value: 10, valid_from: null }],
    statements,
};
const periods = Array.from({ length: 36 }, (_, i) => addMonths('2025-06', i));
time('cardPeriodItem × 36 periods, 100 statements, 100 payments', 5, () => {
    for (const p of periods)
        cardPeriodItem(card, p, ctx, payments);
});
time('cardPeriodItem × 36 periods, shared open credits', 5, () => {
    const credits = openCredits(card, payments);
    for (const p of periods)
        cardPeriodItem(card, p, ctx, payments, credits);
});
