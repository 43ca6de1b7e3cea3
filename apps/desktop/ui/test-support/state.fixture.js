// A small portfolio for the state tests: a company card with a supplementary card and an
// installment purchase on it, a personal card, a bill, a loan, an overdraft account and a
// personal debt.
export const card = (id, extra = {}, owner) => ({
    ...(owner ? { owner_id: owner } : {}),
    account: {
        source_id: id,
        limit: 1_000_000,
        parent_card_id: null,
        terms: [{ statement_day: 5, due_rule: 'offset_days', due_value: 10, valid_from: null }],
        statements: [],
        ...extra,
    },
});
export const bill = (id, source, extra = {}) => ({
    id,
    kind: 'installment',
    source_id: source,
    amount: 10_000,
    first_date: '2026-10-01',
    frequency: 'monthly',
    count: 3,
    ...extra,
});
export function sample() {
    return {
        portfolio: {
            owners: [
                { id: 'kisisel', name: 'Kişisel', color: '#19b5a8' },
                { id: 'firma', name: 'Firma', color: '#4c7dff' },
            ],
            cards: [card('k1', {}, 'firma'), card('k2', { parent_card_id: 'k1' }), card('k3')],
            obligations: [
                bill('taksit', 'k1'),
                bill('fatura', 'bank', { kind: 'recurring', count: null }),
            ],
            loans: [
                {
                    id: 'kr',
                    principal: 5_000_000,
                    installment_amount: 500_000,
                    count: 12,
                    first_date: '2026-07-20',
                    frequency: 'monthly',
                    drawn_on: '2026-06-20',
                    tax_profile: 'individual',
                    rates: [
                        { rate_monthly_bp: 250, valid_from: '2026-06-20', installment_amount: null },
                        { rate_monthly_bp: 300, valid_from: '2027-01-20', installment_amount: 520_000 },
                    ],
                    balance_snapshots: [{ as_of: '2026-10-01', amount: 4_000_000, entered_by: 'bank' }],
                    early_close_fee_bp: null,
                    paid_count: 4,
                },
            ],
            overdrafts: [
                {
                    owner_id: 'kisisel',
                    account: {
                        source_id: 'od',
                        tax_profile: 'individual',
                        terms: [
                            {
                                charge_frequency: 'monthly',
                                charge_day: 1,
                                anchor_month: null,
                                valid_from: '2026-01-01',
                            },
                        ],
                        balance: 100_000,
                        balance_snapshots: [{ as_of: '2026-10-01', amount: 90_000, entered_by: 'user' }],
                        rates: [{ rate_monthly_bp: 425, valid_from: null }],
                        charges: [
                            {
                                charge_date: '2026-11-01',
                                computed_amount: 5_000,
                                charged_amount: null,
                                capitalized: true,
                                paid_from: null,
                            },
                        ],
                    },
                },
            ],
            personal_debts: [
                {
                    debt: { id: 'borc', unit: 'TRY', principal: 100_000, open_ended: true },
                    payments: [{ id: 'bp1', paid_on: '2026-10-01', amount: 20_000 }],
                },
            ],
        },
        labels: {
            k1: { name: 'Şirket kartı' },
            k2: { name: 'Ek kart' },
            k3: { name: 'Bonus' },
            taksit: { name: 'Telefon' },
            fatura: { name: 'Elektrik' },
            kr: { name: 'Kredi' },
            od: { name: 'KMH' },
            borc: { name: 'Ayşe' },
        },
    };
}
