import { checkAmount, divRound, toSafeNumber } from '../core';
/** Level installment P·r·(1+r)^n / ((1+r)^n − 1), computed exactly and rounded once. */
export function annuityPayment(principal, rate, n) {
    checkAmount(principal, 'principal');
    if (!Number.isSafeInteger(n) || n < 1)
        throw new RangeError(`taksit sayısı pozitif olmalı: ${String(n)}`);
    const p = BigInt(principal);
    if (rate.num === 0n)
        return toSafeNumber(divRound(p, BigInt(n)));
    const c = (rate.den + rate.num) ** BigInt(n);
    const d = rate.den ** BigInt(n);
    return toSafeNumber(divRound(p * rate.num * c, rate.den * (c - d)));
}
export function monthInterest(amount, rate) {
    return toSafeNumber(divRound(BigInt(amount) * rate.num, rate.den));
}
/** A stated installment deviates from a computed one when they differ by more than 1 %. */
export function installmentDeviates(stated, computed) {
    return computed > 0 && Math.abs(stated - computed) * 100 > computed;
}
