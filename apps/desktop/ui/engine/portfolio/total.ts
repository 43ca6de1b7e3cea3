// How much is owed in total, debt by debt.
import type { Portfolio } from '../model';
import { overdraftTotalPart } from '../overdraft';
import { totals, type Totals, type TotalPart } from '../payments';
import { personalDebtTotalPart } from '../personal';
import type { CalcContext } from '../rules';
import { cardTotalParts } from './cardParts';
import { loanTotalPart, obligationTotalPart } from './debtParts';
import { sumByRef } from './month';
import { perDebt, scanPortfolio, type Scan } from './scan';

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
  const { ctx } = scan;
  const rates = scan.portfolio.fx_rates ?? [];
  return perDebt<readonly TotalPart[]>(scan, 'total-parts', true, {
    card: (entry) => cardTotalParts(scan, entry),
    overdraft: (entry) => scan.keep(entry, 'total', [], () => [overdraftTotalPart(entry, ctx)]),
    loan: (loan) => loanTotalPart(scan, loan),
    obligation: (o) => obligationTotalPart(scan, o),
    personalDebt: (entry) =>
      scan.keep(entry, 'total', [rates], () => [personalDebtTotalPart(entry, rates, ctx)]),
  });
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
