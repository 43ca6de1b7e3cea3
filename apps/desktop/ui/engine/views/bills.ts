// What recurring bills cost month by month, and which of them rose sharply.
import { addMonths, divRound, monthOf } from '../core';
import { monthHorizon, obligationSchedule } from '../loans';
import type { AppData } from '../model';
import { billPaidInMonth } from '../portfolio';
import type { CalcContext } from '../rules';
import { visiblePortfolio } from '../state';
import { makeLookup } from './lookup';
import { FREQUENCY_NAMES } from './texts';

const HISTORY_MONTHS = 24;
const RISE = 0.4;
const YEAR_RISE = 1.4;

export interface BillMonth {
  ay: string;
  planli: boolean;
  tutar: number | null;
  tahmini: boolean;
  gecenYil: number | null;
}

export interface BillStats {
  ref: string;
  ad: string;
  siklik: string;
  aylar: BillMonth[];
  son: { ay: string; tutar: number } | null;
  ort3: number | null;
  ort6: number | null;
  buYil: number;
  son12: number;
  artis: { oran: number; ort: number } | null;
  veri: number;
}

const average = (xs: readonly number[]): number | null =>
  xs.length === 0
    ? null
    : Number(divRound(BigInt(xs.reduce((s, x) => s + x, 0)), BigInt(xs.length)));

export function billStats(data: AppData, calc: CalcContext, id: string): BillStats | null {
  const look = makeLookup(data, calc);
  const { ctx } = look;
  const bill = look.obligations.get(id);
  if (!bill || bill.kind !== 'recurring') return null;
  const thisMonth = monthOf(ctx.today);
  const months = Array.from({ length: HISTORY_MONTHS }, (_, i) =>
    addMonths(thisMonth, i - HISTORY_MONTHS + 1),
  );
  const history = months.map((ay) => {
    const planned = obligationSchedule(bill, monthHorizon(ay), ctx, ctx.custom_holidays, ay).some(
      (o) => o.key !== null && o.month === ay,
    );
    const paid = planned ? billPaidInMonth(look.portfolio, ctx, bill, ay) : null;
    return { ay, planli: planned, tutar: paid?.amount ?? null, tahmini: paid?.estimated ?? false };
  });
  const amountOf = new Map(history.map((h) => [h.ay, h.tutar]));
  const aylar: BillMonth[] = history
    .slice(-12)
    .map((h) => ({ ...h, gecenYil: amountOf.get(addMonths(h.ay, -12)) ?? null }));
  const withAmount = history.filter((h): h is typeof h & { tutar: number } => h.tutar !== null);
  const amounts = withAmount.map((h) => h.tutar);
  const last = withAmount.at(-1) ?? null;

  let artis: BillStats['artis'] = null;
  if (last && amounts.length >= 4) {
    const w = average(amounts.slice(-7, -1)) as number;
    if (w > 0) {
      const rise = last.tutar / w - 1;
      const yearBefore = amountOf.get(addMonths(last.ay, -12)) ?? null;
      const seasonal = yearBefore !== null && last.tutar <= YEAR_RISE * yearBefore;
      if (rise >= RISE && !seasonal) artis = { oran: rise, ort: w };
    }
  }
  const year = thisMonth.slice(0, 4);
  return {
    ref: id,
    ad: look.name(id),
    siklik: FREQUENCY_NAMES[bill.frequency ?? 'monthly'] ?? '',
    aylar,
    son: last ? { ay: last.ay, tutar: last.tutar } : null,
    ort3: average(amounts.slice(-3)),
    ort6: average(amounts.slice(-6)),
    buYil: withAmount.filter((h) => h.ay.startsWith(year)).reduce((s, h) => s + h.tutar, 0),
    son12: aylar.reduce((s, h) => s + (h.tutar ?? 0), 0),
    artis,
    veri: withAmount.length,
  };
}

export interface BillsSummary {
  son12: number;
  buYil: number;
  faturalar: {
    ref: string;
    ad: string;
    son12: number;
    ort3: number | null;
    artis: BillStats['artis'];
  }[];
  artanlar: { ref: string; ad: string; oran: number }[];
}

export function billsSummary(data: AppData, ctx: CalcContext): BillsSummary {
  const visible: AppData = { ...data, portfolio: visiblePortfolio(data) };
  const stats = (visible.portfolio.obligations ?? [])
    .filter((o) => o.kind === 'recurring')
    .map((o) => billStats(visible, ctx, o.id))
    .filter((s): s is BillStats => s !== null);
  return {
    son12: stats.reduce((s, b) => s + b.son12, 0),
    buYil: stats.reduce((s, b) => s + b.buYil, 0),
    faturalar: stats
      .map((b) => ({ ref: b.ref, ad: b.ad, son12: b.son12, ort3: b.ort3, artis: b.artis }))
      .sort((a, b) => b.son12 - a.son12),
    artanlar: stats
      .filter((b) => b.artis)
      .map((b) => ({ ref: b.ref, ad: b.ad, oran: b.artis!.oran }))
      .sort((a, b) => b.oran - a.oran),
  };
}
