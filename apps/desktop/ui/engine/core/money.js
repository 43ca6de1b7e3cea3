// Amounts are integers of minor units; anything larger than one amount is computed in BigInt
// and brought back with a range check, so nothing wraps or silently loses digits.
export const UNITS = {
    TRY: { minor: 100, decimals: 2, symbol: '₺', suffix: 'TL' },
    USD: { minor: 100, decimals: 2, symbol: '$', suffix: 'USD' },
    EUR: { minor: 100, decimals: 2, symbol: '€', suffix: 'EUR' },
    XAU_G: { minor: 1000, decimals: 3, symbol: null, suffix: 'gr' },
};
export const MAX_MONEY = Number.MAX_SAFE_INTEGER;
const MAX_BIG = BigInt(MAX_MONEY);
export class MoneyError extends Error {
    code;
    constructor(code, message) {
        super(message);
        this.name = 'MoneyError';
        this.code = code;
    }
}
function moneyProblem(value, field) {
    if (typeof value !== 'number' || !Number.isInteger(value)) {
        return new MoneyError('non_integer_money', `${field} tam sayı değil: ${String(value)}`);
    }
    if (!Number.isSafeInteger(value)) {
        return new MoneyError('unsafe_integer', `${field} güvenli aralık dışında`);
    }
    return null;
}
export function checkMoney(value, field = 'amount') {
    const problem = moneyProblem(value, field);
    if (problem)
        throw problem;
    return value;
}
export function checkAmount(value, field = 'amount') {
    const n = checkMoney(value, field);
    if (n < 0)
        throw new MoneyError('negative_amount', `${field} negatif olamaz`);
    return n;
}
function big(n) {
    if (typeof n === 'bigint')
        return n;
    if (!Number.isInteger(n))
        throw new MoneyError('non_integer_money', `amount tam sayı değil: ${String(n)}`);
    return BigInt(n);
}
export function divRound(a, b) {
    const bb = big(b);
    if (bb <= 0n)
        throw new RangeError('payda pozitif olmalı');
    const ab = big(a);
    const mag = (2n * (ab < 0n ? -ab : ab) + bb) / (2n * bb);
    const q = ab < 0n ? -mag : mag;
    return typeof a === 'bigint' ? q : toSafeNumber(q);
}
export function toSafeNumber(n) {
    const b = big(n);
    if (b > MAX_BIG || b < -MAX_BIG)
        throw new MoneyError('unsafe_integer', 'unsafe_integer');
    return Number(b);
}
/** round(a × num ÷ den) as a stored amount, with the intermediate product unbounded. */
export function mulDivRound(a, num, den) {
    checkMoney(a);
    return toSafeNumber(divRound(BigInt(a) * big(num), den));
}
export function sumMoney(amounts) {
    let sum = 0n;
    for (const a of amounts)
        sum += BigInt(checkMoney(a));
    return toSafeNumber(sum);
}
export function checkPaymentAmount(value, field = 'amount') {
    let problem = moneyProblem(value, field);
    if (!problem && value < 0)
        problem = new MoneyError('negative_amount', `${field} negatif olamaz`);
    if (!problem && value === 0)
        problem = new MoneyError('zero_payment', `${field} sıfır olamaz`);
    if (problem)
        return { ok: false, error: problem.code, field, message: problem.message };
    return { ok: true, value: value };
}
