// Readers of typed form fields: each gives a value or the error text shown under the field.
import { BANKS, UNITS, bankById, dayOfMonthField as engineDay, lastFourField as engineLastFour, optionalAmountField as engineAmount, readDateText, readRateText, } from '../../engine';
export const REQUIRED = 'Bunu doldurman gerekiyor';
export const FULL_CARD_NUMBER = 'Tam kart numarasını istemiyoruz; yalnız son 4 haneyi yaz';
const ok = (value) => ({ value });
const fail = (error) => ({ error });
const blank = (text) => (text ?? '').trim() === '';
// The engine's readers answer { kind }; the forms hold { value } or { error }.
function fromEngine(r) {
    if (r.kind === 'empty')
        return ok(null);
    return r.kind === 'error' ? fail(r.message) : ok(r.value);
}
const amount = (text, unit) => fromEngine(engineAmount(text, unit, UNITS[unit].decimals));
export const optionalAmountField = (text, unit = 'TRY') => amount(text, unit);
export function requiredAmountField(text, unit = 'TRY') {
    if (blank(text))
        return fail(REQUIRED);
    const r = amount(text, unit);
    if (r.error !== undefined)
        return fail(r.error);
    return r.value === 0 || r.value === null ? fail('Tutar sıfır olamaz') : ok(r.value);
}
export function optionalRateField(text) {
    if (blank(text))
        return ok(null);
    const bp = readRateText(text);
    if (bp === null)
        return fail('Oran okunamadı; örnek: 4,25');
    return bp > 10000 ? fail("Oran %100'den büyük olamaz") : ok(bp);
}
export function requiredRateField(text) {
    if (blank(text))
        return fail(REQUIRED);
    const r = optionalRateField(text);
    return r.error !== undefined ? fail(r.error) : ok(r.value);
}
export function optionalDateField(text) {
    if (blank(text))
        return ok(null);
    const d = readDateText(text);
    return d ? ok(d) : fail('Geçerli bir tarih seç');
}
export function requiredDateField(text) {
    if (blank(text))
        return fail(REQUIRED);
    const r = optionalDateField(text);
    return r.error !== undefined ? fail(r.error) : ok(r.value);
}
function wholeNumber(text, max) {
    const t = text.trim();
    if (!/^\d{1,9}$/.test(t))
        return null;
    const n = Number(t);
    return n >= 1 && n <= max ? n : null;
}
export const dayOfMonthField = (text) => fromEngine(engineDay(text));
export function countField(text, max = 600) {
    if (blank(text))
        return fail(REQUIRED);
    const n = wholeNumber(text, max);
    return n === null ? fail(`1 ile ${max} arasında bir sayı yaz`) : ok(n);
}
export const isFullCardNumber = (text) => (text.match(/\d/g)?.length ?? 0) >= 13;
export const lastFourField = (text) => fromEngine(engineLastFour(text));
export function requiredTextField(text) {
    return blank(text) ? fail(REQUIRED) : ok(text.trim());
}
export function requiredBankField(id) {
    const bank = bankById(id);
    return bank ? ok(bank) : fail('Bankanı seç');
}
export const optionalBankField = (id) => bankById(id) ?? null;
/** Amount or rate as a form shows it: decimal comma, no grouping, no trailing zeros. */
export function plainNumberText(minor, decimals) {
    const sign = minor < 0 ? '-' : '';
    const digits = String(Math.abs(minor)).padStart(decimals + 1, '0');
    const int = digits.slice(0, digits.length - decimals);
    const frac = digits.slice(digits.length - decimals).replace(/0+$/, '');
    return sign + int + (frac ? `,${frac}` : '');
}
export const amountFieldText = (minor, unit = 'TRY') => minor === null || minor === undefined ? '' : plainNumberText(minor, UNITS[unit].decimals);
export const rateFieldText = (bp) => bp === null || bp === undefined ? '' : plainNumberText(bp, 2);
/** The day written with its Turkish suffix: 1'i, 2'si, 3'ü, 6'sı, 9'u, 10'u, 20'si. */
export function dayOrdinal(day) {
    const last = day % 10;
    let suffix;
    if (last === 0)
        suffix = day === 20 ? 'si' : 'u';
    else if ([1, 5, 8].includes(last))
        suffix = 'i';
    else if ([2, 7].includes(last))
        suffix = 'si';
    else if ([3, 4].includes(last))
        suffix = 'ü';
    else if (last === 6)
        suffix = 'sı';
    else
        suffix = 'u';
    return `${day}'${suffix}`;
}
export const BANK_COUNT = BANKS.length;
