import { bankById } from './banks';
import { cardGradient, shade } from './colours';
const entry = (id, name, a, b, c) => ({
    id,
    name,
    gradient: cardGradient(a, b, c),
});
/** Named bank backgrounds, also the colour choices of the card form. */
export const BANK_PALETTE = [
    entry('b-garanti', 'Garanti yeşili', '#2fb86e', '#00843d', '#004f24'),
    entry('b-vakifbank', 'VakıfBank sarısı', '#ffd24d', '#f2a900', '#a86f00'),
    entry('b-ziraat', 'Ziraat kırmızısı', '#ff4a4f', '#e10514', '#8c0009'),
    entry('b-akbank', 'Akbank kırmızısı', '#e8333b', '#b8000f', '#5c0008'),
    entry('b-isbank', 'İş Bankası laciverti', '#2f6fd6', '#013682', '#001a45'),
    entry('b-yapikredi', 'Yapı Kredi mavisi', '#2b86e0', '#004990', '#00264d'),
    entry('b-qnb', 'QNB bordosu', '#c0337f', '#870052', '#45002a'),
    entry('b-halkbank', 'Halkbank mavisi', '#2aa3e0', '#005697', '#002f55'),
    entry('b-denizbank', 'DenizBank mavisi', '#2f8fe8', '#00529a', '#002a52'),
    entry('b-teb', 'TEB yeşili', '#3ccf7a', '#00953a', '#00561f'),
    entry('b-kuveytturk', 'Kuveyt Türk yeşili', '#3cc9a9', '#16a086', '#0a5c4c'),
    entry('b-enpara', 'Enpara moru', '#d77ccb', '#b44ea7', '#6e2364'),
    entry('b-ing', 'ING turuncusu', '#ff9a4d', '#ff6200', '#b33f00'),
];
/** Card backgrounds of earlier versions and the style they are drawn with now. */
export const OLDER_GRADIENTS = new Map([
    ['var(--grad-card-blue)', 'var(--sir-kobalt)'],
    ['var(--grad-card-orange)', 'var(--sir-kiremit)'],
    ['var(--grad-card-green)', 'var(--sir-firuze)'],
    ['var(--grad-card-purple)', 'var(--sir-patlican)'],
    ['linear-gradient(150deg, #ff5fa2 0%, #e0369b 55%, #8a3dff 100%)', 'var(--sir-lale)'],
    ['linear-gradient(150deg, #ff5a4f 0%, #e5233d 55%, #a8123a 100%)', 'var(--sir-nar)'],
    ['linear-gradient(150deg, #3b5bff 0%, #1f2f9e 60%, #141c5e 100%)', 'var(--sir-gece)'],
    ['linear-gradient(150deg, #22d3e6 0%, #0fa3c8 55%, #1f6fd6 100%)', 'var(--sir-deniz)'],
    ['linear-gradient(150deg, #f7d27a 0%, #d9a23a 55%, #a8731c 100%)', 'var(--sir-safran)'],
    ['linear-gradient(150deg, #3a3a52 0%, #1d1d2e 55%, #0b0b14 100%)', 'var(--sir-obsidyen)'],
]);
const DEFAULT_GRADIENT = 'var(--sir-patlican)';
/** The bank's card background: its palette entry, else one derived from its colour. */
export function bankGradient(bankId) {
    if (!bankId)
        return undefined;
    const named = BANK_PALETTE.find((p) => p.id === `b-${bankId}`);
    if (named)
        return named.gradient;
    const colour = bankById(bankId)?.color;
    return colour ? cardGradient(shade(colour, 0.3), colour, shade(colour, -0.45)) : undefined;
}
export function currentGradient(stored) {
    if (!stored)
        return DEFAULT_GRADIENT;
    return OLDER_GRADIENTS.get(stored) ?? stored;
}
/** A card shows its own background; other records the background of their bank. */
export function recordGradient(label, kind) {
    return kind === 'card' ? currentGradient(label?.gradient) : bankGradient(label?.bank_id);
}
export function nextPaletteGradient(labels) {
    const used = Object.values(labels).filter((l) => Boolean(l?.gradient)).length;
    return BANK_PALETTE[used % BANK_PALETTE.length].gradient;
}
/**
 * Labels still carrying a plain style background are given their bank's background, or
 * else palette entries in turn, so cards look like their bank after loading.
 */
export function normaliseLabels(labels) {
    const out = Object.create(null);
    let next = 0;
    for (const [id, label] of Object.entries(labels)) {
        if (label.gradient && currentGradient(label.gradient).startsWith('var(--sir-')) {
            let gradient = bankGradient(label.bank_id);
            if (!gradient)
                gradient = BANK_PALETTE[next++ % BANK_PALETTE.length].gradient;
            out[id] = { ...label, gradient };
        }
        else {
            out[id] = label;
        }
    }
    return out;
}
