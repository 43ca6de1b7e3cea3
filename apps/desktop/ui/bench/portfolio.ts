// The Today computation on a large generated portfolio. Run: npx tsx bench/portfolio.ts
import { makeContext } from '../engine/rules';
import { costRanking, monthsProjection, todayAgenda, totalDebt } from '../engine/portfolio';
import { GENERATED_TODAY, generatePortfolio } from './generate';

const data = generatePortfolio();
const { portfolio } = data;
const ctx = makeContext(GENERATED_TODAY);

// Wall time and this process's processor time: on a busy machine the second is the steadier one.
function time(label: string, runs: number, fn: () => void): void {
  fn();
  const cpu = process.cpuUsage();
  const start = performance.now();
  for (let i = 0; i < runs; i++) fn();
  const wall = (performance.now() - start) / runs;
  const used = process.cpuUsage(cpu);
  const cpuMs = (used.user + used.system) / 1000 / runs;
  console.log(`${label}: ${wall.toFixed(2)} ms (processor ${cpuMs.toFixed(2)} ms)`);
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
