// The small forms of the detail drawer (rate, limit), the texts of its confirmations and the
// proportions of the bill chart.
import { decimalToMinor, isNegativeDecimal, isZeroDecimal, parseDecimal, readRateText, summaryText, } from '../core';
import { TRASH_DAYS, dependantsOf } from '../state/trash';
import { displayName } from '../state/records';
const withoutLira = (text) => text.replace(/₺|tl/gi, '').trim();
function readMoney(text) {
    const d = parseDecimal(withoutLira(text));
    if (!d || isNegativeDecimal(d))
        return { ok: false, bad: 'unreadable' };
    if (isZeroDecimal(d))
        return { ok: false, bad: 'zero' };
    try {
        return { ok: true, value: decimalToMinor(d, 2) };
    }
    catch {
        return { ok: false, bad: 'unreadable' };
    }
}
export function rateFormSubmit(input) {
    const bp = input.rate.trim() ? readRateText(input.rate) : null;
    if (bp === null)
        return { ok: false, error: 'Aylık oranı yaz, ör. 4,25' };
    if (!input.date)
        return { ok: false, error: 'Geçerlilik tarihini seç' };
    const rate = { ref: input.ref, rate_monthly_bp: bp, valid_from: input.date };
    if (input.installment !== null && input.installment.trim()) {
        const m = readMoney(input.installment);
        if (!m.ok)
            return {
                ok: false,
                error: m.bad === 'zero' ? 'Taksit tutarı sıfır olamaz' : 'Taksit tutarını sayı olarak yaz',
            };
        rate.installment_amount = m.value;
    }
    return { ok: true, rate };
}
export function limitFormSubmit(text) {
    const m = readMoney(text);
    if (m.ok)
        return m;
    return { ok: false, error: m.bad === 'zero' ? 'Limit sıfır olamaz' : 'Kart limitini yaz, ör. 150.000' };
}
export function archiveQuestion(name) {
    return `${name} arşivlensin mi? Listelerden ve toplamlardan kalkar, silinmez. Ayarlar › Arşiv'den istediğin zaman geri alabilirsin.`;
}
/** The delete question, naming what goes with the record. */
export function deleteQuestion(data, id) {
    const deps = dependantsOf(data.portfolio, id).map((d) => displayName(data, d));
    return (`${displayName(data, id)} silinsin mi?` +
        (deps.length ? ` Birlikte gidecek: ${deps.join(', ')}.` : '') +
        ` Çöp kutusuna taşınır; ${TRASH_DAYS} gün içinde Ayarlar › Çöp kutusu'ndan geri alabilirsin, sonra kalıcı silinir.`);
}
/** Bar heights as fractions of the largest amount of both years (at least 1 kuruş). */
export function billColumns(stats) {
    const scale = Math.max(1, ...stats.aylar.flatMap((m) => [m.tutar ?? 0, m.gecenYil ?? 0]));
    return stats.aylar.map((m) => ({
        ay: m.ay,
        height: m.tutar === null ? 0.03 : Math.max(0.04, m.tutar / scale),
        empty: m.tutar === null,
        estimated: m.tahmini,
        lastYear: m.gecenYil === null ? null : m.gecenYil / scale,
        amount: m.tutar === null ? null : summaryText(m.tutar, m.tahmini ? 'estimated' : 'exact'),
        lastYearText: m.gecenYil === null ? null : summaryText(m.gecenYil),
        planned: m.planli,
    }));
}
/** The rise line of a bill, or null. */
export function billRiseText(stats) {
    if (!stats.artis || !stats.son)
        return null;
    const pct = Math.round(stats.artis.oran * 100);
    return `Son ödeme önceki ayların ortalamasının %${pct} üstünde (${summaryText(stats.artis.ort)} → ${summaryText(stats.son.tutar)}). Tarife değişmediyse kaçak ya da sayaç hatası olabilir.`;
}
