// Shared timing for the bench scripts: wall time and this process's processor time, because on a
// busy machine the second is the steadier one.
import type { Portfolio } from '../engine/model';

export function time(label: string, runs: number, fn: () => void): void {
  fn();
  const cpu = process.cpuUsage();
  const start = performance.now();
  for (let i = 0; i < runs; i++) fn();
  const wall = (performance.now() - start) / runs;
  const used = process.cpuUsage(cpu);
  const cpuMs = (used.user + used.system) / 1000 / runs;
  console.log(`${label}: ${wall.toFixed(2)} ms (processor ${cpuMs.toFixed(2)} ms)`);
}

export function describePortfolio(portfolio: Portfolio): void {
  console.log(
    `portfolio: ${portfolio.cards?.length} cards, ${portfolio.loans?.length} loans, ` +
      `${portfolio.obligations?.length} obligations, ${portfolio.personal_debts?.length} personal debts, ` +
      `${portfolio.overdrafts?.length} overdraft accounts, ${portfolio.payments?.length} payments`,
  );
}
