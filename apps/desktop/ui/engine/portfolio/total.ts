// How much is owed in total, debt by debt.
import type { Portfolio } from '../model';
import { overdraftTotalPart } from '../overdraft';
import { totals, type Totals } from '../payments';
import { personalDebtTotalPart, type TotalPart } from '../personal';
import type { CalcContext } from '../rules';
import { cardTotalParts } from './cardParts';
import { loanTotalPart, obligationTotalPart } from './debtParts';
import { sumByRef } from './month';
import { scanPortfolio, type Scan } from './scan';

export interface TotalDebt {
  /** Totals of the counted parts, with the parts listed. */
  total: Totals;
  parts: TotalPart[];
  by_ref: Record<string, number | null>;
}

export function scanTotalParts(scan: Scan): TotalPart[] {
  const p = scan.portfolio;
  const parts: TotalPart[] = [];
  for (const entry of p.cards ?? []) parts.push(...cardTotalParts(scan, entry));
  for (const entry of p.overdrafts ?? []) parts.push(overdraftTotalPart(entry, scan.ctx));
  for (const loan of p.loans ?? []) parts.push(loanTotalPart(scan, loan));
  for (const o of p.obligations ?? []) {
    const part = obligationTotalPart(scan, o);
    if (part) parts.push(part);
  }
  for (const entry of p.personal_debts ?? []) {
    parts.push(personalDebtTotalPart(entry, p.fx_rates ?? [], scan.ctx));
  }
  return parts;
}

export function totalParts(portfolio: Portfolio, ctx: CalcContext): TotalPart[] {
  return scanTotalParts(scanPortfolio(portfolio, ctx));
}

export function scanTotalDebt(scan: Scan): TotalDebt {
  return scan.remember('total-debt', () => totalDebtOf(scanTotalParts(scan)));
}

function totalDebtOf(parts: TotalPart[]): TotalDebt {
  const counted = parts
    .filter((p) => p.counted)
    .map((p) => ({ amount: p.amount, status: p.status, ref: p.ref, verified_by: p.verified_by }));
  return { total: totals(counted, { withParts: true }), parts, by_ref: sumByRef(parts) };
}

export function totalDebt(portfolio: Portfolio, ctx: CalcContext): TotalDebt {
  return scanTotalDebt(scanPortfolio(portfolio, ctx));
}
