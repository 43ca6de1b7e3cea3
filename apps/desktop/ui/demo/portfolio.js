import { itemId } from '../engine/model';
import { TR_RULES, nextBusinessDay } from '../engine/rules';
import { addMonthsToDate } from '../engine/core';
import { bankGradient } from '../engine/catalog';
// The browser preview's portfolio: two profiles, three cards, a loan, an overdraft account,
// bills, cheques and notes, and money owed to people, as of a fixed day.
export const DEMO_TODAY = '2026-11-14';
const TL = (lira) => Math.round(lira * 100);
const bank = {
    ziraat: { bank_id: 'ziraat', bank: 'Ziraat Bankası', color: '#E10514', gradient: bankGradient('ziraat') },
    yapikredi: {
        bank_id: 'yapikredi',
        bank: 'Yapı Kredi',
        color: '#004990',
        gradient: bankGradient('yapikredi'),
    },
    garanti: { bank_id: 'garanti', bank: 'Garanti BBVA', color: '#00843D', gradient: bankGradient('garanti') },
    isbank: { bank_id: 'isbank', bank: 'İş Bankası', color: '#013682' },
};
function obligation(id, kind, amount, first_date, count, extra = {}) {
    return {
        id,
        kind,
        source_id: 'bank',
        amount: TL(amount),
        first_date,
        frequency: 'monthly',
        count,
        ...extra,
    };
}
// The last occurrences of a monthly bill before today, each paid on its (business-day) due date.
function billPayments(id, first, amounts) {
    const dates = [];
    for (let k = 0;; k++) {
        const date = addMonthsToDate(first, k);
        if (date >= DEMO_TODAY)
            break;
        dates.push(date);
    }
    return dates.slice(-amounts.length).map((date, index) => ({
        id: `ornek-${id}-${index}`,
        target_type: 'obligation_item',
        target_id: itemId({ kind: 'recurring', id, date }),
        paid_on: nextBusinessDay(date, TR_RULES),
        kind: 'other',
        amount: TL(amounts[index]),
    }));
}
export function demoData() {
    return {
        portfolio: {
            owners: [
                { id: 'kisisel', name: 'Kişisel', color: '#19b5a8' },
                { id: 'ornek-ltd', name: 'Örnek Ltd.', color: '#4c7dff' },
            ],
            cards: [
                {
                    owner_id: 'ornek-ltd',
                    account: {
                        source_id: 'is',
                        limit: TL(80_000),
                        parent_card_id: null,
                        tax_profile: 'commercial',
                        min_payment_bp: 1000,
                        terms: [{ statement_day: 5, due_rule: 'offset_days', due_value: 10, valid_from: null }],
                        statements: [
                            {
                                id: 'is-2026-11',
                                period_start: null,
                                period_end: '2026-11-05',
                                statement_amount: TL(12_450),
                                minimum_amount: null,
                                due_date: null,
                                entered_by: 'user',
                            },
                        ],
                    },
                    rates: [{ rate_monthly_bp: 425, valid_from: null }],
                },
                {
                    account: {
                        source_id: 'sahsi',
                        limit: TL(60_000),
                        parent_card_id: null,
                        terms: [
                            { statement_day: 12, due_rule: 'offset_days', due_value: 10, valid_from: null },
                        ],
                        statements: [
                            {
                                id: 'sahsi-2026-11',
                                period_start: null,
                                period_end: '2026-11-12',
                                statement_amount: TL(8_700),
                                minimum_amount: TL(1_740),
                                due_date: null,
                                entered_by: 'user',
                            },
                        ],
                    },
                },
                {
                    account: {
                        source_id: 'bonus',
                        limit: null,
                        parent_card_id: null,
                        terms: [
                            { statement_day: 10, due_rule: 'offset_days', due_value: 10, valid_from: null },
                        ],
                        statements: [],
                    },
                },
            ],
            loans: [
                {
                    id: 'kredi',
                    principal: TL(90_000),
                    installment_amount: TL(8_500),
                    count: 12,
                    first_date: '2026-07-20',
                    frequency: 'monthly',
                    drawn_on: '2026-06-20',
                    tax_profile: 'individual',
                    rates: [{ rate_monthly_bp: 250, valid_from: '2026-06-20', installment_amount: null }],
                    balance_snapshots: [],
                    early_close_fee_bp: null,
                    paid_count: 4,
                },
            ],
            overdrafts: [
                {
                    owner_id: 'kisisel',
                    account: {
                        source_id: 'kmh',
                        tax_profile: 'individual',
                        terms: [
                            {
                                charge_frequency: 'monthly',
                                charge_day: 1,
                                anchor_month: null,
                                valid_from: '2026-01-01',
                            },
                        ],
                        balance: TL(18_500),
                        balance_snapshots: [],
                        rates: [{ rate_monthly_bp: 425, valid_from: null }],
                    },
                },
            ],
            obligations: [
                obligation('telefonTaksit', 'installment', 2_500, '2026-09-12', 6, { source_id: 'sahsi' }),
                obligation('mobilya', 'installment', 4_200, '2026-11-22', 9),
                obligation('cek', 'cheque', 25_000, '2026-11-28', 1, { owner_id: 'ornek-ltd' }),
                obligation('senet', 'note', 12_000, '2026-12-15', 1),
                obligation('elektrik', 'recurring', 1_840, '2025-11-18', null),
                obligation('su', 'recurring', 450, '2025-11-08', null, { source_id: 'cash' }),
                obligation('telefon', 'recurring', 1_250, '2026-11-20', null),
                obligation('internet', 'recurring', 650, '2026-11-13', null),
                obligation('kira', 'recurring', 15_000, '2026-11-25', null),
            ],
            personal_debts: [
                {
                    owner_id: 'kisisel',
                    debt: {
                        id: 'ahmet',
                        unit: 'TRY',
                        principal: TL(15_000),
                        open_ended: false,
                        installment_amount: TL(5_000),
                        count: 3,
                        first_date: '2026-11-30',
                        frequency: 'monthly',
                    },
                },
                {
                    owner_id: 'kisisel',
                    debt: { id: 'ayse', unit: 'TRY', principal: TL(10_000), open_ended: true },
                    payments: [{ paid_on: '2026-10-15', amount: TL(2_000) }],
                },
                {
                    owner_id: 'kisisel',
                    debt: { id: 'dolar', unit: 'USD', principal: 500_00, open_ended: true },
                },
                {
                    owner_id: 'kisisel',
                    debt: { id: 'altin', unit: 'XAU_G', principal: 20_000, open_ended: true },
                },
            ],
            fx_rates: [
                { unit: 'USD', rate_try: TL(41.5), as_of: '2026-11-13', source: 'user' },
                { unit: 'XAU_G', rate_try: TL(3_215.4), as_of: '2026-11-13', source: 'user' },
            ],
            payments: [
                ...billPayments('elektrik', '2025-11-18', [1_600, 1_950, 2_240, 2_310, 2_080, 1_720, 1_450, 1_380, 1_620, 1_890, 1_760, 1_540]),
                ...billPayments('su', '2025-11-08', [380, 395, 410, 400, 390, 420, 445, 460, 470, 455, 430, 1_150, 1_210]),
            ],
        },
        labels: {
            is: {
                name: 'İş Kartı',
                ...bank.ziraat,
                last4: '4821',
                program: 'Bankkart',
                network: 'mastercard',
            },
            sahsi: {
                name: 'Şahsi Kart',
                ...bank.yapikredi,
                last4: '9064',
                program: 'World',
                network: 'visa',
            },
            bonus: { name: 'Bonus', ...bank.garanti, last4: '2387', program: 'Bonus', network: 'troy' },
            kredi: { name: 'İhtiyaç Kredisi' },
            elektrik: { name: 'Elektrik', category: 'Elektrik', degisken: true },
            telefon: { name: 'Telefon' },
            internet: { name: 'İnternet' },
            kira: { name: 'Kira' },
            su: { name: 'Su', category: 'Su', degisken: true },
            kmh: { name: 'Ek Hesap', ...bank.isbank },
            mobilya: { name: 'Mobilya taksiti', category: 'Alışveriş' },
            telefonTaksit: { name: 'Telefon taksidi' },
            cek: { name: 'Tedarikçi çeki' },
            senet: { name: 'Araç senedi' },
            ahmet: { name: "Ahmet'e borç" },
            ayse: { name: 'Ayşe (vadesiz)' },
            dolar: { name: 'Mehmet (dolar)' },
            altin: { name: 'Zeynep (altın)' },
        },
    };
}
