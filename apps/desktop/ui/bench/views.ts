// The screen models on the large generated portfolio. Run: npx tsx bench/views.ts
import { makeContext } from '../engine/rules';
import { monthsProjection } from '../engine/portfolio';
import {
  calendarMonth,
  overviewModel,
  paymentList,
  periodSummary,
  searchIndex,
  upcomingDays,
  statementCuts,
} from '../engine/views';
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
const projection = monthsProjection(portfolio, ctx);
time('overviewModel', 5, () => overviewModel(data, ctx));
time('calendarMonth', 5, () => calendarMonth(data, ctx, '2026-11', projection));
time('paymentList, 185 days', 3, () => paymentList(data, ctx));
time('searchIndex', 3, () => searchIndex(data, ctx));
time('Today screen (overview, week summary, 6 upcoming days, statement days)', 3, () => {
  overviewModel(data, ctx);
  periodSummary(data, ctx, 'hafta');
  upcomingDays(data, ctx, 6);
  statementCuts(data, ctx.today, '2026-12-31');
});
