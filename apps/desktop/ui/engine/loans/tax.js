// Interest is grossed up by the taxes levied on it (KKDF and BSMV) before any schedule is run.
import { latestValid } from '../rules';
import { fraction } from './fraction';
export function taxMultiplier(rules, profile, date, product) {
    const ofProfile = rules.interest_tax.filter((r) => r.profile === profile);
    const ofProduct = product ? ofProfile.filter((r) => r.product === product) : [];
    const rows = ofProduct.length > 0 ? ofProduct : ofProfile.filter((r) => r.product == null);
    const row = latestValid(rows, date);
    if (!row)
        throw new RangeError(`vergi kuralı yok: ${profile} @ ${date}`);
    return { multiplier_bp: 10000 + row.kkdf_bp + row.bsmv_bp, verified: row.verified };
}
export function checkRateBp(value, field) {
    if (typeof value !== 'number' || !Number.isSafeInteger(value) || value < 0) {
        throw new RangeError(`${field} negatif olmayan tam sayı olmalı: ${String(value)}`);
    }
    return value;
}
export function effectiveMonthlyRate(rateBp, profile, taxDate, rules, product = 'loan') {
    const r = checkRateBp(rateBp, 'rate_monthly_bp');
    const m = taxMultiplier(rules, profile, taxDate, product);
    return {
        rate: fraction(BigInt(r) * BigInt(m.multiplier_bp), 100000000n),
        bp: (r * m.multiplier_bp) / 10000,
        tax_verified: m.verified,
    };
}
