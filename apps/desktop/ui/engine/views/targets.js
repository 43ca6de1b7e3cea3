// The payment targets that belong to a record: what its payment history and the activity log
// attribute to it.
import { addDays, addMonths, monthOf } from '../core';
import { statementTarget } from '../cards';
import { obligationSchedule } from '../loans';
import { itemId } from '../model';
import { dedupePayments } from '../payments';
import { chargeDatesBetween } from '../overdraft';
export function recordTargets(look, id) {
    const { ctx } = look;
    const out = new Set();
    const card = look.cards.get(id);
    if (card) {
        const month = monthOf(ctx.today);
        for (let k = -36; k <= 2; k++) {
            out.add(itemId({ kind: 'card', source_id: id, month: addMonths(month, k) }));
        }
        for (const s of card.account.statements ?? [])
            out.add(statementTarget(card.account, s));
        return out;
    }
    const od = look.overdrafts.get(id);
    if (od) {
        const dates = chargeDatesBetween(od.account.terms ?? [], addDays(ctx.today, -1100), addDays(ctx.today, 100));
        for (const p of od.periods ?? [])
            dates.push(p.charge_date);
        for (const date of dates)
            out.add(itemId({ kind: 'overdraft', source_id: id, date }));
        return out;
    }
    const loan = look.loans.get(id);
    if (loan) {
        for (let n = 1; n <= loan.count; n++)
            out.add(itemId({ kind: 'installment', id, n }));
        return out;
    }
    const ob = look.obligations.get(id);
    if (ob) {
        for (const occ of obligationSchedule(ob, addDays(ctx.today, 400), ctx)) {
            if (occ.key)
                out.add(itemId(occ.key));
        }
        return out;
    }
    // A personal debt keeps its payments itself; what reaches the ledger is their reversals.
    const debt = look.debts.get(id)?.debt;
    if (debt && !debt.open_ended)
        for (let n = 1; n <= (debt.count ?? 0); n++)
            out.add(itemId({ kind: 'installment', id, n }));
    return out;
}
/** Which record each target belongs to, over every card, account, loan and obligation. */
export function targetOwners(look) {
    const owners = new Map();
    const ids = [
        ...look.cards.keys(),
        ...look.overdrafts.keys(),
        ...look.loans.keys(),
        ...look.obligations.keys(),
        ...look.debts.keys(),
    ];
    for (const id of ids) {
        for (const t of recordTargets(look, id))
            if (!owners.has(t))
                owners.set(t, id);
    }
    return owners;
}
/** De-duplicated payments, each with whether a reversal in force cancels it. */
export function reviewedPayments(payments) {
    const kept = dedupePayments(payments);
    const byId = new Map(kept.map((p) => [p.id, p]));
    const reversed = new Set();
    for (const p of kept) {
        if (p.kind !== 'reversal' || !p.reverses)
            continue;
        const target = byId.get(p.reverses);
        if (target && target.kind !== 'reversal' && target.target_id === p.target_id)
            reversed.add(target.id);
    }
    return kept.map((p) => ({ payment: p, reversed: reversed.has(p.id) }));
}
