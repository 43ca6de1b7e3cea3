// Preview portfolios of the Cards and Analysis screens and the suggestions; today is 2026-11-14.
import { itemId } from '../../engine';
const card = (id, owner, day, rule, value, limit, debt, extra = {}) => ({
    owner_id: owner,
    account: {
        source_id: id,
        limit,
        parent_card_id: null,
        terms: [{ statement_day: day, due_rule: rule, due_value: value, valid_from: null }],
        statements: debt === null
            ? []
            : [
                {
                    id: `${id}-s`,
                    period_start: null,
                    period_end: `2026-11-${String(Math.min(day, 13)).padStart(2, '0')}`,
                    statement_amount: debt,
                    minimum_amount: null,
                    due_date: null,
                    entered_by: 'user',
                },
            ],
        ...extra,
    },
});
const bill = (id, first_date, lira, extra = {}) => ({
    id,
    kind: 'recurring',
    source_id: null,
    amount: lira * 100,
    first_date,
    frequency: 'monthly',
    count: 1,
    ...extra,
});
const paid = (id, date, lira) => ({
    id: `${id}-${date}`,
    target_type: 'obligation_item',
    target_id: itemId({ kind: 'recurring', id, date }),
    paid_on: date,
    kind: 'full',
    amount: lira * 100,
});
/**
 * Two owners. Beta and Gamma (commercial) tie on the longest wait: cut on the 13th, due ten
 * days later (39 days from today); Alfa is cut on the 3rd. Delta is 80 % full, Epsilon over
 * its limit; Beta and Gamma have supplementary cards; Eski is inactive.
 */
export function cardsData() {
    return {
        portfolio: {
            owners: [
                { id: 'ben', name: 'Ben', color: '#19b5a8' },
                { id: 'firma', name: 'Firma', color: '#f59e0b' },
            ],
            cards: [
                card('alfa', 'ben', 3, 'fixed_day', 13, 5_000_000, 1_000_000),
                card('beta', 'ben', 13, 'offset_days', 10, 5_000_000, 2_000_000),
                card('beta-ek', 'ben', 13, 'offset_days', 10, null, null, { parent_card_id: 'beta' }),
                card('gamma', 'firma', 13, 'offset_days', 10, 5_000_000, 3_000_000, { tax_profile: 'commercial' }),
                card('gamma-ek', 'firma', 13, 'offset_days', 10, null, null, { parent_card_id: 'gamma' }),
                card('delta', 'ben', 8, 'offset_days', 10, 1_000_000, 800_000),
                card('epsilon', 'ben', 9, 'offset_days', 10, 1_000_000, 1_200_000),
                card('eski', 'ben', 20, 'offset_days', 10, 1_000_000, 0, { inactive: true }),
            ],
        },
        labels: {
            alfa: { name: 'Alfa', bank_id: 'akbank', program: 'Axess', last4: '1111', network: 'visa' },
            beta: { name: 'Beta', bank_id: 'garanti', program: 'Bonus', last4: '2222', network: 'mastercard' },
            'beta-ek': { name: 'Beta Ek', bank_id: 'garanti', last4: '2223' },
            gamma: { name: 'Gamma Ticari', bank_id: 'isbank', program: 'Maximum', last4: '3333', network: 'troy' },
            'gamma-ek': { name: 'Gamma Ek', bank_id: 'isbank', last4: '3334' },
            delta: { name: 'Delta', bank_id: 'yapikredi', last4: '4444' },
            epsilon: { name: 'Epsilon', bank_id: 'ziraat', last4: '5555' },
            eski: { name: 'Eski', bank_id: 'qnb', last4: '6666' },
        },
    };
}
/** One owner, two cards without limits, and a debt to a person that fell from ₺100.000 to ₺80.000. */
export function analysisData() {
    return {
        portfolio: {
            cards: [
                card('a', 'kisisel', 5, 'offset_days', 10, null, null),
                card('b', 'kisisel', 15, 'offset_days', 10, null, null),
            ],
            personal_debts: [
                {
                    debt: { id: 'ali', counterparty: 'Ali', unit: 'TRY', principal: 10_000_000, open_ended: true },
                    payments: [{ id: 'ali-1', paid_on: '2026-10-01', amount: 2_000_000 }],
                },
            ],
        },
        labels: { a: { name: 'Kart A', bank_id: 'akbank' }, b: { name: 'Kart B', bank_id: 'garanti' }, ali: { name: 'Ali' } },
    };
}
/**
 * Exactly four suggestions: the water bill rose (a warning), the gym was due on the 10th (a
 * question), three bills fall on 18–20 November, and the rent moves off Sunday the 22nd.
 */
export function suggestionsData() {
    const months = ['2026-05-05', '2026-06-05', '2026-07-05', '2026-08-05', '2026-09-05', '2026-10-05'];
    return {
        portfolio: {
            obligations: [
                bill('su', '2026-05-05', 500, { count: 7 }),
                bill('spor', '2026-11-10', 900),
                bill('elektrik', '2026-11-18', 640),
                bill('internet', '2026-11-19', 450),
                bill('telefon', '2026-11-20', 300),
                bill('kira', '2026-11-22', 18_000),
            ],
            payments: [...months.map((m) => paid('su', m, 500)), paid('su', '2026-11-05', 1_500)],
        },
        labels: {
            su: { name: 'Su' },
            spor: { name: 'Spor salonu' },
            elektrik: { name: 'Elektrik' },
            internet: { name: 'İnternet' },
            telefon: { name: 'Telefon' },
            kira: { name: 'Kira' },
        },
    };
}
