// How much is owed in total, debt by debt.
import type { Portfolio } from '../model';
import { overdraftTotalPart } from '../overdraft';
import { totals, type Totals, type TotalPart } from '../payments';
import { personalDebtTotalPart } from '../personal';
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
  return scan.remember('total-parts', () => {
    // Each debt's parts are kept while they are the same: then so is the whole list.
    const pieces = partsByDebt(scan);
    return scan.keep(scan.ctx, 'total-parts', pieces, () => pieces.flat());
  });
}

function partsByDebt(scan: Scan): (readonly TotalPart[])[] {
  const p = scan.portfolio;
  const { ctx } = scan;
  const pieces: (readonly TotalPart[])[] = [];
  for (const entry of p.cards ?? []) pieces.push(cardTotalParts(scan, entry));
  for (const entry of p.overdrafts ?? [])
    pieces.push(scan.keep(entry, 'total', [], () => [overdraftTotalPart(entry, ctx)]));
  for (const loan of p.loans ?? []) pieces.push(loanTotalPart(scan, loan));
  for (const o of p.obligations ?? []) pieces.push(obligationTotalPart(scan, o));
  const rates = p.fx_rates ?? [];
  for (const entry of p.personal_debts ?? []) {
    pieces.push(
      scan.keep(entry, 'total', [rates], () => [personalDebtTotalPart(entry, rates, ctx)]),
    );
  }
  return pieces;
}

export function totalParts(portfolio: Portfolio, ctx: CalcContext): TotalPart[] {
  return [...scanTotalParts(scanPortfolio(portfolio, ctx))];
}

export function scanTotalDebt(scan: Scan): TotalDebt {
  return scan.remember('total-debt', () => {
    const parts = scanTotalParts(scan);
    return scan.keep(scan.ctx, 'total-debt', [parts], () => totalDebtOf(parts));
  });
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
