// Months that cost clearly more than a usual month: at or above the median of the months with
// anything to pay, times the threshold.
import { checkAmount, divRound, toSafeNumber } from '../core';
import { TotalsError } from '../payments';
export function heavyMonths(input, rules) {
    const t = input.threshold_x100 ?? rules.heavy_month_threshold_x100;
    if (!Number.isSafeInteger(t) || t <= 0) {
        throw new TotalsError('invalid_threshold', `eşik pozitif tam sayı olmalı: ${String(t)}`);
    }
    const { minimums, months } = input;
    if (months && months.length !== minimums.length) {
        throw new TotalsError('labels_mismatch', 'ay etiketi sayısı minimum sayısıyla aynı olmalı');
    }
    minimums.forEach((m, i) => checkAmount(m, `minimums[${i}]`));
    const positive = minimums
        .filter((m) => m > 0)
        .map(BigInt)
        .sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
    if (positive.length === 0) {
        return {
            positive_median: null,
            threshold: null,
            threshold_x100: t,
            heavy_indices: [],
            heavy_months: months ? [] : null,
        };
    }
    const mid = positive.length >> 1;
    // Twice the median keeps an even count's median whole.
    const m2 = positive.length % 2 === 1 ? 2n * positive[mid] : positive[mid - 1] + positive[mid];
    const bar = m2 * BigInt(t);
    const heavy = [];
    minimums.forEach((m, i) => {
        if (m > 0 && BigInt(m) * 200n >= bar)
            heavy.push(i);
    });
    return {
        positive_median: toSafeNumber(divRound(m2, 2n)),
        threshold: toSafeNumber(divRound(bar, 200n)),
        threshold_x100: t,
        heavy_indices: heavy,
        heavy_months: months ? heavy.map((i) => months[i]) : null,
    };
}
