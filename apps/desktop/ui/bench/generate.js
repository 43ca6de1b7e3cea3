// A large, deterministic portfolio for benchmarks and whole-portfolio checks: cards with three
// years of statements, loans, bills, cheques, personal debts, overdraft accounts and five years
// of payments. The same seed always gives the same data.
import { addDays, addMonths, addMonthsToDate, clampedDate, monthOf, parseMonth, } from '../engine/core';
import { itemId } from '../engine/model';
export const GENERATED_TODAY = '2026-11-14';
/** Small, fast pseudo-random numbers (mulberry32); only ever seeded, never from the clock. */
function randomSource(seed) {
    let a = seed >>> 0;
    const next = () => {
        a = (a + 0x6d2b79f5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    const int = (lo, hi) => lo + Math.floor(next() * (hi - lo + 1));
    const pick = (list) => list[int(0, list.length - 1)];
    return { next, int, pick };
}
export function generatePortfolio(options = {}) {
    const today = options.today ?? GENERATED_TODAY;
    const r = randomSource(options.seed ?? 20261114);
    const nCards = options.cards ?? 40;
    const nStatements = options.statements ?? 36;
    const nLoans = options.loans ?? 20;
    const nObligations = options.obligations ?? 60;
    const nDebts = options.personalDebts ?? 20;
    const nOverdrafts = options.overdrafts ?? 5;
    const since = addMonths(monthOf(today), -12 * (options.paymentYears ?? 5));
    const payments = [];
    const labels = {};
    let paymentNo = 0;
    const pay = (target_type, target_id, paid_on, amount) => {
        if (paid_on > today || monthOf(paid_on) < since)
            return;
        payments.push({
            id: `pay-${++paymentNo}`,
            target_type,
            target_id,
            paid_on,
            kind: amount === null ? 'mark_paid' : 'other',
            amount,
        });
    };
    const cards = [];
    for (let i = 0; i < nCards; i++) {
        const id = `card-${i}`;
        const day = r.int(1, 28);
        const fixed = i % 3 === 0;
        const supplementary = i % 10 === 9;
        const statements = [];
        const lastCutMonth = clampedDate(parseMonth(monthOf(today)).year, parseMonth(monthOf(today)).month, day) <= today
            ? monthOf(today)
            : addMonths(monthOf(today), -1);
        // A few cards miss their latest statement, so the agenda has gaps to report.
        const missing = i % 7 === 3 ? 1 : 0;
        for (let k = nStatements - 1 + missing; k >= missing && !supplementary; k--) {
            const month = parseMonth(addMonths(lastCutMonth, -k));
            const cut = clampedDate(month.year, month.month, day);
            const amount = r.int(50_000, 6_000_000);
            statements.push({
                id: `${id}-st-${k}`,
                period_start: null,
                period_end: cut,
                statement_amount: amount,
                minimum_amount: r.next() < 0.5 ? Math.round(amount / 5) : null,
                due_date: null,
                entered_by: r.pick(['user', 'bank', 'import']),
            });
            const target = itemId({ kind: 'card', source_id: id, month: monthOf(cut) });
            const roll = r.next();
            if (roll < 0.7)
                pay('statement', target, addDays(cut, r.int(3, 9)), amount);
            else if (roll < 0.85)
                pay('statement', target, addDays(cut, r.int(3, 9)), Math.max(1, Math.round(amount / 5)));
            else if (roll < 0.9)
                pay('statement', target, addDays(cut, 5), null);
        }
        cards.push({
            owner_id: i % 4 === 0 ? 'firma' : 'kisisel',
            account: {
                source_id: id,
                limit: r.next() < 0.9 ? r.int(20, 400) * 100_000 : null,
                parent_card_id: supplementary ? `card-${i - 1}` : null,
                ...(i % 4 === 0 ? { tax_profile: 'commercial', min_payment_bp: 2000 } : {}),
                ...(i % 13 === 12 ? { inactive: true } : {}),
                terms: [
                    {
                        statement_day: day,
                        due_rule: fixed ? 'fixed_day' : 'offset_days',
                        due_value: fixed ? ((day + 9) % 28) + 1 : 10,
                        valid_from: null,
                    },
                ],
                statements,
                ...(i % 5 === 1
                    ? {
                        balance_snapshots: [
                            {
                                as_of: addDays(today, -3),
                                amount: r.int(0, 2_000_000),
                                entered_by: 'user',
                            },
                        ],
                    }
                    : {}),
            },
            ...(i % 2 === 0 ? { rates: [{ rate_monthly_bp: r.int(250, 450), valid_from: null }] } : {}),
        });
        labels[id] = { name: `Kart ${i + 1}`, bank: 'Banka', last4: String(1000 + i) };
    }
    const loans = [];
    for (let i = 0; i < nLoans; i++) {
        const id = `loan-${i}`;
        const count = r.pick([12, 24, 36, 48, 60]);
        const first = addMonthsToDate(clampedDate(2022, 1, r.int(1, 28)), r.int(0, 54));
        const principal = r.int(20, 500) * 1_000_000;
        const loan = {
            owner_id: 'kisisel',
            id,
            principal,
            installment_amount: null,
            count,
            first_date: first,
            frequency: 'monthly',
            drawn_on: addDays(first, -30),
            tax_profile: i % 5 === 0 ? 'commercial' : 'individual',
            rates: i % 9 === 8
                ? []
                : [
                    {
                        rate_monthly_bp: r.int(150, 400),
                        valid_from: addDays(first, -30),
                        installment_amount: null,
                    },
                    ...(i % 4 === 1
                        ? [
                            {
                                rate_monthly_bp: r.int(150, 400),
                                valid_from: addMonthsToDate(first, 6),
                                installment_amount: null,
                            },
                        ]
                        : []),
                ],
            balance_snapshots: i % 6 === 2
                ? [{ as_of: addDays(today, -20), amount: Math.round(principal / 3), entered_by: 'bank' }]
                : [],
            early_close_fee_bp: 100,
        };
        loans.push(loan);
        // Paid installments come back as markers, as they do after a reload.
        for (let n = 1; n <= count; n++) {
            const due = addMonthsToDate(first, n - 1);
            if (due >= today)
                break;
            pay('obligation_item', itemId({ kind: 'installment', id, n }), due, null);
        }
        labels[id] = { name: `Kredi ${i + 1}` };
    }
    const obligations = [];
    for (let i = 0; i < nObligations; i++) {
        const id = `obl-${i}`;
        const kind = ['installment', 'recurring', 'recurring', 'cheque', 'note'][i % 5];
        const onCard = kind === 'installment' && i % 2 === 0 && nCards > 0;
        // Cheques and notes are pending around today; purchases and bills started any time in five years.
        const first = kind === 'recurring' && i % 11 === 6
            ? null
            : kind === 'cheque' || kind === 'note'
                ? addDays(today, r.int(-60, 150))
                : addMonthsToDate(clampedDate(2021, 11, r.int(1, 28)), r.int(0, 60));
        const o = {
            owner_id: 'kisisel',
            id,
            kind,
            source_id: onCard ? `card-${r.int(0, nCards - 1)}` : r.pick(['bank', 'cash']),
            amount: r.next() < 0.9 ? r.int(20_000, 1_500_000) : null,
            first_date: first,
            frequency: 'monthly',
            count: kind === 'installment' ? r.int(3, 24) : kind === 'recurring' ? null : 1,
            ...(kind === 'recurring' && i % 4 === 1
                ? { end_date: addMonthsToDate(today, r.int(-6, 18)) }
                : {}),
        };
        obligations.push(o);
        labels[id] = {
            name: `Ödeme ${i + 1}`,
            ...(kind === 'recurring' && i % 3 === 0 ? { degisken: true } : {}),
        };
        if (onCard || !first)
            continue;
        const limit = o.count ?? 1200;
        for (let k = 0; k < limit; k++) {
            const date = addMonthsToDate(first, k);
            if (date >= today || (o.end_date && date > o.end_date))
                break;
            const key = kind === 'recurring'
                ? { kind, id, date }
                : { kind: 'installment', id, n: k + 1 };
            const roll = r.next();
            const amount = o.amount === null || roll < 0.1
                ? null
                : kind === 'recurring'
                    ? r.int(20_000, 300_000)
                    : o.amount;
            if (roll < 0.95)
                pay('obligation_item', itemId(key), date, amount);
        }
    }
    const units = ['TRY', 'TRY', 'USD', 'EUR', 'XAU_G'];
    const personal_debts = [];
    for (let i = 0; i < nDebts; i++) {
        const id = `debt-${i}`;
        const unit = units[i % units.length];
        const open = i % 4 === 3;
        const count = r.int(3, 12);
        const installment = unit === 'XAU_G' ? r.int(1, 5) * 1000 : r.int(100, 2000) * 100;
        const first = addMonthsToDate(today, r.int(-10, 2));
        const debtPayments = [];
        for (let n = 1; n <= count && !open; n++) {
            const due = addMonthsToDate(first, n - 1);
            if (due < today && r.next() < 0.8)
                debtPayments.push({
                    id: `${id}-pay-${n}`,
                    paid_on: due,
                    amount: installment,
                    item_number: n,
                });
        }
        personal_debts.push({
            owner_id: 'kisisel',
            debt: {
                id,
                counterparty: `Kişi ${i + 1}`,
                unit,
                principal: installment * count,
                open_ended: open,
                ...(open
                    ? {}
                    : {
                        installment_amount: installment,
                        count,
                        first_date: first,
                        frequency: 'monthly',
                    }),
                ...(i % 3 === 0 ? { interest_rate_bp: r.int(100, 500) } : {}),
            },
            payments: debtPayments,
        });
        labels[id] = { name: `Kişi ${i + 1}` };
    }
    const overdrafts = [];
    for (let i = 0; i < nOverdrafts; i++) {
        const id = `kmh-${i}`;
        overdrafts.push({
            owner_id: 'kisisel',
            account: {
                source_id: id,
                tax_profile: i % 2 === 0 ? 'individual' : 'commercial',
                terms: [
                    i % 2 === 0
                        ? {
                            charge_frequency: 'monthly',
                            charge_day: r.int(1, 28),
                            anchor_month: null,
                            valid_from: '2021-01-01',
                        }
                        : {
                            charge_frequency: 'quarterly',
                            charge_day: r.int(1, 28),
                            anchor_month: r.int(1, 12),
                            valid_from: '2021-01-01',
                        },
                ],
                balance: r.int(0, 5_000_000),
                balance_snapshots: [
                    { as_of: addDays(today, -40), amount: r.int(0, 5_000_000), entered_by: 'bank' },
                ],
                rates: i === 4 ? [] : [{ rate_monthly_bp: r.int(300, 500), valid_from: '2021-01-01' }],
                charges: [],
            },
        });
        labels[id] = { name: `KMH ${i + 1}`, kmh_limit: 10_000_000 };
    }
    return {
        portfolio: {
            owners: [
                { id: 'kisisel', name: 'Kişisel', color: null },
                { id: 'firma', name: 'Firma', color: null },
            ],
            cards,
            overdrafts,
            loans,
            obligations,
            personal_debts,
            payments,
            fx_rates: [
                { unit: 'USD', rate_try: 4150, as_of: addDays(today, -1), source: 'user' },
                { unit: 'EUR', rate_try: 4820, as_of: addDays(today, -2), source: 'auto' },
                { unit: 'XAU_G', rate_try: 321_540, as_of: addDays(today, -12), source: 'user' },
            ],
            custom_holidays: [{ date: addDays(today, 3), name: 'Şirket tatili', closes_banks: true }],
        },
        labels,
    };
}
