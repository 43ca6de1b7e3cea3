// What a record kind looks like in lists: its icon and gradient, a bill's category icon, and
// the colour of its dot in the day strips.
import { bankById, currentGradient } from '../../engine';
const gradient = (a, b) => `linear-gradient(140deg, ${a}, ${b})`;
export const KIND_LOOK = {
    card: { icon: 'card', gradient: 'var(--grad-card)', colour: '#3a6bff' },
    loan: { icon: 'bank', gradient: 'var(--grad-loan)', colour: '#8a4fc8' },
    installment: { icon: 'bank', gradient: 'var(--grad-loan)', colour: '#8a4fc8' },
    recurring: { icon: 'repeat', gradient: 'var(--grad-recurring)', colour: '#22d3c0' },
    cheque: { icon: 'receipt', gradient: 'var(--grad-cheque)', colour: '#f2b33d' },
    note: { icon: 'receipt', gradient: 'var(--grad-cheque)', colour: '#f2b33d' },
    overdraft: { icon: 'wallet', gradient: 'var(--grad-overdraft)', colour: '#2fb2e6' },
    personal_debt: { icon: 'people', gradient: 'var(--grad-personal)', colour: '#f2558f' },
    personal: { icon: 'people', gradient: 'var(--grad-personal)', colour: '#f2558f' },
};
const NEUTRAL = {
    icon: 'receipt',
    gradient: 'var(--grad-neutral)',
    colour: '#8c97b0',
};
export const kindLook = (kind) => KIND_LOOK[kind] ?? NEUTRAL;
const CATEGORY_TABLE = [
    [['kira'], 'house', '#ef8a55', '#b8471b'],
    [['aidat', 'site'], 'building', '#9aab48', '#5f7022'],
    [['elektrik'], 'lightning', '#ffc94a', '#d98309'],
    [['doğalgaz', 'dogalgaz', 'gaz'], 'flame', '#ff7a52', '#c9361a'],
    [['su', 'isu', 'iski', 'aski'], 'drop', '#45c3f5', '#0c6f9c'],
    [['internet', 'fiber', 'modem'], 'wifi', '#5b86ff', '#1f3fc8'],
    [['telefon', 'gsm', 'cep', 'hat'], 'phone', '#22d3c0', '#0b8577'],
    [['tv', 'dijital', 'yayın', 'netflix', 'dizi', 'film'], 'television', '#f2558f', '#b0175a'],
    [['müzik', 'muzik', 'spotify'], 'music', '#d9668f', '#8c2a55'],
    [['bulut', 'yazılım', 'yazilim', 'icloud', 'abonelik'], 'cloud', '#73a9ff', '#2c64cf'],
    [['sigorta', 'kasko'], 'shield-check', '#3fd68e', '#0e7550'],
    [['okul', 'kurs', 'eğitim', 'egitim'], 'book', '#e6a85a', '#9a5a18'],
    [['spor', 'salon', 'gym'], 'sport', '#2fd1a0', '#08806a'],
    [['personel', 'maaş', 'maas'], 'people', '#6d8cff', '#2c3fa6'],
    [['muhasebe'], 'calculator', '#8a9ab8', '#4a5672'],
];
const NO_CATEGORY = { icon: 'repeat', from: '#22d3c0', to: '#0b8f86' };
const words = (text) => (text ?? '')
    .toLocaleLowerCase('tr')
    .split(/[^\p{L}]+/u)
    .filter(Boolean);
const matches = (keyword, word) => Array.from(keyword).length <= 3 ? word === keyword : word.startsWith(keyword);
/** A recurring bill's icon: its category first, then its name; the repeat icon without a match. */
export function categoryLook(category, name) {
    for (const text of [category, name]) {
        const ws = words(text);
        for (const [keywords, icon, from, to] of CATEGORY_TABLE) {
            if (keywords.some((k) => ws.some((w) => matches(k, w))))
                return { icon, from, to };
        }
    }
    return NO_CATEGORY;
}
/** The colour of an item's dot: a card's background, the label's colour, a bill's category. */
export function itemDot(kind, label, name) {
    if (kind === 'card')
        return currentGradient(label?.gradient);
    if (label?.color)
        return label.color;
    if (kind === 'recurring') {
        const c = categoryLook(label?.category, label?.name ?? name);
        return gradient(c.from, c.to);
    }
    return kindLook(kind).gradient;
}
/** The bank a label names, for the bank badge; none when it names no bank. */
export function labelBank(label) {
    if (!label?.bank_id && !label?.bank)
        return null;
    const bank = bankById(label.bank_id);
    return { name: label.bank || bank?.name || '', colour: label.color || bank?.color };
}
export { gradient as kindGradient };
