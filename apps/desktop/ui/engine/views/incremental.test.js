import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { generatePortfolio, GENERATED_TODAY } from '../../bench/generate';
import { addDays, addMonths, monthOf } from '../core';
import { obligationSchedule } from '../loans';
import { itemId } from '../model';
import { monthView, monthsProjection, todayAgenda, totalDebt, costRanking } from '../portfolio';
import { makeContext } from '../rules';
import { addPayment } from '../state';
import { calendarRows, detailModel, overviewModel, paymentList, periodSummary, todayModel, upcomingDays, } from './index';
const step = fc.oneof(fc.record({
    op: fc.constant('pay'),
    target: fc.nat(),
    amount: fc.integer({ min: 1, max: 900_000 }),
    back: fc.integer({ min: 0, max: 40 }),
}), fc.record({ op: fc.constant('mark'), target: fc.nat() }), fc.record({ op: fc.constant('reverse'), which: fc.nat() }), fc.record({
    op: fc.constant('loan'),
    which: fc.nat(),
    delta: fc.integer({ min: -500, max: 500 }),
}), fc.record({
    op: fc.constant('statement'),
    which: fc.nat(),
    delta: fc.integer({ min: -90_000, max: 90_000 }),
}), fc.record({
    op: fc.constant('bill'),
    which: fc.nat(),
    delta: fc.integer({ min: -5_000, max: 5_000 }),
}), fc.record({ op: fc.constant('day'), days: fc.integer({ min: 1, max: 40 }) }), fc.record({ op: fc.constant('label'), which: fc.nat(), varying: fc.boolean() }), fc.record({ op: fc.constant('owner'), which: fc.nat() }));
/** Targets a payment can go to: card periods around today, loan installments, bill occurrences. */
function targetsOf(data) {
    const p = data.portfolio;
    const month = monthOf(GENERATED_TODAY);
    const out = [];
    for (const c of p.cards ?? []) {
        for (let k = -3; k <= 2; k++) {
            const key = {
                kind: 'card',
                source_id: c.account.source_id,
                month: addMonths(month, k),
            };
            out.push({ type: 'statement', id: itemId(key) });
        }
    }
    for (const l of p.loans ?? []) {
        for (let n = 1; n <= Math.min(l.count, 24); n++)
            out.push({ type: 'obligation_item', id: itemId({ kind: 'installment', id: l.id, n }) });
    }
    const ctx = makeContext(GENERATED_TODAY);
    for (const o of p.obligations ?? []) {
        if (!o.first_date)
            continue;
        for (const occ of obligationSchedule(o, addDays(GENERATED_TODAY, 90), ctx).slice(-4))
            if (occ.key)
                out.push({ type: 'obligation_item', id: itemId(occ.key) });
    }
    return out;
}
function apply(data, today, s, n, targets) {
    const p = data.portfolio;
    const payments = p.payments ?? [];
    const replace = (list, i, make) => list.map((t, j) => (j === i ? make(t) : t));
    switch (s.op) {
        case 'pay':
        case 'mark': {
            const t = targets[s.target % targets.length];
            const base = {
                id: `step-${n}`,
                target_type: t.type,
                target_id: t.id,
                paid_on: addDays(today, -(s.op === 'pay' ? s.back : 0)),
            };
            return addPayment(data, s.op === 'pay'
                ? { ...base, kind: 'other', amount: s.amount }
                : { ...base, kind: 'mark_paid', amount: null });
        }
        case 'reverse': {
            const live = payments.filter((x) => x.kind !== 'reversal');
            if (live.length === 0)
                return data;
            const x = live[s.which % live.length];
            return addPayment(data, {
                id: `step-${n}`,
                target_type: x.target_type,
                target_id: x.target_id,
                paid_on: today,
                kind: 'reversal',
                amount: null,
                reverses: x.id,
            });
        }
        case 'loan': {
            const loans = p.loans ?? [];
            if (loans.length === 0)
                return data;
            const loans2 = replace(loans, s.which % loans.length, (l) => ({
                ...l,
                installment_amount: Math.max(1, (l.installment_amount ?? 1000) + s.delta),
            }));
            return { ...data, portfolio: { ...p, loans: loans2 } };
        }
        case 'statement': {
            const cards = (p.cards ?? []).filter((c) => (c.account.statements ?? []).length > 0);
            if (cards.length === 0)
                return data;
            const card = cards[s.which % cards.length];
            const statements = card.account.statements;
            const last = statements.length - 1;
            const edited = {
                ...card,
                account: {
                    ...card.account,
                    statements: replace(statements, last, (st) => ({
                        ...st,
                        statement_amount: Math.max(0, st.statement_amount + s.delta),
                    })),
                },
            };
            return {
                ...data,
                portfolio: { ...p, cards: (p.cards ?? []).map((c) => (c === card ? edited : c)) },
            };
        }
        case 'bill': {
            const obligations = p.obligations ?? [];
            const i = obligations.findIndex((o, j) => j >= s.which % obligations.length && o.amount !== null);
            if (i < 0)
                return data;
            const next = replace(obligations, i, (o) => ({
                ...o,
                amount: Math.max(0, o.amount + s.delta),
            }));
            return { ...data, portfolio: { ...p, obligations: next } };
        }
        case 'label': {
            // A rename; a bill may also be marked as varying.
            const ids = [
                ...(p.cards ?? []).map((c) => c.account.source_id),
                ...(p.loans ?? []).map((l) => l.id),
                ...(p.obligations ?? []).map((o) => o.id),
            ];
            const id = ids[s.which % ids.length];
            const label = { ...data.labels[id], name: `Ad ${n}`, degisken: s.varying };
            return { ...data, labels: { ...data.labels, [id]: label } };
        }
        case 'owner': {
            const owners = p.owners ?? [];
            if (owners.length === 0)
                return data;
            const next = replace(owners, s.which % owners.length, (o) => ({ ...o, name: `Kişi ${n}` }));
            return { ...data, portfolio: { ...p, owners: next } };
        }
        case 'day':
            return data;
    }
}
function everything(data, ctx) {
    const { portfolio } = data;
    const month = monthOf(ctx.today);
    const ids = [
        ...(portfolio.cards ?? []).slice(0, 3).map((c) => c.account.source_id),
        ...(portfolio.loans ?? []).slice(0, 2).map((l) => l.id),
        ...(portfolio.obligations ?? []).slice(0, 3).map((o) => o.id),
    ];
    return {
        agenda: todayAgenda(portfolio, ctx),
        debt: totalDebt(portfolio, ctx),
        projection: monthsProjection(portfolio, ctx),
        months: [-2, -1, 0].map((k) => monthView(portfolio, addMonths(month, k), ctx)),
        cost: costRanking(portfolio, ctx),
        today: todayModel(data, ctx),
        overview: overviewModel(data, ctx),
        rows: calendarRows(data, ctx, month),
        week: periodSummary(data, ctx, 'hafta'),
        days: upcomingDays(data, ctx, 20),
        list: paymentList(data, ctx, 60),
        details: ids.map((id) => detailModel(data, id, ctx)),
    };
}
describe.each([1, 2, 3, 4])('answers kept across changes, seed %i', (seed) => {
    const base = generatePortfolio({
        seed,
        cards: 5,
        statements: 6,
        loans: 3,
        obligations: 8,
        personalDebts: 2,
        overdrafts: 1,
        paymentYears: 1,
    });
    const targets = targetsOf(base);
    it('equal the answers computed from a fresh copy', () => {
        fc.assert(fc.property(fc.array(step, { minLength: 1, maxLength: 5 }), (steps) => {
            let data = base;
            let today = GENERATED_TODAY;
            everything(data, makeContext(today));
            steps.forEach((s, n) => {
                if (s.op === 'day')
                    today = addDays(today, s.days);
                data = apply(data, today, s, n, targets);
                const kept = everything(data, makeContext(today));
                const fresh = everything(structuredClone(data), makeContext(today));
                expect(kept).toEqual(fresh);
            });
        }), { seed, numRuns: 8 });
    });
});
