// Reading amounts, rates and dates typed into forms or found in imported tables.
import { daysInMonth, formatDate } from './dates';
import { decimalToMinor, isNegativeDecimal, parseDecimal } from './decimal';
import { MoneyError } from './money';
const escape = (s) => s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
function unitPattern(symbols, words) {
    const parts = [...symbols.map(escape)];
    // A word counts only standing alone: no letter, digit or "_" right before or after it.
    if (words.length)
        parts.push(`(?<![\\p{L}\\p{N}_])(?:${words.map(escape).join('|')})(?![\\p{L}\\p{N}_])`);
    return new RegExp(parts.join('|'), 'giu');
}
const UNIT_MARKS = [
    ['TRY', unitPattern(['₺'], ['YTL', 'TRY', 'TL'])],
    ['USD', unitPattern(['$'], ['USD', 'dolar'])],
    ['EUR', unitPattern(['€'], ['EUR', 'euro', 'avro'])],
    ['XAU_G', unitPattern([], ['gram', 'gr', 'g', 'altın', 'altin', 'XAU'])],
];
const CARD_DIGITS = 13;
export function readAmountText(text) {
    let rest = (text ?? '').trim();
    if (!rest)
        return { kind: 'empty' };
    const found = [];
    for (const [unit, re] of UNIT_MARKS) {
        const replaced = rest.replace(re, ' ');
        if (replaced !== rest)
            found.push(unit);
        rest = replaced;
    }
    if (found.length > 1)
        return { kind: 'invalid' };
    const value = parseDecimal(rest);
    if (!value) {
        const trimmed = rest.trim();
        const digits = trimmed.replace(/\D/g, '').length;
        return /^[\d\s./_-]*$/.test(trimmed) && digits >= CARD_DIGITS ? { kind: 'card_like' } : { kind: 'invalid' };
    }
    // A pasted card number, not an amount.
    if (value.int.length >= CARD_DIGITS)
        return { kind: 'card_like' };
    return { kind: 'ok', value, unit: found[0] ?? null };
}
/** Basis points, or null. */
export function readRateText(text) {
    const d = parseDecimal((text ?? '').replace(/%/g, ''));
    if (!d || isNegativeDecimal(d))
        return null;
    try {
        return decimalToMinor(d, 2);
    }
    catch (e) {
        if (e instanceof MoneyError)
            return null;
        throw e;
    }
}
const MONTH_WORDS = [
    'ocak', 'subat', 'mart', 'nisan', 'mayis', 'haziran',
    'temmuz', 'agustos', 'eylul', 'ekim', 'kasim', 'aralik',
];
const FOLD = { ı: 'i', ş: 's', ğ: 'g', ü: 'u', ö: 'o', ç: 'c', â: 'a' };
function normalise(text) {
    return text
        .toLocaleLowerCase('tr')
        .replace(/[ışğüöçâ]/g, (c) => FOLD[c])
        .replace(/[^a-z0-9]+/g, ' ')
        .trim();
}
function validDate(year, month, day) {
    if (year < 2000 || year > 2100 || month < 1 || month > 12)
        return null;
    if (day < 1 || day > daysInMonth(year, month))
        return null;
    return formatDate(year, month, day);
}
export function readDateText(text) {
    const s = (text ?? '').trim();
    let m = /^(\d{4})-(\d{1,2})-(\d{1,2})(?:[T ].*)?$/s.exec(s);
    if (m)
        return validDate(Number(m[1]), Number(m[2]), Number(m[3]));
    m = /^(\d{1,2})[./-](\d{1,2})[./-](\d{4}|\d{2})$/.exec(s);
    if (m) {
        const y = Number(m[3]);
        return validDate(m[3].length === 2 ? 2000 + y : y, Number(m[2]), Number(m[1]));
    }
    m = /^(\d{1,2}) ([a-z]+) (\d{4})$/.exec(normalise(s));
    if (m) {
        const month = MONTH_WORDS.indexOf(m[2]) + 1;
        if (month > 0)
            return validDate(Number(m[3]), month, Number(m[1]));
    }
    return null;
}
export function parseTryAmountField(text) {
    const read = readAmountText(text);
    if (read.kind === 'empty')
        return read;
    if (read.kind !== 'ok')
        return { kind: 'error', message: 'Tutar okunamadı' };
    if (read.unit && read.unit !== 'TRY')
        return { kind: 'error', message: 'Tutarı TL olarak gir' };
    if (isNegativeDecimal(read.value))
        return { kind: 'error', message: 'Tutar eksi olamaz' };
    try {
        return { kind: 'ok', value: decimalToMinor(read.value, 2) };
    }
    catch (e) {
        if (e instanceof MoneyError)
            return { kind: 'error', message: 'Tutar çok büyük' };
        throw e;
    }
}
export function parseRateField(text) {
    if (!(text ?? '').trim())
        return { kind: 'empty' };
    const bp = readRateText(text);
    if (bp === null)
        return { kind: 'error', message: 'Oran okunamadı' };
    if (bp > 10000)
        return { kind: 'error', message: "Oran %100'den büyük olamaz" };
    return { kind: 'ok', value: bp };
}
