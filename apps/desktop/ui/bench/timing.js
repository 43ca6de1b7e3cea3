// Shared timing for the bench scripts: the median of each run's wall time and of this process's
// processor time, because on a busy machine the second is the steadier one.
import { addDays, monthOf } from '../engine/core';
import { itemId } from '../engine/model';
import { makeContext } from '../engine/rules';
import { addPayment } from '../engine/state';
const median = (xs) => {
    const s = [...xs].sort((a, b) => a - b);
    const mid = s.length >> 1;
    return s.length % 2 ? s[mid] : (s[mid - 1] + s[mid]) / 2;
};
function report(label, wall, cpu) {
    console.log(`${label}: ${median(wall).toFixed(2)} ms (processor ${median(cpu).toFixed(2)} ms, median of ${cpu.length})`);
}
/** Each run times `fn` on what `prepare` made for it, untimed. */
export function timeEach(label, runs, prepare, fn) {
    const wall = [];
    const cpu = [];
    for (let i = 0; i < runs; i++) {
        const input = prepare(i);
        const c = process.cpuUsage();
        const start = performance.now();
        fn(input);
        wall.push(performance.now() - start);
        const used = process.cpuUsage(c);
        cpu.push((used.user + used.system) / 1000);
    }
    report(label, wall, cpu);
}
export function time(label, runs, fn) {
    fn();
    timeEach(label, runs, () => undefined, fn);
}
export function describePortfolio(portfolio) {
    console.log(`portfolio: ${portfolio.cards?.length} cards, ${portfolio.loans?.length} loans, ` +
        `${portfolio.obligations?.length} obligations, ${portfolio.personal_debts?.length} personal debts, ` +
        `${portfolio.overdrafts?.length} overdraft accounts, ${portfolio.payments?.length} payments`);
}
/** A card payment of today on the current period of the n-th main card. */
function cardPayment(data, today, n) {
    const cards = (data.portfolio.cards ?? []).filter((c) => !c.account.parent_card_id);
    const card = cards[n % cards.length].account;
    const key = { kind: 'card', source_id: card.source_id, month: monthOf(today) };
    return addPayment(data, {
        id: `bench-pay-${n}`,
        target_type: 'statement',
        target_id: itemId(key),
        paid_on: today,
        kind: 'other',
        amount: 50_000 + n,
    });
}
/** The n-th loan with its installment changed, as an edit form saves it. */
function loanEdit(data, today, n) {
    const loans = [...(data.portfolio.loans ?? [])];
    const i = n % loans.length;
    const loan = loans[i];
    loans[i] = { ...loan, installment_amount: (loan.installment_amount ?? 100_000) + 100 };
    const labels = { ...data.labels, [loan.id]: { ...data.labels[loan.id], updated_at: today } };
    return { portfolio: { ...data.portfolio, loans }, labels };
}
/**
 * The figures of one screen set: cold (fresh objects, nothing computed before), and right after
 * one card payment, one loan edit and a change of day, each on top of computed answers.
 */
export function scenarios(name, data, today, set, runs = { cold: 9, warm: 15 }) {
    const fresh = () => structuredClone(data);
    set(fresh(), makeContext(today));
    timeEach(`${name}, cold`, runs.cold, fresh, (d) => set(d, makeContext(today)));
    const ctx = makeContext(today);
    const chain = (label, step) => {
        let current = fresh();
        set(current, ctx);
        timeEach(label, runs.warm, (n) => {
            current = step(current, n);
            return current;
        }, (d) => set(d, ctx));
    };
    chain(`${name}, after one payment on one card`, (d, n) => cardPayment(d, today, n));
    chain(`${name}, after an edit of one loan`, (d, n) => loanEdit(d, today, n));
    const base = fresh();
    set(base, ctx);
    let day = today;
    timeEach(`${name}, after the day changes`, runs.warm, () => {
        day = addDays(day, 1);
        return makeContext(day);
    }, (c) => set(base, c));
}
