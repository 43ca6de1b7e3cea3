// The search form of a text: Turkish lower case, letters without their marks, single blanks.
const FOLD = { ı: 'i', ş: 's', ğ: 'g', ü: 'u', ö: 'o', ç: 'c' };
export function searchNormalize(text) {
    return (text ?? '')
        .toLocaleLowerCase('tr')
        .replace(/[ışğüöç]/g, (c) => FOLD[c])
        .normalize('NFD')
        .replace(/[\u0300-\u036f]/g, '')
        .replace(/\s+/g, ' ')
        .trim();
}
/** The words of a query in search form; none for a blank query. */
export function queryWords(query) {
    const q = searchNormalize(query);
    return q === '' ? [] : q.split(' ');
}
/** The search text of several parts, blanks and missing parts left out. */
export function searchText(parts) {
    return searchNormalize(parts.filter((p) => p != null && p !== '').join(' '));
}
export const containsAll = (text, words) => words.every((w) => text.includes(w));
export const TR_COLLATOR = new Intl.Collator('tr');
