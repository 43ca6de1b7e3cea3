// The preview's "kayit" portfolio: the demonstration data with the cases the payment and
// statement forms must get right (a minimum equal to the balance, a supplementary card with a
// purchase charged to it, an overdraft of ₺3.000, a debt kept in euros).
import { demoData } from '../../demo/portfolio';
export function recordingData() {
    const d = demoData();
    const p = d.portfolio;
    p.cards.push({
        account: {
            source_id: 'esit',
            limit: 2_000_000,
            parent_card_id: null,
            terms: [{ statement_day: 3, due_rule: 'offset_days', due_value: 10, valid_from: null }],
            statements: [
                {
                    id: 'esit-2026-11',
                    period_start: null,
                    period_end: '2026-11-03',
                    statement_amount: 90_000,
                    minimum_amount: 90_000,
                    due_date: '2026-11-20',
                    entered_by: 'user',
                },
            ],
        },
    }, {
        account: {
            source_id: 'ek',
            limit: null,
            parent_card_id: 'sahsi',
            terms: [],
            statements: [],
        },
    });
    p.obligations.push({
        id: 'tablet',
        kind: 'installment',
        source_id: 'ek',
        amount: 150_000,
        first_date: '2026-10-12',
        frequency: 'monthly',
        count: 6,
    });
    p.overdrafts.push({
        account: {
            source_id: 'kmh3',
            tax_profile: 'individual',
            terms: [],
            balance: 300_000,
            balance_snapshots: [],
            rates: [],
        },
    });
    p.personal_debts.push({
        debt: {
            id: 'euro',
            counterparty: 'Hans',
            unit: 'EUR',
            principal: 60_000,
            open_ended: false,
            installment_amount: 20_000,
            count: 3,
            first_date: '2026-11-20',
            frequency: 'monthly',
        },
    });
    Object.assign(d.labels, {
        esit: { name: 'Eşit Kart', last4: '1111' },
        ek: { name: 'Ek Kart', last4: '2222' },
        tablet: { name: 'Tablet taksiti' },
        kmh3: { name: 'Küçük Hesap' },
    });
    return d;
}
