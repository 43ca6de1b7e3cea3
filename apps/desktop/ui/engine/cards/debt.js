// What a card owes now and how much of its limit is used.
import { addMonths, checkAmount, divRound, monthOf, toSafeNumber, } from '../core';
import { openCredit } from './credit';
import { remainingInstallments } from './effective';
import { statementView } from './items';
import { isSupplementary, lastStatement, lastUndatedStatement, cardTargets } from './statements';
import { statementDateInMonth } from './terms';
/** What the card owes now; pass its effective account so linked installments count. */
export function cardDebt(account, ctx, payments) {
    const empty = {
        source_id: account.source_id,
        statement_id: null,
        period: null,
        statement_amount: null,
        statement_remaining: null,
        installments_amount: 0,
        installments_remaining_count: 0,
        card_credit: 0,
        credit_offset: 0,
        verified_by: null,
        included_in_totals: false,
    };
    if (isSupplementary(account))
        return { ...empty, basis: 'supplementary', amount: 0, status: 'exact' };
    const last = lastStatement(account);
    const used = last ?? lastUndatedStatement(account);
    const at = last?.period_end ?? ctx.today;
    let toBill = 0n;
    let toBillCount = 0;
    for (const inst of account.installments ?? []) {
        const left = remainingInstallments(inst, at);
        toBill += BigInt(inst.installment_amount) * BigInt(left);
        toBillCount += left;
    }
    const installments = toSafeNumber(toBill);
    if (!used) {
        return {
            ...empty,
            installments_amount: installments,
            installments_remaining_count: toBillCount,
            basis: 'none',
            amount: null,
            status: 'unknown',
        };
    }
    const view = statementView(account, used, payments, ctx);
    let basis = 'statement';
    let status = view.status;
    if (last) {
        const nextCut = statementDateInMonth(account, addMonths(monthOf(last.period_end), 1));
        if (nextCut !== null && nextCut <= ctx.today) {
            basis = 'last_known';
            status = 'unverified';
        }
    }
    const credit = openCredit(account, payments);
    const offset = Math.min(credit, installments);
    if (offset > 0 && status === 'exact')
        status = 'estimated';
    const remaining = view.remaining ?? 0;
    return {
        source_id: account.source_id,
        basis,
        statement_id: used.id,
        period: view.period,
        statement_amount: used.statement_amount,
        statement_remaining: view.remaining,
        installments_amount: installments,
        installments_remaining_count: toBillCount,
        card_credit: credit,
        credit_offset: offset,
        amount: toSafeNumber(BigInt(remaining) + BigInt(installments) - BigInt(offset)),
        status,
        verified_by: view.verified_by,
        included_in_totals: true,
    };
}
/** Money paid to the card after the date, or null when a "mark_paid" hides the amount. */
function paidAfter(account, date, payments, today) {
    const targets = new Set(cardTargets(account, today));
    const own = payments.filter((p) => targets.has(p.target_id));
    const reversed = new Set(own.filter((p) => p.kind === 'reversal' && p.reverses).map((p) => p.reverses));
    let sum = 0n;
    const seen = new Set();
    for (const p of own) {
        if (p.paid_on <= date || p.kind === 'reversal' || reversed.has(p.id) || seen.has(p.id))
            continue;
        seen.add(p.id);
        if (p.kind === 'mark_paid')
            return null;
        if (typeof p.amount === 'number' && Number.isSafeInteger(p.amount) && p.amount > 0)
            sum += BigInt(p.amount);
    }
    return toSafeNumber(sum);
}
function withLimit(usage) {
    const { source_id, limit, debt, status, basis, as_of } = usage;
    const known = limit !== null && debt !== null;
    // Listed field by field: V8 is slow to add fields after a spread.
    return {
        source_id,
        limit,
        debt,
        status,
        basis,
        as_of,
        available: known ? Math.max(limit - debt, 0) : null,
        over_limit: known ? Math.max(debt - limit, 0) : null,
        used_bp: known && limit > 0 ? toSafeNumber(divRound(BigInt(debt) * 10000n, BigInt(limit))) : null,
    };
}
/** Limit use of a card; a supplementary card shows its main card's. Pass effective accounts. */
export function limitUsage(account, ctx, payments, allCards) {
    const limit = account.limit ?? null;
    if (limit !== null)
        checkAmount(limit, 'limit');
    const id = account.source_id;
    if (isSupplementary(account)) {
        const main = allCards.find((c) => c.source_id === account.parent_card_id && !isSupplementary(c));
        if (!main) {
            return withLimit({
                source_id: id,
                limit: null,
                debt: null,
                status: 'unknown',
                basis: 'supplementary',
                as_of: null,
            });
        }
        return { ...limitUsage(main, ctx, payments, allCards), source_id: id, basis: 'supplementary' };
    }
    const last = lastStatement(account);
    let snapshot = null;
    for (const s of account.balance_snapshots ?? []) {
        if (last && s.as_of < last.period_end)
            continue;
        if (!snapshot || s.as_of > snapshot.as_of)
            snapshot = s;
    }
    if (snapshot) {
        checkAmount(snapshot.amount, 'balance_snapshots.amount');
        const paid = paidAfter(account, snapshot.as_of, payments, ctx.today);
        if (paid !== null) {
            const debt = Math.max(snapshot.amount - paid, 0);
            return withLimit({
                source_id: id,
                limit,
                debt,
                status: 'exact',
                basis: 'current_debt',
                as_of: snapshot.as_of,
            });
        }
    }
    const debt = cardDebt(account, ctx, payments);
    if (debt.amount === null) {
        return withLimit({
            source_id: id,
            limit,
            debt: null,
            status: 'unknown',
            basis: 'none',
            as_of: null,
        });
    }
    const status = debt.status === 'unverified' ? 'unverified' : 'estimated';
    return withLimit({
        source_id: id,
        limit,
        debt: debt.amount,
        status,
        basis: 'statement',
        as_of: null,
    });
}
/** Totals over main cards; pass the cards' effective accounts. */
export function limitTotals(accounts, ctx, payments) {
    return sumLimits(accounts
        .filter((account) => !isSupplementary(account))
        .map((account) => limitUsage(account, ctx, payments, accounts)));
}
/** Totals of the main cards' limit uses. */
export function sumLimits(cards) {
    const totals = { limit: 0n, debt: 0n, available: 0n, over: 0n };
    let cardCount = 0;
    let missingLimit = 0;
    let unknownDebt = 0;
    let status = 'EXACT';
    for (const usage of cards) {
        if (usage.limit === null) {
            missingLimit++;
            continue;
        }
        if (usage.debt === null) {
            unknownDebt++;
            status = 'INCOMPLETE';
            continue;
        }
        totals.limit += BigInt(usage.limit);
        totals.debt += BigInt(usage.debt);
        totals.available += BigInt(usage.available ?? 0);
        totals.over += BigInt(usage.over_limit ?? 0);
        cardCount++;
        if (usage.status !== 'exact' && status === 'EXACT')
            status = 'ESTIMATED';
    }
    return {
        total_limit: toSafeNumber(totals.limit),
        total_debt: toSafeNumber(totals.debt),
        total_available: toSafeNumber(totals.available),
        total_over_limit: toSafeNumber(totals.over),
        card_count: cardCount,
        missing_limit_count: missingLimit,
        unknown_debt_count: unknownDebt,
        status,
        used_bp: totals.limit > 0n ? toSafeNumber(divRound(totals.debt * 10000n, totals.limit)) : null,
        cards,
    };
}
