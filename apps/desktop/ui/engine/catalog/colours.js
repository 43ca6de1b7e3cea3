const HEX = /^#?([0-9a-fA-F]{2})([0-9a-fA-F]{2})([0-9a-fA-F]{2})$/;
function channels(colour) {
    const m = HEX.exec(colour);
    return m ? [parseInt(m[1], 16), parseInt(m[2], 16), parseInt(m[3], 16)] : undefined;
}
/** Readable text colour on a background: dark ink on light colours, white otherwise. */
export function textColourOn(background) {
    const rgb = channels(background);
    if (!rgb)
        return '#fff';
    const [r, g, b] = rgb.map((v) => {
        const c = v / 255;
        return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b > 0.179 ? 'var(--ink)' : '#fff';
}
/** The colour lightened towards white (f > 0) or darkened towards black (f < 0). */
export function shade(colour, f) {
    const rgb = channels(colour);
    if (!rgb)
        return colour;
    const hex = rgb.map((v) => {
        const out = Math.round(f > 0 ? v + (255 - v) * f : f < 0 ? v * (1 + f) : v);
        return Math.min(255, Math.max(0, out)).toString(16).padStart(2, '0');
    });
    return `#${hex.join('')}`;
}
export function cardGradient(a, b, c) {
    return `linear-gradient(155deg, ${a} 0%, ${b} 48%, ${c} 100%)`;
}
