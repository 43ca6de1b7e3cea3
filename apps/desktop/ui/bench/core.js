// Times of the core primitives that every screen calls many times: business-day rolling over
// three years, settling every item of a large payment history, totals and amount texts.
// Run: npx tsx bench/core.ts
import { addDays, formatMoney, readAmountText } from '../engine/core';
import { settleTarget, totals } from '../engine/payments';
import { nextBusinessDay, TR_RULES } from '../engine/rules';
import { time } from './timing';
const days = [];
for (let d = '2025-01-01'; d <= '2027-12-31'; d = addDays(d, 1))
    days.push(d);
time(`nextBusinessDay over ${days.length} dates`, 20, () => {
    for (const d of days)
        nextBusinessDay(d, TR_RULES);
});
// 5,000 payments over 1,000 targets, with duplicates and reversals.
const payments = [];
for (let i = 0; i < 5000; i++) {
    payments.push({
        id: `p${i % 4800}`,
        target_type: 'obligation_item',
        target_id: `t${i % 1000}`,
        paid_on: days[i % days.length],
        kind: i % 50 === 0 ? 'mark_paid' : 'other',
        amount: i % 50 === 0 ? null : 1000 + i,
    });
}
time('settleTarget of one target in 5,000 payments', 200, () => {
    settleTarget(payments, { target_id: 't17', due: 500_000 });
});
time('settleTarget of all 1,000 targets', 3, () => {
    for (let t = 0; t < 1000; t++)
        settleTarget(payments, { target_id: `t${t}`, due: 500_000 });
});
const parts = payments.map((p) => ({
    amount: p.amount,
    status: p.amount === null ? 'unknown' : 'exact',
}));
time('totals of 5,000 parts', 50, () => {
    totals(parts, { withParts: true });
});
time('formatMoney compact ×10,000', 10, () => {
    for (let i = 0; i < 10_000; i++)
        formatMoney(i * 123_457, { style: 'compact' });
});
time('readAmountText ×10,000', 10, () => {
    for (let i = 0; i < 10_000; i++)
        readAmountText(`₺${i}.250,50`);
});
