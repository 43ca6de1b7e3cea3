// Summing amounts whose certainty differs: the status says whether the total can be trusted.
import { checkAmount, toSafeNumber } from '../core';
export class TotalsError extends Error {
    code;
    constructor(code, message) {
        super(message);
        this.name = 'TotalsError';
        this.code = code;
    }
}
function bucketOf(part, index) {
    if (part.amount == null)
        return 'unknown';
    if (part.status === 'exact')
        return 'exact';
    if (part.status === 'estimated' || part.status === 'unverified')
        return 'estimated';
    if (part.status === 'unknown') {
        throw new TotalsError('unknown_with_amount', `kalem ${index}: unknown durumunda tutar olamaz`);
    }
    throw new TotalsError('invalid_status', `kalem ${index}: geçersiz durum ${part.status}`);
}
export function totals(parts, options = {}) {
    let exact = 0n;
    let estimated = 0n;
    let unknown = 0;
    const verification = { user: 0, bank: 0, import: 0, none: 0 };
    const views = [];
    parts.forEach((part, index) => {
        const bucket = bucketOf(part, index);
        const view = { amount: part.amount ?? null, status: part.status, bucket };
        if (part.ref !== undefined)
            view.ref = part.ref;
        if (part.verified_by != null)
            view.verified_by = part.verified_by;
        views.push(view);
        if (bucket === 'unknown') {
            unknown++;
            return;
        }
        const amount = BigInt(checkAmount(part.amount, `items[${index}].amount`));
        if (bucket === 'exact')
            exact += amount;
        else
            estimated += amount;
        const by = part.verified_by;
        if (by === 'user' || by === 'bank' || by === 'import')
            verification[by]++;
        else
            verification.none++;
    });
    const known = parts.length - unknown;
    const carriers = [...new Set(views.flatMap((v) => (v.bucket !== 'unknown' && v.verified_by ? [v.verified_by] : [])))];
    let verifiedBy = null;
    if (carriers.length > 0) {
        verifiedBy = carriers.length === 1 && verification[carriers[0]] === known ? carriers[0] : 'mixed';
    }
    const anyEstimated = views.some((v) => v.bucket === 'estimated');
    const status = unknown > 0 ? 'INCOMPLETE' : anyEstimated ? 'ESTIMATED' : 'EXACT';
    const result = {
        total: toSafeNumber(exact + estimated),
        status,
        exact_part: toSafeNumber(exact),
        estimated_part: toSafeNumber(estimated),
        unknown_count: unknown,
        item_count: parts.length,
        is_subtotal: status === 'INCOMPLETE',
        empty: parts.length === 0,
        verified_by: verifiedBy,
        bank_verified: parts.length > 0 && unknown === 0 && verification.bank === parts.length,
        verification,
    };
    if (options.withParts)
        result.parts = views;
    return result;
}
