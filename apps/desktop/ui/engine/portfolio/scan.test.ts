import { describe, expect, it } from 'vitest';
import { generatePortfolio, GENERATED_TODAY } from '../../bench/generate';
import { cardPeriodItem, effectiveCard } from '../cards';
import { loanPaidCount } from '../loans';
import { makeContext, withPortfolioHolidays } from '../rules';
import { paidCount, scanPortfolio } from './scan';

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
    const scan = scanPortfolio(portfolio, ctx, { from: '2026-11', to: '2026-12' });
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
        expect(scan.card(entry).period(period)).toEqual(
          cardPeriodItem(account, period, ctx, payments),
        );
      }
    }
  });

  it('loan paid counts', () => {
    const scan = scanPortfolio(portfolio, ctx);
    for (const loan of portfolio.loans ?? []) {
      expect(paidCount(loan, scan.ledger)).toBe(loanPaidCount(loan, payments));
      expect(scan.loan(loan).paid).toBe(loanPaidCount(loan, payments));
    }
  });
});
