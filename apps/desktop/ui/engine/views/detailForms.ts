// The small forms of the detail drawer (rate, limit), the texts of its confirmations and the
// proportions of the bill chart.
import {
  decimalToMinor,
  isNegativeDecimal,
  isZeroDecimal,
  parseDecimal,
  readRateText,
  summaryText,
} from '../core';
import type { AppData, FxRate, FxUnit } from '../model';
import { TRASH_DAYS, dependantsOf } from '../state/trash';
import { displayName } from '../state/records';
import type { NewRate } from '../state/cards';
import type { BillStats } from './bills';

const withoutLira = (text: string) => text.replace(/₺|tl/gi, '').trim();

type Money = { ok: true; value: number } | { ok: false; bad: 'unreadable' | 'zero' };

function readMoney(text: string): Money {
  const d = parseDecimal(withoutLira(text));
  if (!d || isNegativeDecimal(d)) return { ok: false, bad: 'unreadable' };
  if (isZeroDecimal(d)) return { ok: false, bad: 'zero' };
  try {
    return { ok: true, value: decimalToMinor(d, 2) };
  } catch {
    return { ok: false, bad: 'unreadable' };
  }
}

export function rateFormSubmit(input: {
  ref: string;
  rate: string;
  date: string;
  installment: string | null;
}): { ok: true; rate: NewRate } | { ok: false; error: string } {
  const bp = input.rate.trim() ? readRateText(input.rate) : null;
  if (bp === null) return { ok: false, error: 'Aylık oranı yaz, ör. 4,25' };
  if (!input.date) return { ok: false, error: 'Geçerlilik tarihini seç' };
  const rate: NewRate = { ref: input.ref, rate_monthly_bp: bp, valid_from: input.date };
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

/** The drawer's rate entry of a foreign-currency or gold debt: "Kuru güncelle" / "Gram fiyatını güncelle". */
export function fxFormTitle(unit: FxUnit): string {
  return unit === 'XAU_G' ? 'Gram fiyatını güncelle' : 'Kuru güncelle';
}

export function fxFormSubmit(input: {
  unit: FxUnit;
  rate: string;
  date: string;
  today: string;
}): { ok: true; rate: FxRate } | { ok: false; error: string } {
  const gold = input.unit === 'XAU_G';
  const m = readMoney(input.rate);
  if (!m.ok) {
    if (m.bad === 'zero') return { ok: false, error: gold ? 'Gram fiyatı sıfır olamaz' : 'Kur sıfır olamaz' };
    return {
      ok: false,
      error: gold ? '1 gram altının TL fiyatını yaz, ör. 3.215,40' : `1 ${input.unit} için TL kurunu yaz, ör. 41,50`,
    };
  }
  if (!input.date) return { ok: false, error: 'Tarihi seç' };
  if (input.date > input.today) return { ok: false, error: 'Tarih bugünden sonra olamaz' };
  return { ok: true, rate: { unit: input.unit, rate_try: m.value, as_of: input.date, source: 'user' } };
}

export function limitFormSubmit(text: string): { ok: true; value: number } | { ok: false; error: string } {
  const m = readMoney(text);
  if (m.ok) return m;
  return { ok: false, error: m.bad === 'zero' ? 'Limit sıfır olamaz' : 'Kart limitini yaz, ör. 150.000' };
}

export function archiveQuestion(name: string): string {
  return `${name} arşivlensin mi? Listelerden ve toplamlardan kalkar, silinmez. Ayarlar › Arşiv'den istediğin zaman geri alabilirsin.`;
}

/** The delete question, naming what goes with the record. */
export function deleteQuestion(data: AppData, id: string): string {
  const deps = dependantsOf(data.portfolio, id).map((d) => displayName(data, d));
  return (
    `${displayName(data, id)} silinsin mi?` +
    (deps.length ? ` Birlikte gidecek: ${deps.join(', ')}.` : '') +
    ` Çöp kutusuna taşınır; ${TRASH_DAYS} gün içinde Ayarlar › Çöp kutusundan geri alabilirsin, sonra kalıcı silinir.`
  );
}

export interface BillColumn {
  ay: string;
  height: number;
  empty: boolean;
  estimated: boolean;
  lastYear: number | null;
  amount: string | null;
  lastYearText: string | null;
  planned: boolean;
}

/** Bar heights as fractions of the largest amount of both years (at least 1 kuruş). */
export function billColumns(stats: BillStats): BillColumn[] {
  const scale = Math.max(
    1,
    ...stats.aylar.flatMap((m) => [m.tutar ?? 0, m.gecenYil ?? 0]),
  );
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
export function billRiseText(stats: BillStats): string | null {
  if (!stats.artis || !stats.son) return null;
  const pct = Math.round(stats.artis.oran * 100);
  return `Son ödeme önceki ayların ortalamasının %${pct} üstünde (${summaryText(stats.artis.ort)} → ${summaryText(stats.son.tutar)}). Tarife değişmediyse kaçak ya da sayaç hatası olabilir.`;
}
