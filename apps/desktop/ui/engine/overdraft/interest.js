// Overdraft interest: daily pro-rata on the monthly rate (a month counts as 30 days), summed
// over the pieces of the period in which both the rate and the balance are constant.
import { addDays, checkAmount, daysBetween, divRound, toSafeNumber, } from '../core';
import { taxMultiplier } from '../loans';
import { RATE_ROWS, rowInForce } from '../rules';
function period(input) {
    const c = input.charge_date;
    const given = input.days ?? null;
    if (given !== null && (!Number.isInteger(given) || given < 1))
        throw new RangeError(`geçersiz gün sayısı: ${String(given)}`);
    const start = input.period_start ?? input.previous_charge?.charge_date ?? null;
    if (start === null) {
        if (given === null)
            throw new RangeError('dönem başı ya da gün sayısı gerekli');
        return { start: addDays(c, -given), days: given };
    }
    const days = daysBetween(start, c);
    if (days < 1)
        throw new RangeError(`dönem boş: ${start} → ${c}`);
    if (given !== null && given !== days)
        throw new RangeError(`gün sayısı (${given}) dönemle (${days}) uyuşmuyor`);
    return { start, days };
}
/** What a charge added to the balance, or undefined when it should have added but has no amount. */
function capitalised(charge) {
    if (charge.capitalized === false || charge.paid_from)
        return 0;
    const amount = charge.charged_amount ?? charge.computed_amount;
    return amount === null || amount === undefined ? undefined : checkAmount(amount);
}
// The later of equal dates wins: list order decides among them.
function latest(snapshots, test) {
    let best = null;
    for (const s of snapshots)
        if (test(s.as_of) && (!best || s.as_of >= best.as_of))
            best = s;
    return best;
}
function rateAt(rates, date) {
    return rowInForce(rates, date, RATE_ROWS)?.rate_monthly_bp ?? null;
}
export function overdraftInterest(input, rules) {
    const c = input.charge_date;
    const { start, days } = period(input);
    checkAmount(input.balance, 'balance');
    const snapshots = (input.balance_snapshots ?? []).filter((s) => s.as_of < c);
    for (const s of snapshots)
        checkAmount(s.amount, 'balance_snapshots.amount');
    for (const r of input.rates) {
        if (!Number.isSafeInteger(r.rate_monthly_bp) || r.rate_monthly_bp < 0) {
            throw new RangeError(`rate_monthly_bp negatif olmayan tam sayı olmalı: ${String(r.rate_monthly_bp)}`);
        }
    }
    // Opening balance and where it came from.
    let opening;
    let basis;
    let previousUnknown = false;
    const onStart = latest(snapshots, (d) => d === start);
    const changes = new Map();
    for (const s of snapshots)
        if (s.as_of > start)
            changes.set(s.as_of, s.amount);
    if (onStart) {
        opening = BigInt(onStart.amount);
        basis = 'snapshot';
    }
    else {
        const base = latest(snapshots, (d) => d < start);
        opening = BigInt(base ? base.amount : input.balance);
        const added = input.previous_charge ? [input.previous_charge] : [];
        if (base) {
            for (const ch of input.earlier_charges ?? []) {
                if (ch.charge_date > base.as_of && ch.charge_date < start)
                    added.push(ch);
            }
        }
        let anyAdded = false;
        for (const ch of added) {
            const amount = capitalised(ch);
            if (amount === undefined)
                previousUnknown = true;
            else if (amount > 0) {
                opening += BigInt(amount);
                anyAdded = true;
            }
        }
        basis =
            changes.size > 0 ? 'snapshot' : anyAdded ? 'capitalized' : base ? 'snapshot' : 'balance';
    }
    // Pieces of constant rate, then of constant balance.
    const rateCuts = new Set();
    for (const r of input.rates)
        if (r.valid_from && r.valid_from > start && r.valid_from < c)
            rateCuts.add(r.valid_from);
    const cuts = [...new Set([...rateCuts, ...changes.keys()])].sort();
    const bounds = [start, ...cuts, c];
    const segments = [];
    let balance = toSafeNumber(opening);
    for (let i = 0; i < bounds.length - 1; i++) {
        const from = bounds[i];
        if (changes.has(from))
            balance = changes.get(from);
        segments.push({
            from,
            to: bounds[i + 1],
            days: daysBetween(from, bounds[i + 1]),
            rate_monthly_bp: rateAt(input.rates, from),
            balance,
        });
    }
    const tax = taxMultiplier(rules, input.tax_profile, c, 'overdraft');
    let interest = null;
    let computed = null;
    if (!segments.some((s) => s.balance > 0 && s.rate_monthly_bp === null)) {
        let sum = 0n;
        for (const s of segments) {
            if (s.rate_monthly_bp !== null)
                sum += BigInt(s.balance) * BigInt(s.rate_monthly_bp) * BigInt(s.days);
        }
        interest = toSafeNumber(divRound(sum, 300000n));
        computed = toSafeNumber(divRound(sum * BigInt(tax.multiplier_bp), 3000000000n));
    }
    const charged = input.charged_amount ?? null;
    if (charged !== null)
        checkAmount(charged, 'charged_amount');
    const charge = charged ?? computed;
    return {
        period_start: start,
        charge_date: c,
        days,
        balance_used: segments[segments.length - 1].balance,
        balance_basis: basis,
        segments,
        interest,
        computed,
        charged,
        charge,
        status: charged !== null ? 'exact' : computed !== null ? 'estimated' : 'unknown',
        reason: charge === null ? 'rate_missing' : null,
        included_in_totals: charge !== null,
        tax_multiplier_bp: tax.multiplier_bp,
        tax_verified: tax.verified,
        previous_charge_unknown: previousUnknown,
    };
}
