// The Today computation on a large generated portfolio. Run: npx tsx bench/portfolio.ts
import { makeContext } from '../engine/rules';
import { costRanking, monthsProjection, todayAgenda, totalDebt } from '../engine/portfolio';
import { GENERATED_TODAY, generatePortfolio } from './generate';

const data = generatePortfolio();
const { portfolio } = data;
const ctx = makeContext(GENERATED_TODAY);

function time(label: string, runs: number, fn: () => void): void {
  fn();
  const start = performance.now();
  for (let i = 0; i < runs; i++) fn();
  console.log(`${label}: ${((performance.now() - start) / runs).toFixed(2)} ms`);
}

console.log(
  `portfolio: ${portfolio.cards?.length} cards, ${portfolio.loans?.length} loans, ` +
    `${portfolio.obligations?.length} obligations, ${portfolio.personal_debts?.length} personal debts, ` +
    `${portfolio.overdrafts?.length} overdraft accounts, ${portfolio.payments?.length} payments`,
);
time('todayAgenda', 10, () => todayAgenda(portfolio, ctx));
time('totalDebt', 10, () => totalDebt(portfolio, ctx));
time('monthsProjection, 12 months', 5, () => monthsProjection(portfolio, ctx));
time('costRanking', 10, () => costRanking(portfolio, ctx));
