import { describe, expect, it } from 'vitest';
import { canonicalJson } from './canonical';
import { diffRecords } from './diff';
import { itemId } from './itemRef';
import { fromRecords, fromTables } from './read';
import { toRecords, toTables } from './write';
const PAY_L1 = itemId({ kind: 'installment', id: 'loan-1', n: 1 });
const PAY_L2 = itemId({ kind: 'installment', id: 'loan-1', n: 2 });
const DEBT_2 = itemId({ kind: 'installment', id: 'debt-1', n: 2 });
const sample = {
    portfolio: {
        owners: [
            { id: 'o1', name: 'Ayşe', color: '#19b5a8' },
            { id: 'o2', name: 'Şirket', color: null, archived: true },
        ],
        cards: [
            {
                owner_id: 'o1',
                account: {
                    source_id: 'card-1',
                    limit: 5000000,
                    parent_card_id: null,
                    terms: [
                        { statement_day: 10, due_rule: 'offset_days', due_value: 10, valid_from: null },
                        { statement_day: 12, due_rule: 'fixed_day', due_value: 22, valid_from: null },
                    ],
                    statements: [
                        {
                            id: 'st-1',
                            period_start: null,
                            period_end: '2026-05-10',
                            statement_amount: 125000,
                            minimum_amount: 25000,
                            due_date: null,
                            entered_by: 'user',
                        },
                    ],
                    installments: [
                        {
                            obligation_id: 'ci-1',
                            installment_amount: 10000,
                            count: 6,
                            first_date: '2026-06-20',
                            billed_count: 1,
                        },
                    ],
                    balance_snapshots: [{ as_of: '2026-05-01', amount: 90000, entered_by: 'bank' }],
                },
                rates: [{ rate_monthly_bp: 425, valid_from: null }],
            },
        ],
        overdrafts: [
            {
                account: {
                    source_id: 'kmh-1',
                    tax_profile: 'individual',
                    terms: [
                        {
                            charge_frequency: 'monthly',
                            charge_day: 1,
                            anchor_month: null,
                            valid_from: '2026-01-01',
                        },
                    ],
                    balance: 300000,
                    balance_snapshots: [],
                    rates: [{ rate_monthly_bp: 500, valid_from: '2026-01-01' }],
                    charges: [
                        {
                            charge_date: '2026-06-01',
                            computed_amount: 1500,
                            charged_amount: null,
                            capitalized: false,
                            paid_from: null,
                        },
                    ],
                },
                periods: [{ charge_date: '2026-06-01', period_start: '2026-05-01', days: 31 }],
            },
        ],
        loans: [
            {
                owner_id: 'o2',
                id: 'loan-1',
                principal: 10000000,
                installment_amount: 950000,
                count: 12,
                first_date: '2026-02-15',
                frequency: 'monthly',
                drawn_on: '2026-01-15',
                tax_profile: 'commercial',
                rates: [{ rate_monthly_bp: 349, valid_from: '2026-01-15', installment_amount: null }],
                balance_snapshots: [{ as_of: '2026-04-01', amount: 8000000, entered_by: 'user' }],
                early_close_fee_bp: null,
                paid_count: 2,
            },
        ],
        obligations: [
            {
                id: 'bill-1',
                kind: 'recurring',
                source_id: 'card-1',
                amount: null,
                first_date: null,
                frequency: 'monthly',
                count: null,
            },
        ],
        personal_debts: [
            {
                debt: {
                    id: 'debt-1',
                    counterparty: 'Mehmet',
                    unit: 'USD',
                    principal: 100000,
                    open_ended: false,
                    installment_amount: 50000,
                    count: 2,
                    first_date: '2026-07-01',
                    frequency: 'monthly',
                },
                payments: [
                    { id: 'dp-1', paid_on: '2026-07-01', amount: 50000, item_number: 2 },
                    { paid_on: '2026-07-05', amount: 100 },
                    { paid_on: '2026-07-05', amount: 100 },
                ],
            },
        ],
        payments: [
            {
                id: 'p-1',
                target_type: 'statement',
                target_id: 'x',
                paid_on: '2026-05-20',
                kind: 'full',
                amount: 125000,
            },
        ],
        fx_rates: [{ unit: 'USD', rate_try: 4150, as_of: '2026-07-01', source: 'user' }],
        custom_holidays: [{ date: '2026-08-05', name: 'Şirket tatili', closes_banks: false }],
    },
    labels: {
        'card-1': {
            name: 'Bonus',
            bank_id: 'garanti',
            gradient: 'linear-gradient(1deg, red 0%, blue 100%)',
        },
    },
};
/** The stored form of `sample`: every id rule, default and collision at once. */
const sampleRecords = [
    {
        entity: 'sources',
        id: 'card-1',
        data: {
            type: 'card',
            limit: 5000000,
            parent_card_id: null,
            tax_profile: null,
            min_payment_bp: null,
            inactive: false,
            owner_id: 'o1',
        },
    },
    {
        entity: 'sources',
        id: 'kmh-1',
        data: { type: 'overdraft', tax_profile: 'individual', balance: 300000 },
    },
    {
        entity: 'card_terms',
        id: 'card-1|terms|start',
        data: {
            source_id: 'card-1',
            statement_day: 10,
            due_rule: 'offset_days',
            due_value: 10,
            valid_from: null,
        },
    },
    {
        entity: 'card_terms',
        id: 'card-1|terms|start|1',
        data: {
            source_id: 'card-1',
            statement_day: 12,
            due_rule: 'fixed_day',
            due_value: 22,
            valid_from: null,
        },
    },
    {
        entity: 'statements',
        id: 'st-1',
        data: {
            source_id: 'card-1',
            period_start: null,
            period_end: '2026-05-10',
            statement_amount: 125000,
            minimum_amount: 25000,
            due_date: null,
            entered_by: 'user',
        },
    },
    {
        entity: 'obligations',
        id: 'ci-1',
        data: {
            kind: 'installment',
            name: null,
            source_id: 'card-1',
            unit: 'TRY',
            installment_amount: 10000,
            first_date: '2026-06-20',
            frequency: 'monthly',
            count: 6,
            end_date: null,
            billed_count: 1,
        },
    },
    {
        entity: 'obligations',
        id: 'loan-1',
        data: {
            kind: 'loan',
            source_id: null,
            unit: 'TRY',
            principal: 10000000,
            installment_amount: 950000,
            count: 12,
            first_date: '2026-02-15',
            frequency: 'monthly',
            drawn_on: '2026-01-15',
            tax_profile: 'commercial',
            early_close_fee_bp: null,
            owner_id: 'o2',
        },
    },
    {
        entity: 'obligations',
        id: 'bill-1',
        data: {
            kind: 'recurring',
            name: null,
            source_id: 'card-1',
            unit: 'TRY',
            installment_amount: null,
            first_date: null,
            frequency: 'monthly',
            count: null,
            end_date: null,
            billed_count: null,
        },
    },
    {
        entity: 'obligations',
        id: 'debt-1',
        data: {
            kind: 'personal_debt',
            source_id: null,
            unit: 'USD',
            principal: 100000,
            open_ended: false,
            installment_amount: 50000,
            count: 2,
            first_date: '2026-07-01',
            frequency: 'monthly',
            interest_rate: null,
            counterparty: 'Mehmet',
        },
    },
    {
        entity: 'balance_snapshots',
        id: 'card-1|snap|2026-05-01',
        data: {
            target_type: 'source',
            target_id: 'card-1',
            as_of: '2026-05-01',
            amount: 90000,
            entered_by: 'bank',
        },
    },
    {
        entity: 'balance_snapshots',
        id: 'loan-1|snap|2026-04-01',
        data: {
            target_type: 'obligation',
            target_id: 'loan-1',
            as_of: '2026-04-01',
            amount: 8000000,
            entered_by: 'user',
        },
    },
    {
        entity: 'rates',
        id: 'card-1|rate|contract|start',
        data: {
            target_type: 'source',
            target_id: 'card-1',
            kind: 'contract',
            rate_monthly_bp: 425,
            valid_from: null,
        },
    },
    {
        entity: 'rates',
        id: 'kmh-1|rate|overdraft|2026-01-01',
        data: {
            target_type: 'source',
            target_id: 'kmh-1',
            kind: 'overdraft',
            rate_monthly_bp: 500,
            valid_from: '2026-01-01',
        },
    },
    {
        entity: 'rates',
        id: 'loan-1|rate|contract|2026-01-15',
        data: {
            target_type: 'obligation',
            target_id: 'loan-1',
            kind: 'contract',
            rate_monthly_bp: 349,
            valid_from: '2026-01-15',
            installment_amount: null,
        },
    },
    {
        entity: 'overdraft_terms',
        id: 'kmh-1|terms|2026-01-01',
        data: {
            source_id: 'kmh-1',
            charge_frequency: 'monthly',
            charge_day: 1,
            anchor_month: null,
            valid_from: '2026-01-01',
        },
    },
    {
        entity: 'overdraft_charges',
        id: 'kmh-1|charge|2026-06-01',
        data: {
            source_id: 'kmh-1',
            charge_date: '2026-06-01',
            computed_amount: 1500,
            charged_amount: null,
            capitalized: false,
            paid_from: null,
        },
    },
    {
        entity: 'overdraft_periods',
        id: 'kmh-1|period|2026-06-01',
        data: { source_id: 'kmh-1', charge_date: '2026-06-01', period_start: '2026-05-01', days: 31 },
    },
    {
        entity: 'owners',
        id: 'o1',
        data: { name: 'Ayşe', color: '#19b5a8', archived: false, position: 0 },
    },
    {
        entity: 'owners',
        id: 'o2',
        data: { name: 'Şirket', color: null, archived: true, position: 1 },
    },
    {
        entity: 'fx_rates',
        id: 'USD|2026-07-01|user',
        data: { unit: 'USD', rate_try: 4150, as_of: '2026-07-01', source: 'user', source_ref: null },
    },
    {
        entity: 'holidays',
        id: 'custom|2026-08-05',
        data: {
            date: '2026-08-05',
            name: 'Şirket tatili',
            kind: 'custom',
            half_day: false,
            closes_banks: false,
        },
    },
    {
        entity: 'payments',
        id: 'p-1',
        data: {
            id: 'p-1',
            target_type: 'statement',
            target_id: 'x',
            paid_on: '2026-05-20',
            kind: 'full',
            amount: 125000,
        },
    },
    {
        entity: 'payments',
        id: 'loan-1|paid|1',
        data: {
            id: 'loan-1|paid|1',
            target_type: 'obligation_item',
            target_id: PAY_L1,
            paid_on: '2026-02-15',
            kind: 'mark_paid',
            amount: null,
        },
    },
    {
        entity: 'payments',
        id: 'loan-1|paid|2',
        data: {
            id: 'loan-1|paid|2',
            target_type: 'obligation_item',
            target_id: PAY_L2,
            paid_on: '2026-02-15',
            kind: 'mark_paid',
            amount: null,
        },
    },
    {
        entity: 'payments',
        id: 'dp-1',
        data: {
            id: 'dp-1',
            target_type: 'obligation_item',
            target_id: DEBT_2,
            paid_on: '2026-07-01',
            kind: 'other',
            amount: 50000,
        },
    },
    {
        entity: 'payments',
        id: 'debt-1|pay|debt|2026-07-05|100',
        data: {
            id: 'debt-1|pay|debt|2026-07-05|100',
            target_type: 'obligation_item',
            target_id: 'debt-1',
            paid_on: '2026-07-05',
            kind: 'other',
            amount: 100,
        },
    },
    {
        entity: 'payments',
        id: 'debt-1|pay|debt|2026-07-05|100|1',
        data: {
            id: 'debt-1|pay|debt|2026-07-05|100|1',
            target_type: 'obligation_item',
            target_id: 'debt-1',
            paid_on: '2026-07-05',
            kind: 'other',
            amount: 100,
        },
    },
    {
        entity: 'labels',
        id: 'card-1',
        data: {
            name: 'Bonus',
            bank_id: 'garanti',
            gradient: 'linear-gradient(1deg, red 0%, blue 100%)',
        },
    },
];
const byKey = (records) => new Map(records.map((r) => [`${r.entity}/${r.id}`, canonicalJson(r.data)]));
describe('writing records', () => {
    it('produces the known stored form', () => {
        const records = toRecords(sample);
        expect(byKey(records)).toEqual(byKey(sampleRecords));
        expect(records).toHaveLength(sampleRecords.length);
        // tables first, then the portfolio's payments, the generated ones, then labels
        expect(records.map((r) => r.entity).slice(-7)).toEqual([
            ...Array(6).fill('payments'),
            'labels',
        ]);
    });
    it('writes no owners for a portfolio without owners, and suffixes colliding composite ids', () => {
        const { tables } = toTables({
            fx_rates: [
                { unit: 'EUR', rate_try: 1, as_of: '2026-01-01', source: 'auto' },
                { unit: 'EUR', rate_try: 2, as_of: '2026-01-01', source: 'auto' },
                { unit: 'EUR', rate_try: 3, as_of: '2026-01-01', source: 'auto' },
            ],
            custom_holidays: [
                { date: '2026-03-03', closes_banks: true },
                { date: '2026-03-03', closes_banks: false },
            ],
            overdrafts: [
                {
                    account: {
                        source_id: 'k',
                        tax_profile: 'individual',
                        terms: [],
                        balance: 0,
                        balance_snapshots: [],
                        rates: [],
                        charges: [
                            {
                                charge_date: '2026-02-01',
                                computed_amount: 1,
                                charged_amount: null,
                                capitalized: true,
                                paid_from: null,
                            },
                            {
                                charge_date: '2026-02-01',
                                computed_amount: 2,
                                charged_amount: null,
                                capitalized: true,
                                paid_from: null,
                            },
                        ],
                    },
                },
            ],
        });
        expect(tables.has('owners')).toBe(false);
        expect([...tables.get('fx_rates').keys()]).toEqual([
            'EUR|2026-01-01|auto',
            'EUR|2026-01-01|auto|1',
            'EUR|2026-01-01|auto|2',
        ]);
        expect([...tables.get('holidays').keys()]).toEqual([
            'custom|2026-03-03',
            'custom|2026-03-03|1',
        ]);
        // charges on one date replace each other
        expect([...tables.get('overdraft_charges').values()].map((d) => d.computed_amount)).toEqual([
            2,
        ]);
    });
});
describe('reading records', () => {
    it('reads the known stored form back', () => {
        const data = fromRecords([
            ...sampleRecords,
            { entity: 'yerel', id: 'oturum', data: { token: 'x' } },
        ]);
        const p = data.portfolio;
        expect(p.owners).toEqual(sample.portfolio.owners);
        const account = { ...sample.portfolio.cards[0].account };
        delete account.installments;
        expect(p.cards).toEqual([
            { owner_id: 'o1', account, rates: [{ rate_monthly_bp: 425, valid_from: null }] },
        ]);
        expect(p.overdrafts).toEqual(sample.portfolio.overdrafts);
        const loanWithoutCount = { ...sample.portfolio.loans[0] };
        delete loanWithoutCount.paid_count;
        expect(p.loans).toEqual([loanWithoutCount]);
        // the card's installment purchase comes back as an obligation paid through the card
        expect(p.obligations).toEqual([
            {
                id: 'bill-1',
                kind: 'recurring',
                source_id: 'card-1',
                amount: null,
                first_date: null,
                frequency: 'monthly',
                count: null,
            },
            {
                id: 'ci-1',
                kind: 'installment',
                source_id: 'card-1',
                amount: 10000,
                first_date: '2026-06-20',
                frequency: 'monthly',
                count: 6,
                billed_count: 1,
            },
        ]);
        expect(p.personal_debts).toEqual([
            {
                debt: {
                    ...sample.portfolio.personal_debts[0].debt,
                    installment_amount: 50000,
                    interest_rate_bp: null,
                },
                payments: [
                    { id: 'dp-1', paid_on: '2026-07-01', amount: 50000, item_number: 2 },
                    { id: 'debt-1|pay|debt|2026-07-05|100', paid_on: '2026-07-05', amount: 100 },
                    { id: 'debt-1|pay|debt|2026-07-05|100|1', paid_on: '2026-07-05', amount: 100 },
                ],
            },
        ]);
        expect(p.payments.map((x) => x.id)).toEqual(sampleRecords.filter((r) => r.entity === 'payments').map((r) => r.id));
        expect(p.fx_rates).toEqual(sample.portfolio.fx_rates);
        expect(p.custom_holidays).toEqual(sample.portfolio.custom_holidays);
        expect(data.labels['card-1']).toEqual(sample.labels['card-1']);
    });
    it('orders every list by record id and owners by position', () => {
        const data = fromRecords([
            { entity: 'owners', id: 'a', data: { name: 'İkinci', color: null, position: 1 } },
            { entity: 'owners', id: 'b', data: { name: 'Birinci', color: null, position: 0 } },
            { entity: 'holidays', id: 'custom|2026-09-01', data: { date: '2026-09-01', kind: 'custom' } },
            {
                entity: 'holidays',
                id: 'custom|2026-01-01',
                data: { date: '2026-01-01', kind: 'custom', closes_banks: true },
            },
            {
                entity: 'holidays',
                id: 'official|2026-05-01',
                data: { date: '2026-05-01', kind: 'official' },
            },
        ]);
        expect(data.portfolio.owners.map((o) => o.id)).toEqual(['b', 'a']);
        expect(data.portfolio.custom_holidays).toEqual([
            { date: '2026-01-01', closes_banks: true },
            { date: '2026-09-01', closes_banks: false },
        ]);
    });
    it('fills defaults and skips bank accounts', () => {
        const p = fromRecords([
            { entity: 'sources', id: 'b', data: { type: 'bank_account' } },
            {
                entity: 'sources',
                id: 'k',
                data: { type: 'overdraft', tax_profile: 'individual', balance: 0 },
            },
            {
                entity: 'overdraft_charges',
                id: 'k|charge|2026-01-01',
                data: { source_id: 'k', charge_date: '2026-01-01' },
            },
            { entity: 'obligations', id: 'l', data: { kind: 'loan', count: 3 } },
            { entity: 'obligations', id: 'n', data: { kind: 'note', frequency: null } },
            {
                entity: 'obligations',
                id: 'd',
                data: {
                    kind: 'personal_debt',
                    unit: 'TRY',
                    principal: 5,
                    frequency: 'weekly',
                    owner_id: null,
                },
            },
        ]).portfolio;
        expect(p.cards).toEqual([]);
        expect(p.owners).toBeUndefined();
        expect(p.overdrafts[0].account.charges[0]).toMatchObject({
            capitalized: true,
            computed_amount: null,
        });
        expect(p.loans[0]).toMatchObject({
            frequency: 'monthly',
            tax_profile: 'individual',
            principal: null,
            rates: [],
        });
        expect(p.loans[0]).not.toHaveProperty('paid_count');
        expect(p.obligations[0]).toMatchObject({ frequency: 'monthly', source_id: null });
        expect(p.personal_debts[0]).toEqual({
            debt: {
                id: 'd',
                unit: 'TRY',
                principal: 5,
                open_ended: false,
                installment_amount: null,
                count: null,
                interest_rate_bp: null,
            },
            payments: [],
        });
    });
    it.each([
        [
            'unknown source type',
            [{ entity: 'sources', id: 's', data: { type: 'wallet' } }],
            'bilinmeyen kaynak türü: wallet',
        ],
        [
            'unknown obligation kind',
            [{ entity: 'obligations', id: 'o', data: { kind: 'lease' } }],
            'bilinmeyen yükümlülük türü: lease',
        ],
        ['missing type', [{ entity: 'sources', id: 's', data: {} }], 'type metin olmalı'],
        [
            'text limit',
            [{ entity: 'sources', id: 's', data: { type: 'card', limit: '5' } }],
            'limit sayı olmalı',
        ],
        [
            'overdraft without balance',
            [{ entity: 'sources', id: 'k', data: { type: 'overdraft', tax_profile: 'individual' } }],
            'balance sayı olmalı',
        ],
        [
            'undated loan rate',
            [
                { entity: 'obligations', id: 'l', data: { kind: 'loan', count: 1 } },
                {
                    entity: 'rates',
                    id: 'l|rate|contract|start',
                    data: {
                        target_type: 'obligation',
                        target_id: 'l',
                        kind: 'contract',
                        rate_monthly_bp: 300,
                        valid_from: null,
                    },
                },
            ],
            'valid_from metin olmalı',
        ],
        [
            'statement amount as text',
            [
                { entity: 'sources', id: 'c', data: { type: 'card' } },
                {
                    entity: 'statements',
                    id: 's',
                    data: { source_id: 'c', statement_amount: '1', entered_by: 'user' },
                },
            ],
            'statement_amount sayı olmalı',
        ],
        ['owner name', [{ entity: 'owners', id: 'o', data: { name: 7 } }], 'name metin olmalı'],
    ])('fails on %s', (_name, records, message) => {
        expect(() => fromRecords(records)).toThrow(message);
    });
    it('leaves reversed debt payments out of the debt but keeps both records', () => {
        const debt = {
            entity: 'obligations',
            id: 'd',
            data: { kind: 'personal_debt', unit: 'TRY', principal: 1000, open_ended: true },
        };
        const paid = {
            entity: 'payments',
            id: 'p',
            data: {
                id: 'p',
                target_type: 'obligation_item',
                target_id: 'd',
                paid_on: '2026-01-01',
                kind: 'other',
                amount: 100,
            },
        };
        const reversal = {
            entity: 'payments',
            id: 'r',
            data: {
                id: 'r',
                target_type: 'obligation_item',
                target_id: 'd',
                paid_on: '2026-01-02',
                kind: 'reversal',
                amount: null,
                reverses: 'p',
            },
        };
        const data = fromRecords([debt, paid, reversal]);
        expect(data.portfolio.personal_debts[0].payments).toEqual([]);
        expect(data.portfolio.payments.map((p) => p.id)).toEqual(['p', 'r']);
        const diff = diffRecords([debt, paid, reversal], toRecords(data));
        expect(diff.upserts.filter((r) => r.entity === 'payments')).toEqual([]);
        expect(diff.deletes).toEqual([]);
    });
    it('gives an older card background the bank background on load', () => {
        const data = fromRecords([
            {
                entity: 'labels',
                id: 'c',
                data: { bank_id: 'garanti', gradient: 'var(--grad-card-green)' },
            },
        ]);
        expect(data.labels.c.gradient).toBe('linear-gradient(155deg, #2fb86e 0%, #00843d 48%, #004f24 100%)');
    });
});
describe('saving', () => {
    const load = (records) => ({ data: fromRecords(records), known: records });
    it('writes nothing when unchanged data is saved, also after reordering label keys', () => {
        const { data, known } = load(toRecords(sample));
        expect(diffRecords(known, toRecords(data))).toEqual({ upserts: [], deletes: [] });
        const reordered = {
            ...data,
            labels: {
                'card-1': { gradient: data.labels['card-1'].gradient, bank_id: 'garanti', name: 'Bonus' },
            },
        };
        expect(diffRecords(known, toRecords(reordered))).toEqual({ upserts: [], deletes: [] });
    });
    it('deletes a removed statement but never a removed payment', () => {
        const { data, known } = load(toRecords(sample));
        const card = data.portfolio.cards[0];
        const changed = {
            ...data,
            portfolio: {
                ...data.portfolio,
                cards: [{ ...card, account: { ...card.account, statements: [] } }],
                payments: [],
                personal_debts: [],
            },
        };
        const diff = diffRecords(known, toRecords(changed));
        expect(diff.upserts).toEqual([]);
        expect(diff.deletes).toEqual([
            { entity: 'statements', id: 'st-1' },
            { entity: 'obligations', id: 'debt-1' },
        ]);
    });
    it('keeps loan markers when the paid count is lowered, and never re-sends a stored marker', () => {
        const { data, known } = load(toRecords(sample));
        const loan = data.portfolio.loans[0];
        const markers = data.portfolio.payments.filter((p) => p.kind === 'mark_paid').map((p) => p.id);
        expect(markers).toEqual(['loan-1|paid|1', 'loan-1|paid|2']);
        // a new first date would regenerate markers with another date: the stored ones stay
        const moved = {
            ...data,
            portfolio: {
                ...data.portfolio,
                loans: [{ ...loan, first_date: '2026-03-15', paid_count: 3 }],
            },
        };
        const diff = diffRecords(known, toRecords(moved));
        expect(diff.upserts.map((r) => `${r.entity}/${r.id}`)).toEqual([
            'obligations/loan-1',
            'payments/loan-1|paid|3',
        ]);
        expect(diff.deletes).toEqual([]);
        const lowered = {
            ...data,
            portfolio: { ...data.portfolio, payments: [], loans: [{ ...loan, paid_count: 1 }] },
        };
        expect(diffRecords(known, toRecords(lowered))).toEqual({ upserts: [], deletes: [] });
    });
});
/** Small seeded generator of portfolios with every entity kind, owners and id collisions. */
function generate(seed) {
    let state = seed >>> 0;
    const rnd = () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
    const int = (n) => Math.floor(rnd() * n);
    const pick = (xs) => xs[int(xs.length)];
    const many = (max, make) => Array.from({ length: int(max + 1) }, (_, i) => make(i));
    const date = () => pick(['2026-01-01', '2026-02-28', '2026-05-30']);
    const maybe = (v) => (rnd() < 0.3 ? null : v);
    const owners = many(3, () => ({
        id: pick(['o1', 'o2', 'o3']),
        name: pick(['Ayşe', 'İş']),
        color: maybe('#4c7dff'),
    }));
    const ownerId = () => (owners.length > 0 && rnd() < 0.7 ? pick(owners).id : undefined);
    const withOwner = (entry) => {
        const o = ownerId();
        return o ? { ...entry, owner_id: o } : entry;
    };
    const snaps = () => many(2, () => ({
        as_of: date(),
        amount: int(1e6),
        entered_by: pick(['user', 'bank', 'import']),
    }));
    const portfolio = {
        cards: many(3, (i) => withOwner({
            account: {
                source_id: `card-${int(2)}`,
                limit: maybe(int(1e7)),
                parent_card_id: i > 0 ? maybe('card-0') : null,
                ...(rnd() < 0.5 ? { tax_profile: 'commercial' } : {}),
                ...(rnd() < 0.3 ? { inactive: true } : {}),
                terms: many(3, () => ({
                    statement_day: 1 + int(31),
                    due_rule: maybe('fixed_day'),
                    due_value: maybe(15),
                    valid_from: maybe(date()),
                })),
                statements: many(2, () => ({
                    id: `st-${int(4)}`,
                    period_start: maybe(date()),
                    period_end: maybe(date()),
                    statement_amount: int(1e6),
                    minimum_amount: maybe(int(1e5)),
                    due_date: maybe(date()),
                    entered_by: 'user',
                })),
                installments: many(2, (k) => ({
                    obligation_id: `ci-${i}-${k}`,
                    installment_amount: int(1e5),
                    count: 1 + int(12),
                    first_date: date(),
                    billed_count: maybe(1),
                })),
                balance_snapshots: snaps(),
            },
            rates: many(2, () => ({ rate_monthly_bp: int(600), valid_from: maybe(date()) })),
        })),
        overdrafts: many(2, () => withOwner({
            account: {
                source_id: `kmh-${int(2)}`,
                tax_profile: 'individual',
                terms: many(2, () => ({
                    charge_frequency: 'quarterly',
                    charge_day: 1 + int(28),
                    anchor_month: 3,
                    valid_from: date(),
                })),
                balance: int(1e6),
                balance_snapshots: snaps(),
                rates: many(2, () => ({ rate_monthly_bp: int(600), valid_from: maybe(date()) })),
                charges: many(2, () => ({
                    charge_date: date(),
                    computed_amount: maybe(int(1e4)),
                    charged_amount: maybe(int(1e4)),
                    capitalized: rnd() < 0.5,
                    paid_from: maybe('cash'),
                })),
            },
            periods: many(2, () => ({
                charge_date: date(),
                period_start: maybe(date()),
                days: maybe(30),
            })),
        })),
        loans: many(2, (i) => withOwner({
            id: `loan-${i}`,
            principal: maybe(int(1e8)),
            installment_amount: maybe(int(1e6)),
            count: 1 + int(24),
            first_date: maybe(date()),
            frequency: pick(['monthly', 'weekly']),
            drawn_on: maybe(date()),
            tax_profile: pick(['individual', 'commercial']),
            rates: many(2, () => ({
                rate_monthly_bp: int(600),
                valid_from: date(),
                installment_amount: maybe(int(1e6)),
            })),
            balance_snapshots: snaps(),
            early_close_fee_bp: maybe(200),
            ...(rnd() < 0.5 ? { paid_count: int(4) } : {}),
        })),
        obligations: many(3, (i) => withOwner({
            id: `ob-${i}`,
            kind: pick(['installment', 'recurring', 'cheque', 'note']),
            ...(rnd() < 0.5 ? { name: 'Kira' } : {}),
            source_id: maybe(pick(['card-0', 'bank'])),
            amount: maybe(int(1e5)),
            first_date: maybe(date()),
            frequency: pick(['monthly', 'yearly']),
            count: maybe(int(10)),
            ...(rnd() < 0.5 ? { end_date: date() } : {}),
        })),
        personal_debts: many(2, (i) => withOwner({
            debt: {
                id: `debt-${i}`,
                unit: pick(['TRY', 'USD', 'XAU_G']),
                principal: int(1e6),
                open_ended: rnd() < 0.5,
                installment_amount: maybe(int(1e5)),
                count: maybe(1 + int(4)),
                ...(rnd() < 0.5
                    ? { first_date: date(), frequency: 'monthly', counterparty: 'Ali' }
                    : {}),
                interest_rate_bp: maybe(100),
            },
            payments: many(3, () => ({
                ...(rnd() < 0.4 ? { id: `dp-${int(100)}` } : {}),
                paid_on: date(),
                amount: 1 + int(2),
                ...(rnd() < 0.5 ? { item_number: 1 + int(3) } : {}),
            })),
        })),
        payments: many(3, (i) => ({
            id: `p-${i}`,
            target_type: 'statement',
            target_id: 'x',
            paid_on: date(),
            kind: 'partial',
            amount: 1 + int(100),
        })),
        fx_rates: many(3, () => ({
            unit: 'EUR',
            rate_try: 1 + int(5000),
            as_of: date(),
            source: pick(['user', 'auto']),
        })),
        custom_holidays: many(2, () => ({
            date: date(),
            ...(rnd() < 0.5 ? { name: 'Tatil' } : {}),
            closes_banks: rnd() < 0.5,
        })),
    };
    if (owners.length > 0)
        portfolio.owners = owners;
    const labels = Object.fromEntries(many(3, (i) => [`card-${i}`, { name: `Kart ${i}`, bank_id: pick(['garanti', 'odeabank']) }]));
    return { portfolio, labels };
}
describe('round trip', () => {
    it.each(Array.from({ length: 60 }, (_, i) => i + 1))('records → data → records is stable for generated portfolio %i', (seed) => {
        const first = toRecords(generate(seed));
        const again = toRecords(fromRecords(first));
        expect(byKey(again)).toEqual(byKey(first));
        expect(diffRecords(first, again)).toEqual({ upserts: [], deletes: [] });
        // reading the tables directly gives the same portfolio as reading the records
        expect(fromTables(toTables(fromRecords(first).portfolio))).toEqual(fromRecords(again).portfolio);
    });
});
