// Settling one target: what is due, what the payments in force cover, and what looks wrong.
import { checkAmount, checkPaymentAmount, toSafeNumber } from '../core';
import { itemId, parseItemRef } from '../model';
import { dedupePayments } from './dedupe';
// Only records sharing an id with one of the target's records can take part in its de-duplication.
function sharingIds(payments, targetId) {
    const ids = new Set();
    for (const p of payments)
        if (p.target_id === targetId)
            ids.add(p.id);
    const out = [];
    if (ids.size === 0)
        return out;
    for (const p of payments)
        if (ids.has(p.id))
            out.push(p);
    return out;
}
const max0 = (n) => toSafeNumber(n > 0n ? n : 0n);
export function settleTarget(payments, input) {
    const due = input.due === null ? null : checkAmount(input.due, 'due');
    const kept = dedupePayments(sharingIds(payments, input.target_id)).filter((p) => p.target_id === input.target_id);
    const byId = new Map(kept.map((p) => [p.id, p]));
    const cancelled = new Set();
    const orphans = [];
    for (const p of kept) {
        if (p.kind !== 'reversal')
            continue;
        const target = p.reverses === undefined ? undefined : byId.get(p.reverses);
        if (target && target.kind !== 'reversal')
            cancelled.add(target.id);
        else
            orphans.push(p);
    }
    let marked = false;
    let sum = 0n;
    let counted = 0;
    const invalid = [];
    for (const p of kept) {
        if (p.kind === 'reversal' || cancelled.has(p.id))
            continue;
        if (p.kind === 'mark_paid') {
            marked = true;
            continue;
        }
        const check = checkPaymentAmount(p.amount);
        if (check.ok) {
            sum += BigInt(check.value);
            counted++;
        }
        else
            invalid.push(p);
    }
    const effective = marked ? (due === null ? null : sum + BigInt(due)) : sum;
    const known = due !== null && effective !== null;
    const remaining = known ? max0(BigInt(due) - effective) : null;
    const result = {
        target_id: input.target_id,
        due,
        records_kept: kept,
        unique_payments: counted + (marked ? 1 : 0),
        effective_paid: effective === null ? null : toSafeNumber(effective),
        remaining,
        overpaid: known ? max0(effective - BigInt(due)) : null,
        paid: marked || remaining === 0,
        reconcile_warning: (marked && counted > 0) || (counted > 1 && due !== null && sum > BigInt(due)),
        orphan_reversals: orphans,
        invalid_records: invalid,
    };
    if ('minimum' in input && input.minimum !== undefined) {
        const minimum = input.minimum === null ? null : checkAmount(input.minimum, 'minimum');
        result.minimum_gross = minimum;
        result.minimum_remaining = minimum === null || effective === null ? null : max0(BigInt(minimum) - effective);
    }
    return result;
}
export function isItemPaid(item, payments) {
    if (item.remaining === 0)
        return true;
    if (!item.item_ref)
        return false;
    let targetId;
    try {
        targetId = itemId(parseItemRef(item.item_ref));
    }
    catch {
        return false;
    }
    return settleTarget(payments, { target_id: targetId, due: item.amount }).paid;
}
