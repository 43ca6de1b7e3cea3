// What a card asks to be paid in a month (the minimum of each period due in it) and what it adds
// to the total debt.
import { addMonths, monthOf } from '../core';
import { isSupplementary, lastStatement, remainingInstallments, sortedStatements, statementView, } from '../cards';
import { cardPayers } from './context';
import { sameRecords } from './memo';
function cardPart(ref, item_ref, due_date, amount, remaining, status, verified_by) {
    return {
        ref,
        kind: 'card',
        item_ref,
        due_date,
        amount,
        remaining: amount === null ? null : remaining,
        status: amount === null ? 'unknown' : status,
        verified_by,
        note: amount === null ? 'amount_missing' : null,
    };
}
const minimumPart = (item) => cardPart(item.source_id, item.item_ref, item.due_date, item.minimum, item.minimum_remaining, item.minimum_status, item.verified_by);
const NO_PARTS = [];
export function cardMonthParts(scan, entry, month) {
    const scanned = scan.card(entry);
    const { account, payments } = scanned;
    if (isSupplementary(account))
        return NO_PARTS;
    let items = [];
    return scan.keep(entry, `month|${month}`, () => {
        // A period falls due at most three months after its own.
        items = [-3, -2, -1, 0].map((k) => scanned.period(addMonths(month, k)));
        return [account, payments, ...items];
    }, () => partsOf(scan, account, payments, items, month), sameRecords);
}
function partsOf(scan, account, payments, items, month) {
    const id = account.source_id;
    const hasStatements = (account.statements ?? []).length > 0;
    const parts = [];
    for (let k = -3; k <= 0; k++) {
        const item = items[k + 3];
        if (item.basis === 'none' && hasStatements)
            continue;
        if (item.statement_date !== null && item.due_date === null) {
            // The cut is known but not when it falls due: ask for it once, in the month after the cut.
            if (k === -1)
                parts.push(cardPart(id, item.item_ref, null, null, null, 'unknown', item.verified_by));
        }
        else if (item.due_date !== null && monthOf(item.due_date) === month) {
            parts.push(minimumPart(item));
        }
    }
    if (parts.length > 0 || account.terms.length > 0 || lastStatement(account))
        return parts;
    // Known only from statements without a date (an import): their own due dates, else one
    // missing amount a month from the month after the last due date known.
    const undated = sortedStatements(account).filter((s) => s.period_end === null);
    let latestDue = null;
    for (const s of undated) {
        const view = statementView(account, s, payments, scan.ctx);
        if (view.due_date === null)
            continue;
        if (latestDue === null || view.due_date > latestDue)
            latestDue = view.due_date;
        if (monthOf(view.due_date) === month) {
            parts.push(cardPart(id, null, view.due_date, view.minimum, view.minimum_remaining, view.minimum_status, view.verified_by));
        }
    }
    if (parts.length > 0)
        return parts;
    const last = undated[undated.length - 1];
    if (!last || last.statement_amount === 0)
        return parts;
    const start = latestDue === null ? monthOf(scan.ctx.today) : addMonths(monthOf(latestDue), 1);
    if (month >= start)
        parts.push(cardPart(id, null, null, null, null, 'unknown', null));
    return parts;
}
/**
 * The card's debt, and one unknown part for each installment purchase on it whose amount or count
 * was never entered, unless it is known to be billed out already.
 */
export function cardTotalParts(scan, entry) {
    const scanned = scan.card(entry);
    return scan.keep(entry, 'total', () => [scanned.account, scanned.debt], () => totalPartsOf(scan, scanned.account, scanned.debt), sameRecords);
}
function totalPartsOf(scan, account, debt) {
    const counted = debt.basis !== 'supplementary';
    const parts = [
        {
            ref: account.source_id,
            kind: 'card',
            amount: debt.amount,
            status: debt.status,
            verified_by: debt.verified_by,
            counted,
        },
    ];
    if (!counted)
        return parts;
    const payers = cardPayers(scan.portfolio, account.source_id);
    const at = lastStatement(account)?.period_end ?? scan.ctx.today;
    for (const o of scan.portfolio.obligations ?? []) {
        if (o.kind !== 'installment' || o.source_id === null || !payers.has(o.source_id))
            continue;
        if (o.amount !== null && o.count !== null)
            continue;
        const billedOut = o.count !== null &&
            (Boolean(o.first_date) || (o.billed_count !== null && o.billed_count !== undefined)) &&
            remainingInstallments({
                obligation_id: o.id,
                installment_amount: 0,
                count: o.count,
                first_date: o.first_date ?? at,
                billed_count: o.billed_count ?? null,
            }, at) === 0;
        if (billedOut)
            continue;
        parts.push({
            ref: o.id,
            kind: 'installment',
            amount: null,
            status: 'unknown',
            verified_by: null,
            counted: true,
        });
    }
    return parts;
}
