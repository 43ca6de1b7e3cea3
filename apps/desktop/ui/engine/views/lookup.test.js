import { describe, expect, it } from 'vitest';
import { generatePortfolio } from '../../bench/generate';
import { addMonths } from '../core';
import { cardPeriodItem, limitTotals } from '../cards';
import { isItemPaid } from '../payments';
import { ctx } from '../../test-support/views.fixture';
import { makeLookup } from './lookup';
import { cardUsages } from './answers';
// The screen models read payments through indexes; they must answer as the whole list does.
describe('payment indexes', () => {
    const data = generatePortfolio({
        cards: 8,
        loans: 4,
        obligations: 12,
        personalDebts: 4,
        overdrafts: 2,
        statements: 14,
    });
    const look = makeLookup(data, ctx);
    const payments = data.portfolio.payments ?? [];
    const months = Array.from({ length: 7 }, (_, i) => addMonths('2026-11', i - 3));
    it('settles every part as the whole payment list does', () => {
        let checked = 0;
        for (const m of months) {
            for (const part of look.monthView(m).parts) {
                expect(look.isPaid(part)).toBe(isItemPaid(part, payments));
                checked++;
            }
        }
        expect(checked).toBeGreaterThan(50);
    });
    it('gives the same card periods and limit totals', () => {
        const accounts = (data.portfolio.cards ?? []).map((c) => look.effective(c.account.source_id));
        for (const account of accounts) {
            const id = account.source_id;
            for (const m of months) {
                expect(look.period(id, m)).toEqual(cardPeriodItem(account, m, look.ctx, payments));
            }
        }
        expect(cardUsages(look).totals).toEqual(limitTotals(accounts, look.ctx, payments));
    });
});
