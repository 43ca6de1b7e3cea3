import { describe, expect, it } from 'vitest';
import { generatePortfolio, GENERATED_TODAY } from '../../bench/generate';
import { cardPeriodItem, effectiveCard } from '../cards';
import { addMonths, MoneyError } from '../core';
import { loanPaidCount, obligationSchedule } from '../loans';
import { settleTarget } from '../payments';
import { makeContext, withPortfolioHolidays } from '../rules';
import { ledger } from './ledger';
import { scanPortfolio } from './scan';
// The scan hands each card and loan only its own payments; the answers must be those computed
// from the whole list.
describe('portfolio scan', () => {
    const { portfolio } = generatePortfolio({
        cards: 6,
        statements: 8,
        loans: 5,
        obligations: 5,
        seed: 7,
    });
    const ctx = withPortfolioHolidays(makeContext(GENERATED_TODAY), portfolio);
    const payments = portfolio.payments ?? [];
    it('card periods, inside the range asked for and outside it', () => {
        const scan = scanPortfolio(portfolio, ctx);
        for (const entry of portfolio.cards ?? []) {
            const account = effectiveCard(portfolio, entry);
            for (const period of [
                '2024-01',
                '2026-05',
                '2026-08',
                '2026-10',
                '2026-11',
                '2026-12',
                '2027-06',
            ]) {
                expect(scan.card(entry).period(period)).toEqual(cardPeriodItem(account, period, ctx, payments));
            }
        }
    });
    it('loan paid counts', () => {
        const scan = scanPortfolio(portfolio, ctx);
        for (const loan of portfolio.loans ?? []) {
            expect(scan.loan(loan).paid).toBe(loanPaidCount(loan, payments));
        }
    });
    it('obligation occurrences, inside the range, before it and after it', () => {
        const scan = scanPortfolio(portfolio, ctx);
        for (const month of ['2027-01', '2026-11', '2026-06', '2027-02', '2028-05', '2026-12']) {
            const last = `${addMonths(month, 1)}-15`;
            for (const o of portfolio.obligations ?? []) {
                if (!o.first_date)
                    continue;
                expect(scan.occurrences(o, last)).toEqual(obligationSchedule(o, last, ctx));
            }
        }
    });
    it('settling one target reads the same records as the whole list', () => {
        // Records that share an id across targets, and a reversal, have to be merged.
        const [a, b] = payments;
        const extra = [
            { ...a, target_id: b.target_id, paid_on: '2026-12-01' },
            { ...b, id: 'rev-1', kind: 'reversal', amount: null, reverses: b.id },
        ];
        const all = [...payments, ...extra];
        const book = ledger(all);
        expect(book.subset([b.target_id, a.target_id, b.target_id])).toEqual(all.filter((p) => p.id === a.id || p.id === b.id || p.id === 'rev-1'));
        const targets = [...new Set(all.map((p) => p.target_id)), 'no-such-target'];
        for (const t of targets) {
            const sharing = new Set(all.filter((p) => p.target_id === t).map((p) => p.id));
            expect(book.subset([t])).toEqual(all.filter((p) => sharing.has(p.id)));
            for (const due of [null, 0, 1500]) {
                const expected = settleTarget(all, { target_id: t, due });
                expect(book.settle(t, due)).toEqual(expected);
                expect(book.settle(t, due)).toEqual(expected);
            }
        }
        expect(() => book.settle(a.target_id, -1)).toThrow(MoneyError);
        expect(() => book.settle(a.target_id, -1)).toThrow(MoneyError);
    });
});
