/** Bill categories offered for recurring payments. */
export const BILL_CATEGORIES = [
    'Kira',
    'Aidat',
    'Elektrik',
    'Su',
    'Doğalgaz',
    'İnternet',
    'Cep telefonu',
    'Sabit telefon',
    'TV / dijital yayın',
    'Müzik aboneliği',
    'Bulut / yazılım',
    'Sigorta',
    'Okul / kurs',
    'Spor salonu',
    'Personel maaşı',
    'Muhasebe',
];
const collator = new Intl.Collator('tr');
/** The fixed categories, then the user's own ones in Turkish order. */
export function categoriesOf(labels) {
    const fixed = new Set(BILL_CATEGORIES);
    const own = new Set();
    for (const label of Object.values(labels)) {
        const c = label?.category;
        if (typeof c === 'string' && c.trim() !== '' && !fixed.has(c))
            own.add(c);
    }
    return [...BILL_CATEGORIES, ...[...own].sort(collator.compare)];
}
