import { describe, expect, it } from 'vitest';
import { generatePortfolio, GENERATED_TODAY } from '../../bench/generate';
import { addMonths } from '../core';
import { makeContext } from '../rules';
import { monthView, todayAgenda, totalDebt } from './index';
const ctx = makeContext(GENERATED_TODAY);
const small = {
    cards: 8,
    statements: 10,
    loans: 4,
    obligations: 20,
    personalDebts: 6,
    overdrafts: 2,
};
function buckets(parts, figure) {
    const out = { exact: 0, estimated: 0, unknown: 0 };
    for (const p of parts) {
        const value = figure(p);
        if (value === null)
            out.unknown++;
        else if (p.status === 'exact' || p.status === 'unknown')
            out.exact += value;
        else
            out.estimated += value;
    }
    return out;
}
describe.each([1, 2, 3])('generated portfolio, seed %i', (seed) => {
    const { portfolio } = generatePortfolio({ ...small, seed });
    it("every month view's totals are the sums of its parts, bucket by bucket", () => {
        const kinds = new Set();
        for (let k = -3; k <= 4; k++) {
            const view = monthView(portfolio, addMonths('2026-11', k), ctx);
            for (const [totals, figure] of [
                [view.gross, (p) => p.amount],
                [view.remaining, (p) => p.remaining],
            ]) {
                const b = buckets(view.parts, figure);
                expect([totals.exact_part, totals.estimated_part, totals.unknown_count]).toEqual([
                    b.exact,
                    b.estimated,
                    b.unknown,
                ]);
                expect(totals.total).toBe(b.exact + b.estimated);
                expect(totals.item_count).toBe(view.parts.length);
            }
            for (const p of view.parts) {
                kinds.add(p.kind);
                if (p.amount !== null && p.remaining !== null)
                    expect(p.remaining).toBeLessThanOrEqual(p.amount);
                if (p.amount === null)
                    expect(p.note === 'amount_missing' && p.status === 'unknown').toBe(true);
                const own = view.parts.filter((x) => x.ref === p.ref);
                const sum = own.some((x) => x.amount === null)
                    ? null
                    : own.reduce((s, x) => s + x.amount, 0);
                expect(view.by_ref[p.ref]).toBe(sum);
            }
        }
        expect([...kinds].sort()).toEqual([
            'card',
            'cheque',
            'installment',
            'loan',
            'note',
            'overdraft',
            'personal_debt',
            'recurring',
        ]);
    });
    it('the total debt is the sum of its counted parts; the agenda counts what it lists', () => {
        const debt = totalDebt(portfolio, ctx);
        const counted = debt.parts.filter((p) => p.counted);
        expect(debt.total.item_count).toBe(counted.length);
        expect(debt.total.total).toBe(counted.reduce((s, p) => s + (p.amount ?? 0), 0));
        const agenda = todayAgenda(portfolio, ctx);
        expect(agenda.attention_count).toBe(agenda.overdue.length + agenda.statement_gaps.length);
        expect(agenda.total_debt).toEqual(debt.total);
        for (const d of agenda.week.items)
            expect(d.due_date >= agenda.week.from && d.due_date <= agenda.week.to).toBe(true);
    });
});
