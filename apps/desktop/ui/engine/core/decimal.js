// Reading numbers typed by people or found in spreadsheets: either "1.250,50" or "1,250.50".
import { toSafeNumber } from './money';
const IGNORED = /[\s\u00a0\u202f']/g;
function count(text, ch) {
    return text.split(ch).length - 1;
}
export function parseDecimal(text) {
    if (typeof text !== 'string')
        return null;
    let s = text.replace(IGNORED, '');
    let sign = 1;
    if (s.length >= 2 && s.startsWith('(') && s.endsWith(')')) {
        sign = -1;
        s = s.slice(1, -1);
    }
    if (s.startsWith('-') || s.startsWith('+')) {
        if (s[0] === '-')
            sign = -1;
        s = s.slice(1);
    }
    if (!/^\d(?:[\d.,]*\d)?$/.test(s))
        return null;
    const dots = count(s, '.');
    const commas = count(s, ',');
    let decimalSep = null;
    let groupSep = null;
    if (dots > 0 && commas > 0) {
        decimalSep = s.lastIndexOf('.') > s.lastIndexOf(',') ? '.' : ',';
        groupSep = decimalSep === '.' ? ',' : '.';
    }
    else if (dots + commas > 1) {
        groupSep = dots > 0 ? '.' : ',';
    }
    else if (dots + commas === 1) {
        const sep = dots > 0 ? '.' : ',';
        const [before, after] = s.split(sep);
        if (after.length === 3 && /^[1-9]\d{0,2}$/.test(before))
            groupSep = sep;
        else
            decimalSep = sep;
    }
    let int = s;
    let frac = '';
    if (decimalSep) {
        const at = s.lastIndexOf(decimalSep);
        int = s.slice(0, at);
        frac = s.slice(at + 1);
    }
    if (groupSep) {
        const g = groupSep === '.' ? '\\.' : ',';
        if (!new RegExp(`^[1-9]\\d{0,2}(?:${g}\\d{3})*$`).test(int))
            return null;
        int = int.split(groupSep).join('');
    }
    if (!/^\d+$/.test(int) || !/^\d*$/.test(frac))
        return null;
    return { sign, int: int.replace(/^0+(?=\d)/, ''), frac };
}
export function isZeroDecimal(d) {
    return /^0*$/.test(d.int + d.frac);
}
/** True for a value below zero ("-0" is not). */
export function isNegativeDecimal(d) {
    return d.sign < 0 && !isZeroDecimal(d);
}
/** Scale to `digits` fraction digits, half up on the first dropped digit, then apply the sign. */
export function decimalToMinor(d, digits) {
    const kept = d.frac.slice(0, digits).padEnd(digits, '0');
    let n = BigInt(d.int + kept);
    if (d.frac.length > digits && d.frac[digits] >= '5')
        n += 1n;
    return toSafeNumber(d.sign < 0 ? -n : n);
}
