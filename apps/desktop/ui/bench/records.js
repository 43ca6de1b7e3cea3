// Times of the save cycle's pure steps on a large portfolio: data → records, records → data,
// and the diff of an unchanged save; plus item ids per second. Run: npx tsx bench/records.ts
import { addMonthsToDate } from '../engine/core';
import { diffRecords, fromRecords, itemId, toRecords } from '../engine/model';
import { time } from './timing';
const cards = Array.from({ length: 50 }, (_, c) => ({
    account: {
        source_id: `card-${c}`,
        limit: 10_000_000,
        parent_card_id: null,
        terms: [{ statement_day: 10, due_rule: 'offset_days', due_value: 10, valid_from: null }],
        statements: Array.from({ length: 60 }, (_, s) => ({
            id: `st-${c}-${s}`,
            period_start: null,
            period_end: addMonthsToDate('2021-01-10', s),
            statement_amount: 100_000 + s,
            minimum_amount: 20_000,
            due_date: null,
            entered_by: 'user',
        })),
    },
    rates: [{ rate_monthly_bp: 425, valid_from: null }],
}));
const loans = Array.from({ length: 20 }, (_, l) => ({
    id: `loan-${l}`,
    principal: 100_000_000,
    installment_amount: null,
    count: 120,
    first_date: '2022-01-15',
    frequency: 'monthly',
    drawn_on: '2021-12-15',
    tax_profile: 'individual',
    rates: [{ rate_monthly_bp: 300, valid_from: '2021-12-15', installment_amount: null }],
    balance_snapshots: [],
    early_close_fee_bp: null,
    paid_count: 60,
}));
const debts = Array.from({ length: 10 }, (_, d) => ({
    debt: {
        id: `debt-${d}`,
        unit: 'TRY',
        principal: 3_600_000,
        open_ended: false,
        installment_amount: 100_000,
        count: 36,
        first_date: '2024-01-01',
    },
    payments: Array.from({ length: 24 }, (_, n) => ({
        paid_on: addMonthsToDate('2024-01-01', n),
        amount: 100_000,
        item_number: n + 1,
    })),
}));
const payments = Array.from({ length: 3000 }, (_, i) => ({
    id: `p-${i}`,
    target_type: 'statement',
    target_id: itemId({ kind: 'card', source_id: `card-${i % 50}`, month: '2026-01' }),
    paid_on: '2026-01-20',
    kind: 'partial',
    amount: 1000 + i,
}));
const data = {
    portfolio: { cards, loans, personal_debts: debts, payments },
    labels: Object.fromEntries(cards.map((c) => [c.account.source_id, { name: 'Kart', bank_id: 'garanti' }])),
};
const records = toRecords(data);
const loaded = fromRecords(records);
console.log(`records: ${records.length}`);
time('toRecords', 20, () => toRecords(loaded));
time('fromRecords', 20, () => fromRecords(records));
time('diffRecords (unchanged save)', 20, () => diffRecords(records, toRecords(loaded)));
const start = performance.now();
for (let n = 1; n <= 100_000; n++)
    itemId({ kind: 'installment', id: 'loan', n });
console.log(`itemId: ${Math.round(100_000 / ((performance.now() - start) / 1000))} per second`);
