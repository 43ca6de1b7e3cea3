// What recurring bills cost month by month, and which of them rose sharply.
import { addMonths, divRound, monthOf } from '../core';
import { monthHorizon, obligationSchedule } from '../loans';
import { billPaidInMonth } from '../portfolio';
import { visiblePortfolio } from '../state';
import { makeLookup } from './lookup';
import { FREQUENCY_NAMES } from './texts';
const HISTORY_MONTHS = 24;
const RISE = 0.4;
const YEAR_RISE = 1.4;
const average = (xs) => xs.length === 0
    ? null
    : Number(divRound(BigInt(xs.reduce((s, x) => s + x, 0)), BigInt(xs.length)));
export function billStats(data, calc, id) {
    const look = makeLookup(data, calc);
    const { ctx } = look;
    const bill = look.obligations.get(id);
    if (!bill || bill.kind !== 'recurring')
        return null;
    const thisMonth = monthOf(ctx.today);
    const months = Array.from({ length: HISTORY_MONTHS }, (_, i) => addMonths(thisMonth, i - HISTORY_MONTHS + 1));
    const history = months.map((ay) => {
        const planned = obligationSchedule(bill, monthHorizon(ay), ctx, ctx.custom_holidays, ay).some((o) => o.key !== null && o.month === ay);
        const paid = planned ? billPaidInMonth(look.portfolio, ctx, bill, ay) : null;
        return { ay, planli: planned, tutar: paid?.amount ?? null, tahmini: paid?.estimated ?? false };
    });
    const amountOf = new Map(history.map((h) => [h.ay, h.tutar]));
    const aylar = history
        .slice(-12)
        .map((h) => ({ ...h, gecenYil: amountOf.get(addMonths(h.ay, -12)) ?? null }));
    const withAmount = history.filter((h) => h.tutar !== null);
    const amounts = withAmount.map((h) => h.tutar);
    const last = withAmount.at(-1) ?? null;
    let artis = null;
    if (last && amounts.length >= 4) {
        const w = average(amounts.slice(-7, -1));
        if (w > 0) {
            const rise = last.tutar / w - 1;
            const yearBefore = amountOf.get(addMonths(last.ay, -12)) ?? null;
            const seasonal = yearBefore !== null && last.tutar <= YEAR_RISE * yearBefore;
            if (rise >= RISE && !seasonal)
                artis = { oran: rise, ort: w };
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
export function billsSummary(data, ctx) {
    const visible = { ...data, portfolio: visiblePortfolio(data) };
    const stats = (visible.portfolio.obligations ?? [])
        .filter((o) => o.kind === 'recurring')
        .map((o) => billStats(visible, ctx, o.id))
        .filter((s) => s !== null);
    return {
        son12: stats.reduce((s, b) => s + b.son12, 0),
        buYil: stats.reduce((s, b) => s + b.buYil, 0),
        faturalar: stats
            .map((b) => ({ ref: b.ref, ad: b.ad, son12: b.son12, ort3: b.ort3, artis: b.artis }))
            .sort((a, b) => b.son12 - a.son12),
        artanlar: stats
            .filter((b) => b.artis)
            .map((b) => ({ ref: b.ref, ad: b.ad, oran: b.artis.oran }))
            .sort((a, b) => b.oran - a.oran),
    };
}
