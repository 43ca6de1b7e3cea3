import { describe, expect, it } from 'vitest';
import { dueList, todayAgenda } from './index';
import { card, ctx, loan, obligation, overdraft, paid, statement } from '../../test-support/portfolio.fixture';
// Today is Saturday 2026-11-14; the week runs to 2026-11-20. The card cuts on the 5th and is due
// ten days later; its last statement is August's, so September, October and November repeat it.
const portfolio = {
    cards: [
        card('c1', { statements: [statement('s-aug', '2026-08-05', 100_000)] }),
        card('c9', { inactive: true, statements: [statement('s9', '2026-07-05', 50_000)] }),
    ],
    overdrafts: [overdraft('kmh')],
    loans: [loan('kr', { paid_count: 4 })],
    obligations: [obligation('su', { first_date: '2026-10-15', amount: 30_000 })],
    payments: [
        paid('card|c9|2026-09', '2026-09-10', 50_000),
        paid('card|c9|2026-11', '2026-11-10', null),
        paid('recurring|su|2026-10-15', '2026-10-15', null),
    ],
};
describe('todayAgenda', () => {
    const agenda = todayAgenda(portfolio, ctx);
    const brief = (items) => items.map((d) => [d.item_ref, d.due_date, d.amount]);
    it('overdue: every unpaid period of the card, the loan, never the overdraft interest', () => {
        expect(brief(agenda.overdue)).toEqual([
            ['card|c1|2026-09', '2026-09-15', 100_000],
            ['card|c1|2026-10', '2026-10-15', 100_000],
            ['card|c9|2026-10', '2026-10-15', 50_000],
            ['installment|kr|5', '2026-10-20', 110_000],
        ]);
    });
    it("this week's payments, sorted by date, with their total", () => {
        expect(agenda.week.from).toBe('2026-11-14');
        expect(agenda.week.to).toBe('2026-11-20');
        expect(brief(agenda.week.items)).toEqual([
            ['card|c1|2026-11', '2026-11-16', 100_000],
            ['recurring|su|2026-11-15', '2026-11-16', 30_000],
            ['installment|kr|6', '2026-11-20', 110_000],
        ]);
        expect(agenda.week.total).toMatchObject({ total: 240_000, status: 'ESTIMATED', item_count: 3 });
    });
    it('only the latest missing statement of a card, and none of an inactive card', () => {
        expect(agenda.statement_gaps).toEqual([
            { ref: 'c1', period: '2026-11', item_ref: 'card|c1|2026-11', cut: '2026-11-05' },
        ]);
        expect(agenda.attention_count).toBe(5);
    });
    it("this month's minimum and the total debt come from their own views", () => {
        expect(agenda.month_minimum).toMatchObject({ status: 'ESTIMATED' });
        expect(agenda.month_minimum.total).toBeGreaterThan(0);
        expect(agenda.total_debt.item_count).toBe(4);
    });
});
describe('dueList', () => {
    it('lists what is due in the periods and months asked, paid items left out', () => {
        const list = dueList(portfolio, ctx, ['2026-10'], ['2026-10']);
        expect(list.due.map((d) => [d.kind, d.item_ref])).toEqual([
            ['card', 'card|c1|2026-10'],
            ['card', 'card|c9|2026-10'],
            ['overdraft', 'overdraft|kmh|2026-10-01'],
            ['loan', 'installment|kr|5'],
        ]);
        expect(list.gaps).toEqual([
            { ref: 'c1', period: '2026-10', item_ref: 'card|c1|2026-10', cut: '2026-10-05' },
            { ref: 'c9', period: '2026-10', item_ref: 'card|c9|2026-10', cut: '2026-10-05' },
        ]);
    });
    it('a card without any statement is due every period, amount unknown, and not counted overdue', () => {
        const p = { cards: [card('yeni')] };
        expect(dueList(p, ctx, ['2026-09'], []).due).toEqual([
            {
                ref: 'yeni',
                kind: 'card',
                item_ref: 'card|yeni|2026-09',
                due_date: '2026-09-15',
                amount: null,
                status: 'unknown',
            },
        ]);
        expect(todayAgenda(p, ctx).overdue).toEqual([]);
    });
});
