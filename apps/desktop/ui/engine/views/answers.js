// What the overview, the detail and the lists share: the portfolio answers for today, the
// next payment of every record, and the cards' current items and limit use.
import { addMonths, monthOf } from '../core';
import { currentPeriod, isSupplementary, limitUsage, sumLimits, } from '../cards';
import { monthsProjection, todayAgenda, totalDebt, } from '../portfolio';
import { makeLookup } from './lookup';
const kept = new WeakMap();
/** The answers for the data and the day, worked out once per portfolio scan and labels. */
export function answers(data, calc) {
    const look = makeLookup(data, calc);
    let a = kept.get(look);
    if (!a) {
        a = answersOf(look);
        kept.set(look, a);
    }
    return a;
}
function answersOf(look) {
    const { ctx, portfolio } = look;
    const agenda = todayAgenda(portfolio, ctx);
    const debt = totalDebt(portfolio, ctx);
    const { months: ahead, heavy } = monthsProjection(portfolio, ctx);
    const months = [look.monthView(monthOf(ctx.today)), ...ahead];
    const next = new Map();
    const nextItem = new Map();
    for (const m of months) {
        for (const part of m.parts) {
            if (!part.due_date || part.due_date < ctx.today)
                continue;
            if (next.has(part.ref) && (nextItem.has(part.ref) || !part.item_ref))
                continue;
            if (part.note === 'reflected_on_card' || look.isPaid(part))
                continue;
            if (!next.has(part.ref))
                next.set(part.ref, part);
            if (part.item_ref && !nextItem.has(part.ref))
                nextItem.set(part.ref, part);
        }
    }
    const gaps = new Map();
    for (const g of agenda.statement_gaps)
        if (!gaps.has(g.ref))
            gaps.set(g.ref, g.period);
    return {
        look,
        agenda,
        debt,
        projection: { months: ahead, heavy },
        months,
        next,
        nextItem,
        overdue: new Set(agenda.overdue.map((o) => o.ref)),
        gaps,
        usages: cardUsages(look),
    };
}
/** Installments paid, counted from the payments of the loan's own items only. */
export function paidCountOf(look, loan) {
    return look.scan.loan(loan).paid;
}
/** The card's current item, as `currentCardItem`, from the day's card periods. */
export function currentItem(look, id, period) {
    const account = look.effective(id);
    if (!account)
        return null;
    const item = (m) => look.period(id, m);
    if (period)
        return item(period);
    const p = currentPeriod(account, look.ctx.today);
    if (p === null)
        return null;
    for (const m of [addMonths(p, -1), p, addMonths(p, 1)]) {
        const found = item(m);
        if (!found.paid && found.basis !== 'none')
            return found;
    }
    return null;
}
/** Limit use of every card, each main card reading only its own payments; totals as `limitTotals`. */
export function cardUsages(look) {
    const accounts = (look.portfolio.cards ?? []).map((c) => look.effective(c.account.source_id));
    const main = new Map();
    for (const account of accounts) {
        if (isSupplementary(account))
            continue;
        const id = account.source_id;
        const payments = look.cardPayments(id);
        const entry = look.cards.get(id);
        main.set(id, look.scan.keep(entry, 'limit-usage', [account, payments], () => limitUsage(account, look.ctx, payments, accounts)));
    }
    return {
        totals: sumLimits([...main.values()]),
        usage(id) {
            const own = main.get(id);
            if (own)
                return own;
            const account = look.effective(id);
            const parent = main.get(account.parent_card_id ?? '');
            return parent
                ? { ...parent, source_id: id, basis: 'supplementary' }
                : limitUsage(account, look.ctx, look.payments, accounts);
        },
    };
}
