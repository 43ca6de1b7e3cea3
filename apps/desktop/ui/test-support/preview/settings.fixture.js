const bill = (id, first_date, lira, extra = {}) => ({
    id,
    kind: 'recurring',
    source_id: null,
    amount: lira * 100,
    first_date,
    frequency: 'monthly',
    count: null,
    ...extra,
});
/**
 * Settings: a company owner with a card, an installment on it and a bill; a personal card;
 * an archived bill; one record deleted 29 days ago and one 30 days ago (purged at start).
 */
export function settingsData() {
    const card = (id, owner) => ({
        ...(owner ? { owner_id: owner } : {}),
        account: {
            source_id: id,
            limit: 5_000_000,
            parent_card_id: null,
            terms: [{ statement_day: 5, due_rule: 'offset_days', due_value: 10, valid_from: null }],
            statements: [],
        },
    });
    return {
        portfolio: {
            owners: [
                { id: 'kisisel', name: 'Kişisel', color: '#19b5a8' },
                { id: 'atlas', name: 'Atlas Lojistik', color: '#4c7dff' },
            ],
            cards: [card('atlas-kart', 'atlas'), card('bonus')],
            obligations: [
                bill('atlas-taksit', '2026-11-20', 1_000, { kind: 'installment', source_id: 'atlas-kart', count: 3 }),
                bill('depo', '2026-11-25', 7_500, { owner_id: 'atlas' }),
                bill('eski-fatura', '2026-11-18', 300, { count: 1 }),
                bill('eski', '2026-11-19', 200, { count: 1 }),
                bill('cok-eski', '2026-11-19', 100, { count: 1 }),
            ],
        },
        labels: {
            'atlas-kart': { name: 'Atlas kartı', bank_id: 'garanti' },
            bonus: { name: 'Bonus', bank_id: 'garanti' },
            'atlas-taksit': { name: 'Forklift taksidi' },
            depo: { name: 'Depo kirası' },
            'eski-fatura': { name: 'Eski hat', archived: true, updated_at: '2026-11-01' },
            eski: { name: 'Spor salonu', silindi: '2026-10-16', updated_at: '2026-10-16' },
            'cok-eski': { name: 'Gazete', silindi: '2026-10-15', updated_at: '2026-10-15' },
        },
    };
}
