// The analysis figures: how the debt is spread, the coming months and the interest ranking.
import { amountText, percentText } from '../core';
import { costRanking } from '../portfolio';
import { partTotals } from './texts';
const SLICES = [
    { id: 'card', title: 'Kartlar', color: 'var(--grad-card-blue)', kinds: ['card'] },
    { id: 'overdraft', title: 'Hesaplar', color: 'var(--grad-hero)', kinds: ['overdraft'] },
    { id: 'loan', title: 'Krediler', color: 'var(--grad-card-green)', kinds: ['loan'] },
    {
        id: 'installment',
        title: 'Taksitler',
        color: 'var(--grad-card-purple)',
        kinds: ['installment'],
    },
    {
        id: 'cheque',
        title: 'Çek / Senet',
        color: 'var(--grad-card-orange)',
        kinds: ['cheque', 'note'],
    },
    { id: 'personal', title: 'Kişiye borç', color: 'var(--grad-add)', kinds: ['personal_debt'] },
];
const REASON_TEXTS = {
    rate_missing: 'oran eksik',
    fx_rate_missing: 'kur eksik',
    amount_missing: 'tutar eksik',
};
export function analysis(a) {
    const { look, debt, projection } = a;
    const counted = debt.parts.filter((p) => p.counted);
    const whole = Math.max(1, debt.total.total);
    const dagilim = [];
    for (const s of SLICES) {
        const t = partTotals(counted.filter((p) => s.kinds.includes(p.kind)));
        if (t.total <= 0)
            continue;
        dagilim.push({
            id: s.id,
            title: s.title,
            amount: amountText(t.total, t.estimated_part > 0 ? 'estimated' : 'exact'),
            share: t.total / whole,
            color: s.color,
        });
    }
    const heavy = new Set(projection.heavy.heavy_indices);
    const ranking = costRanking(look.portfolio, look.ctx);
    // The effective rate may carry a fraction of a basis point; it is shown to hundredths of a percent.
    const rateOf = (bp) => (bp == null ? '' : `aylık ${percentText(Math.round(bp))}`);
    return {
        dagilim,
        dagilimEksik: debt.total.unknown_count,
        aylar: projection.months.map((m, i) => ({
            month: m.month,
            value: m.gross.total,
            amount: amountText(m.gross.total, m.gross.status === 'EXACT' ? 'exact' : 'estimated'),
            heavy: heavy.has(i),
        })),
        normalAy: projection.heavy.positive_median == null
            ? null
            : amountText(projection.heavy.positive_median, 'estimated'),
        siralama: ranking.ranking.map((e) => ({
            ref: e.ref,
            name: look.name(e.ref),
            rate: rateOf(e.effective_rate_bp),
            cost: amountText(e.cost, 'estimated'),
            value: e.cost,
        })),
        disarida: ranking.excluded
            .filter((e) => e.reason != null && e.reason in REASON_TEXTS)
            .map((e) => ({
            ref: e.ref,
            name: look.name(e.ref),
            reason: REASON_TEXTS[e.reason],
        })),
    };
}
