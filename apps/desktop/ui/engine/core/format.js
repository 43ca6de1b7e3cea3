// Amount and percentage texts, Turkish style: "." groups thousands, "," starts decimals.
import { divRound, UNITS } from './money';
/** Appended to estimated amounts; screens split at it to draw it smaller. */
export const ESTIMATE_MARKER = ' (yaklaşık)';
const MINUS = '\u2212';
function grouped(digits) {
    return digits.replace(/\B(?=(\d{3})+$)/g, '.');
}
function stripZeros(frac) {
    return frac.replace(/0+$/, '');
}
function withFraction(whole, frac) {
    return frac ? `${grouped(whole.toString())},${frac}` : grouped(whole.toString());
}
// h hundredths: "1,25", "1,5", "1".
function hundredths(h) {
    return withFraction(h / 100n, stripZeros((h % 100n).toString().padStart(2, '0')));
}
function compactNumber(w) {
    if (w >= 1000000000n)
        return `${hundredths(divRound(w * 100n, 1000000000n))} Mr`;
    if (w >= 1000000n) {
        const h = divRound(w * 100n, 1000000n);
        return h >= 100000n ? '1 Mr' : `${hundredths(h)} Mn`;
    }
    return grouped(w.toString());
}
export function formatMoney(amount, options = {}) {
    if (!Number.isSafeInteger(amount))
        throw new RangeError(`tutar güvenli tam sayı değil: ${String(amount)}`);
    const unit = options.unit ?? 'TRY';
    const style = options.style ?? 'auto';
    const info = UNITS[unit];
    const magnitude = BigInt(Math.abs(amount));
    const minor = BigInt(info.minor);
    let number;
    if (style === 'summary' || style === 'compact') {
        const w = divRound(magnitude, minor);
        number = style === 'compact' ? compactNumber(w) : grouped(w.toString());
    }
    else {
        const frac = (magnitude % minor).toString().padStart(info.decimals, '0');
        const gold = unit === 'XAU_G';
        const shown = gold ? stripZeros(frac) : style === 'auto' && /^0+$/.test(frac) ? '' : frac;
        number = withFraction(magnitude / minor, shown);
    }
    const suffix = unit === 'XAU_G' || options.symbol === 'suffix';
    const body = suffix ? `${number} ${info.suffix}` : `${info.symbol ?? ''}${number}`;
    return (amount < 0 ? MINUS : '') + body + (options.estimated ? ESTIMATE_MARKER : '');
}
const isEstimate = (status) => status === 'estimated' || status === 'unverified';
export const MISSING_AMOUNT_TEXT = 'Tutar eksik';
export function amountText(amount, status) {
    if (amount == null)
        return MISSING_AMOUNT_TEXT;
    return formatMoney(amount, { style: 'compact', estimated: isEstimate(status) });
}
export function summaryText(amount, status) {
    if (amount == null)
        return MISSING_AMOUNT_TEXT;
    return formatMoney(amount, { style: 'summary', estimated: isEstimate(status) });
}
export function fullText(amount, estimated = false) {
    return formatMoney(amount, { style: 'full', estimated });
}
export function unitAmountText(amount, unit) {
    return formatMoney(amount, { style: 'summary', unit, symbol: 'suffix' });
}
export function totalsText(totals) {
    return formatMoney(totals.total, { style: 'summary', estimated: totals.estimated_part > 0 });
}
function percentBody(bp, group) {
    if (!Number.isSafeInteger(bp))
        throw new RangeError(`oran tam sayı değil: ${String(bp)}`);
    const mag = Math.abs(bp);
    const whole = String(Math.floor(mag / 100));
    const frac = stripZeros(String(mag % 100).padStart(2, '0'));
    const body = (group ? grouped(whole) : whole) + (frac ? `,${frac}` : '');
    return `%${bp < 0 ? '-' : ''}${body}`;
}
/** 425 → "%4,25", 1000 → "%10", 250 → "%2,5"; thousands grouped. */
export function percentText(bp) {
    return percentBody(bp, true);
}
export function percentPlainText(bp) {
    return percentBody(bp, false);
}
