// Which debt costs the most interest this month, so that extra money goes there first.
import { monthOf, mulDivRound, type AmountStatus } from '../core';
import { isSupplementary } from '../cards';
import { effectiveMonthlyRate, monthInterest, type EffectiveRate, type Fraction } from '../loans';
import type { Portfolio, RateRow } from '../model';
import { balanceAt, overdraftMonthItem } from '../overdraft';
import { personalDebtCost } from '../personal';
import { RATE_ROWS, rowInForce, type CalcContext } from '../rules';
import { scanPortfolio, type Scan } from './scan';

export type CostKind = 'card' | 'overdraft' | 'loan' | 'personal_debt';
export type CostReason = 'rate_missing' | 'amount_missing' | 'fx_rate_missing' | 'no_balance';

export interface CostEntry {
  ref: string;
  kind: CostKind;
  cost: number | null;
  effective_rate: Fraction | null;
  effective_rate_bp: number | null;
  status: AmountStatus;
  tax_unverified: boolean;
  reason: CostReason | null;
  in_ranking: boolean;
}

export interface CostRanking {
  ranking: CostEntry[];
  excluded: CostEntry[];
  status: 'exact' | 'estimated';
}

/** The rate row in force on the date: the latest dated row not after it (the later of equal ones), else the last undated row. */
export function rateInForce(rows: readonly RateRow[], date: string): RateRow | null {
  return rowInForce(rows, date, RATE_ROWS);
}

interface Draft {
  ref: string;
  kind: CostKind;
  cost: number | null;
  rate: EffectiveRate | null;
  status: AmountStatus;
  tax_verified: boolean;
  reason: CostReason | null;
}

const rateMissing = (ref: string, kind: CostKind): Draft => ({
  ref,
  kind,
  cost: null,
  rate: null,
  status: 'unknown',
  tax_verified: true,
  reason: 'rate_missing',
});

function priced(
  ref: string,
  kind: CostKind,
  rate: EffectiveRate,
  cost: number | null,
  status: AmountStatus = 'estimated',
): Draft {
  return {
    ref,
    kind,
    cost,
    rate,
    status: cost === null ? 'unknown' : status,
    tax_verified: rate.tax_verified,
    reason: cost === null ? 'amount_missing' : null,
  };
}

function finish(d: Draft): CostEntry {
  const reason = d.reason ?? (d.cost === 0 ? 'no_balance' : null);
  const rate = d.rate?.rate ?? null;
  return {
    ref: d.ref,
    kind: d.kind,
    cost: d.cost,
    effective_rate: rate,
    effective_rate_bp: rate === null ? null : Number(rate.num * 10000n) / Number(rate.den),
    status: d.status,
    tax_unverified: !d.tax_verified,
    reason,
    in_ranking: reason === null && d.cost !== null && d.cost > 0,
  };
}

/** Higher rate first (compared exactly), then higher cost, then ref and kind. */
function compareEntries(a: CostEntry, b: CostEntry): number {
  const ra = a.effective_rate as Fraction;
  const rb = b.effective_rate as Fraction;
  const left = rb.num * ra.den;
  const right = ra.num * rb.den;
  if (left !== right) return left < right ? -1 : 1;
  if (a.cost !== b.cost) return (b.cost as number) - (a.cost as number);
  if (a.ref !== b.ref) return a.ref < b.ref ? -1 : 1;
  return a.kind < b.kind ? -1 : a.kind > b.kind ? 1 : 0;
}

export function costRanking(portfolio: Portfolio, calc: CalcContext): CostRanking {
  const scan = scanPortfolio(portfolio, calc);
  return scan.remember('cost-ranking', () => {
    // What the ranking reads of each debt; while all of it stays, so does the ranking.
    const inputs: unknown[] = [portfolio.overdrafts, portfolio.fx_rates];
    for (const entry of portfolio.cards ?? []) {
      if (isSupplementary(entry.account)) continue;
      const card = scan.card(entry);
      inputs.push(entry, card.account, card.debt);
    }
    for (const loan of portfolio.loans ?? []) inputs.push(scan.loan(loan).view);
    for (const debt of portfolio.personal_debts ?? []) inputs.push(debt);
    return scan.keep(scan.ctx, 'cost-ranking', inputs, () => rank(scan));
  });
}

function rank(scan: Scan): CostRanking {
  const { ctx, portfolio } = scan;
  const today = ctx.today;
  const drafts: Draft[] = [];

  for (const entry of portfolio.cards ?? []) {
    if (isSupplementary(entry.account)) continue;
    const { account, debt } = scan.card(entry);
    const row = rateInForce(entry.rates ?? [], today);
    if (!row) {
      drafts.push(rateMissing(account.source_id, 'card'));
      continue;
    }
    const rate = effectiveMonthlyRate(
      row.rate_monthly_bp,
      account.tax_profile ?? 'individual',
      today,
      ctx.rules,
      'card',
    );
    const amount = debt.statement_remaining;
    const cost = amount === null ? null : mulDivRound(amount, rate.rate.num, rate.rate.den);
    drafts.push(priced(account.source_id, 'card', rate, cost));
  }

  for (const entry of portfolio.overdrafts ?? []) {
    const { account } = entry;
    const row = rateInForce(account.rates ?? [], today);
    if (!row) {
      drafts.push(rateMissing(account.source_id, 'overdraft'));
      continue;
    }
    const rate = effectiveMonthlyRate(
      row.rate_monthly_bp,
      account.tax_profile,
      today,
      ctx.rules,
      'overdraft',
    );
    const item = overdraftMonthItem(entry, monthOf(today), ctx);
    if (item.detail) {
      const draft = priced(account.source_id, 'overdraft', rate, item.amount, item.status);
      drafts.push({ ...draft, tax_verified: item.detail.tax_verified });
    } else {
      const cost = mulDivRound(balanceAt(account, today).amount, rate.rate.num, rate.rate.den);
      drafts.push(priced(account.source_id, 'overdraft', rate, cost));
    }
  }

  for (const loan of portfolio.loans ?? []) {
    const { paid, view } = scan.loan(loan);
    let segment = null;
    for (const s of view.segments) if (s.from_number <= paid + 1) segment = s;
    if (!segment?.effective) {
      drafts.push(rateMissing(loan.id, 'loan'));
      continue;
    }
    const remaining = view.remaining_principal.amount;
    const cost = remaining === null ? null : monthInterest(remaining, segment.effective.rate);
    drafts.push(priced(loan.id, 'loan', segment.effective, cost));
  }

  for (const entry of portfolio.personal_debts ?? []) {
    const { debt } = entry;
    const c = personalDebtCost(debt, entry.payments ?? [], portfolio.fx_rates ?? [], ctx);
    if (!c) continue;
    drafts.push({
      ref: debt.id,
      kind: 'personal_debt',
      cost: c.cost,
      rate: {
        rate: { num: BigInt(c.effective_rate_bp), den: 10000n },
        bp: c.effective_rate_bp,
        tax_verified: true,
      },
      status: c.status,
      tax_verified: true,
      reason: c.reason === 'rate_missing' ? 'fx_rate_missing' : null,
    });
  }

  const entries = drafts.map(finish);
  const ranking = entries.filter((e) => e.in_ranking).sort(compareEntries);
  return {
    ranking,
    excluded: entries.filter((e) => !e.in_ranking),
    status: ranking.some((e) => e.status !== 'exact') ? 'estimated' : 'exact',
  };
}
