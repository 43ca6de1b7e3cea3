// Foreign-currency and gold amounts enter lira totals through the rate in force, always as an
// estimate, and flagged stale when the rate is older than the last business day allows.
import { addDays, checkMoney, divRound, formatMoney, shortDateText, toSafeNumber, UNITS, } from '../core';
import { previousBusinessDay } from '../rules';
function checkRate(rate) {
    if (!Number.isSafeInteger(rate.rate_try) || rate.rate_try <= 0) {
        throw new RangeError(`kur pozitif olmalı: ${rate.unit} @ ${rate.as_of}`);
    }
    return rate;
}
/** One rate per date of the unit: a later entry replaces an earlier one, but "auto" never replaces "user". */
function ratesOf(rates, unit) {
    const byDate = new Map();
    for (const r of rates) {
        if (r.unit !== unit)
            continue;
        const held = byDate.get(r.as_of);
        if (held && held.source === 'user' && r.source === 'auto')
            continue;
        byDate.set(r.as_of, r);
    }
    return byDate;
}
export function rateOnOrBefore(rates, unit, date) {
    let best = null;
    for (const r of ratesOf(rates, unit).values())
        if (r.as_of <= date && (!best || r.as_of > best.as_of))
            best = r;
    return best && checkRate(best);
}
export function firstRateAfter(rates, unit, date, today) {
    let best = null;
    for (const r of ratesOf(rates, unit).values()) {
        if (r.as_of > date && r.as_of <= today && (!best || r.as_of < best.as_of))
            best = r;
    }
    return best && checkRate(best);
}
export function convertToTry(amount, unit, rates, date, today, rules) {
    checkMoney(amount);
    if (unit === 'TRY')
        return { amount, status: 'exact', rate: null, stale: false };
    if (date > today)
        throw new RangeError(`kur tarihi bugünden sonra olamaz: ${date}`);
    const rate = rateOnOrBefore(rates, unit, date) ?? firstRateAfter(rates, unit, date, today);
    if (!rate)
        return { amount: null, status: 'unknown', rate: null, reason: 'rate_missing', stale: false };
    const value = toSafeNumber(divRound(BigInt(amount) * BigInt(rate.rate_try), BigInt(UNITS[unit].minor)));
    const fresh = rate.as_of >= addDays(date, -rules.fx_stale_days);
    const stale = !fresh && rate.as_of < previousBusinessDay(date, rules);
    return { amount: value, status: 'estimated', rate, stale };
}
const UNIT_NAMES = { USD: '1 USD', EUR: '1 EUR', XAU_G: '1 gr altın' };
/** "1 USD = ₺41,50 · 13 Kas": the rate in force at the date, or null for lira and without a rate. */
export function rateText(portfolio, unit, date) {
    if (unit === 'TRY')
        return null;
    const rate = rateOnOrBefore(portfolio.fx_rates ?? [], unit, date);
    if (!rate)
        return null;
    const name = UNIT_NAMES[unit] ?? `1 ${unit}`;
    return `${name} = ${formatMoney(rate.rate_try, { style: 'full' })} · ${shortDateText(rate.as_of)}`;
}
