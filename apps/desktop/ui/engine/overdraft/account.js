// The overdraft account month by month: one interest item per month, the balance at a date,
// and payments, which lower the balance instead of becoming payment records.
import { addDays, checkMoney } from '../core';
import { itemId, itemRef } from '../model';
import { settleTarget } from '../payments';
import { latestValid } from '../rules';
import { chargeDatesBetween, interestPeriodStart, lastDayOfMonth } from './charges';
import { overdraftInterest } from './interest';
function itemFor(account, detail) {
    return {
        item_ref: itemRef({
            kind: 'overdraft',
            source_id: account.source_id,
            date: detail.charge_date,
        }),
        due_date: detail.charge_date,
        amount: detail.charge,
        status: detail.status,
        reason: detail.reason,
        detail,
    };
}
export function overdraftMonthItem(entry, month, ctx) {
    const { account } = entry;
    const charges = account.charges ?? [];
    const chargeOn = (date) => charges.find((ch) => ch.charge_date === date) ?? null;
    // Spread last: V8 is slow to add fields after a spread.
    const base = {
        tax_profile: account.tax_profile,
        balance: account.balance,
        balance_snapshots: account.balance_snapshots,
        rates: account.rates,
    };
    const recorded = (entry.periods ?? []).find((p) => p.charge_date.startsWith(month + '-') && (p.period_start != null || p.days != null));
    if (recorded) {
        const start = recorded.period_start ?? addDays(recorded.charge_date, -recorded.days);
        const detail = overdraftInterest({
            charge_date: recorded.charge_date,
            period_start: recorded.period_start ?? null,
            days: recorded.days,
            previous_charge: chargeOn(start),
            earlier_charges: [],
            charged_amount: chargeOn(recorded.charge_date)?.charged_amount ?? null,
            ...base,
        }, ctx.rules);
        return itemFor(account, detail);
    }
    const last = lastDayOfMonth(month);
    if (!latestValid(account.terms, last)) {
        return {
            item_ref: null,
            due_date: null,
            amount: null,
            status: 'unknown',
            reason: 'terms_missing',
            detail: null,
        };
    }
    const dates = chargeDatesBetween(account.terms, `${month}-01`, last);
    let item = {
        item_ref: null,
        due_date: null,
        amount: 0,
        status: 'exact',
        reason: null,
        detail: null,
    };
    for (const date of dates) {
        const start = interestPeriodStart(account.terms, date);
        const detail = overdraftInterest({
            charge_date: date,
            period_start: start,
            previous_charge: chargeOn(start),
            earlier_charges: charges.filter((ch) => ch.charge_date < start),
            charged_amount: chargeOn(date)?.charged_amount ?? null,
            ...base,
        }, ctx.rules);
        item = itemFor(account, detail);
    }
    return item;
}
/** The payment target of the account's interest item. */
export function overdraftTarget(entry, item) {
    return itemId({
        kind: 'overdraft',
        source_id: entry.account.source_id,
        date: item.due_date,
    });
}
/** The latest snapshot on or before the date (list order among equal dates), else the entered balance. */
export function balanceAt(account, date) {
    let best = null;
    for (const s of account.balance_snapshots ?? [])
        if (s.as_of <= date && (!best || s.as_of >= best.as_of))
            best = s;
    return best
        ? { amount: best.amount, verified_by: best.entered_by }
        : { amount: account.balance, verified_by: 'user' };
}
export function overdraftMonthPart(entry, month, ctx, payments) {
    return overdraftMonthPartBy(entry, month, ctx, (target, due) => settleTarget(payments, { target_id: target, due }));
}
/** `overdraftMonthPart`, with the interest item settled by the caller (who may know its payments). */
export function overdraftMonthPartBy(entry, month, ctx, settle) {
    return overdraftPartOf(entry, overdraftMonthItem(entry, month, ctx), settle);
}
/** The month part of the account's interest item. */
export function overdraftPartOf(entry, item, settle) {
    let remaining = item.amount;
    if (item.item_ref !== null)
        remaining = settle(overdraftTarget(entry, item), item.amount).remaining;
    return {
        ref: entry.account.source_id,
        kind: 'overdraft',
        item_ref: item.item_ref,
        due_date: item.due_date,
        amount: item.amount,
        remaining,
        status: item.amount === null ? 'unknown' : item.status,
        verified_by: null,
        note: item.amount === null ? 'amount_missing' : null,
    };
}
export function overdraftTotalPart(entry, ctx) {
    const balance = balanceAt(entry.account, ctx.today);
    return {
        ref: entry.account.source_id,
        kind: 'overdraft',
        amount: balance.amount,
        status: 'exact',
        verified_by: balance.verified_by,
        counted: true,
    };
}
/** A payment into the account becomes the balance of that day; it never goes below 0. */
export function payIntoAccount(data, accountId, date, amount, today) {
    checkMoney(amount);
    if (amount <= 0)
        return data;
    const entries = data.portfolio.overdrafts ?? [];
    const index = entries.findIndex((e) => e.account.source_id === accountId);
    if (index < 0)
        throw new RangeError(`hesap bulunamadı: ${accountId}`);
    const { account } = entries[index];
    const balance = Math.max(0, balanceAt(account, date).amount - amount);
    const snapshots = (account.balance_snapshots ?? []).filter((s) => s.as_of !== date);
    const next = [...entries];
    next[index] = {
        ...entries[index],
        account: {
            ...account,
            balance_snapshots: [...snapshots, { as_of: date, amount: balance, entered_by: 'user' }],
        },
    };
    const label = { ...(data.labels[accountId] ?? {}), updated_at: today };
    return {
        portfolio: { ...data.portfolio, overdrafts: next },
        labels: { ...data.labels, [accountId]: label },
    };
}
