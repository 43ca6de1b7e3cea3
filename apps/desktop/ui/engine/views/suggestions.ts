// "Senin için": the portfolio's state as a short ordered list of warnings, questions, tips and
// congratulations, each with the one action that settles it.
import {
  addDays,
  addMonths,
  amountText,
  compactSumText,
  MONTH_NAMES,
  monthOf,
  parseDate,
} from '../core';
import { bankById, bankChip } from '../catalog';
import { isSupplementary, sortedStatements } from '../cards';
import type { AppData } from '../model';
import { costRanking } from '../portfolio';
import type { CalcContext } from '../rules';
import { activeOwners } from '../state';
import { answers } from './answers';
import { billStats, billsSummary } from './bills';
import { calendarRange } from './calendar';
import { dayWeekdayText } from './calendarView';
import { advisorModel } from './cutDays';
import { overviewFrom } from './overview';
import { calendarRows, type CalendarRow } from './rows';
import { todayModel } from './today';

export type OneriTur = 'dikkat' | 'soru' | 'ipucu' | 'basari';

export type OneriHedef =
  | { tur: 'ayrinti'; ref: string }
  | { tur: 'odendi'; item_ref: string }
  | { tur: 'ekstre'; ref: string }
  | { tur: 'duzenle'; kind: string; ref: string }
  | { tur: 'takvim'; gun: string }
  | { tur: 'hesapla' }
  | { tur: 'genel' };

export interface OneriEylem {
  ad: string;
  hedef: OneriHedef;
}

export interface Oneri {
  key: string;
  tur: OneriTur;
  baslik: string;
  metin: string;
  eylem: OneriEylem;
  ikinci?: OneriEylem;
  ref?: string;
  kim?: string;
}

const ORDER: OneriTur[] = ['dikkat', 'soru', 'ipucu', 'basari'];

/** "5 Aralık" */
const dayText = (date: string): string => {
  const { month, day } = parseDate(date);
  return `${day} ${MONTH_NAMES[month - 1]}`;
};

/** The ordered suggestions for the shown data and today. */
export function oneriler(data: AppData, ctx: CalcContext): Oneri[] {
  const a = answers(data, ctx);
  const { look } = a;
  const today = look.ctx.today;
  const p = look.portfolio;
  const out: Oneri[] = [];
  const add = (o: Oneri) => out.push(o);

  const cards = overviewFrom(a).cards.filter((c) => !c.supplementary && !c.inactive);
  const waiting = todayModel(data, ctx).waiting;
  const waitingIds = new Set(waiting.map((w) => w.ref));
  const range = calendarRange(data, ctx, today, 14);
  const rangeRows = range.days.flatMap((d) => d.rows);
  const upcoming = rangeRows.filter((r) => r.date && !r.reflectedOn && r.durum !== 'paid');

  // 1. Limit nearly full.
  for (const c of cards) {
    if (c.used === null || c.used < 0.8) continue;
    add({
      key: `limit:${c.ref}`,
      tur: 'dikkat',
      baslik:
        c.used >= 1 ? `${c.name} limiti doldu` : `${c.name} limitinin %${Math.round(c.used * 100)}'i dolu`,
      metin: c.available
        ? `Kalan ${c.available}. Büyük harcamayı başka karta kaydırmayı düşün.`
        : 'Yeni harcama reddedilebilir.',
      eylem: { ad: 'Kartı aç', hedef: { tur: 'ayrinti', ref: c.ref } },
    });
  }

  // 2. Overdue payments.
  for (const r of range.overdue) {
    if (!r.item_ref || !r.date) continue;
    add({
      key: `gecikti:${r.item_ref}`,
      tur: 'soru',
      baslik: `${r.name} ödendi mi?`,
      metin:
        `Son gün ${dayText(r.date)} geçti` +
        (r.amount != null ? ` (${amountText(r.amount, r.amountStatus)})` : '') +
        '. Ödediysen işaretle; gecikenlerden çıksın.',
      eylem: { ad: 'Ödendi olarak işaretle', hedef: { tur: 'odendi', item_ref: r.item_ref } },
    });
  }

  // 3. Bills above their average.
  for (const risen of billsSummary(data, ctx).artanlar) {
    const s = billStats(data, ctx, risen.ref);
    if (!s?.artis || !s.son) continue;
    add({
      key: `fatura-artis:${s.ref}:${s.son.ay}`,
      tur: 'dikkat',
      baslik: `${s.ad} faturası ortalamanın %${Math.round(s.artis.oran * 100)} üstünde`,
      metin: `Son ödeme ${amountText(s.son.tutar, 'exact')}, önceki aylar ortalaması ${amountText(s.artis.ort, 'exact')}. Tarife değişmediyse kaçak ya da sayaç hatası olabilir.`,
      eylem: { ad: 'Geçmişi gör', hedef: { tur: 'ayrinti', ref: s.ref } },
    });
  }

  // 4. Overdraft interest to confirm.
  const month = monthOf(today);
  const recent = [...calendarRows(data, ctx, addMonths(month, -1)), ...calendarRows(data, ctx, month)];
  for (const r of recent) {
    if (r.kind !== 'overdraft' || !r.item_ref || !r.date || r.date >= today || r.durum === 'paid')
      continue;
    add({
      key: `kmh-tahsil:${r.item_ref}`,
      tur: 'soru',
      baslik: `${r.name} faizi tahsil edildi mi?`,
      metin:
        `${dayText(r.date)} faiz tahsil günüydü` +
        (r.amount != null ? ` (yaklaşık ${amountText(r.amount, 'exact')})` : '') +
        '. Banka hesaptan çektiyse onayla; onaylayana kadar ödenmemiş sayılır.',
      eylem: { ad: 'Tahsil edildi', hedef: { tur: 'odendi', item_ref: r.item_ref } },
    });
  }

  // 5. Statements expected.
  for (const w of waiting) {
    add({
      key: `ekstre:${w.ref}`,
      tur: 'soru',
      baslik: `${w.name}: yeni ekstre geldi mi?`,
      metin: 'Kesim tarihi geçti. Ekstreyi girersen bu ayın toplamı ve son ödeme günü kesinleşir.',
      eylem: { ad: 'Ekstreyi gir', hedef: { tur: 'ekstre', ref: w.ref } },
    });
  }

  // 6. Card amounts missing.
  const asked = new Set<string>();
  for (const r of upcoming) {
    if (r.kind !== 'card' || r.amount != null || waitingIds.has(r.ref) || asked.has(r.ref)) continue;
    asked.add(r.ref);
    add({
      key: `tutar:${r.ref}`,
      tur: 'soru',
      baslik: `${r.name} borcu ne kadar?`,
      metin: `${r.date ? `${dayText(r.date)} ` : ''}ödemesinin tutarı girilmemiş; toplamlara dahil değil.`,
      eylem: { ad: 'Tutarı gir', hedef: { tur: 'ekstre', ref: r.ref } },
    });
  }

  // 7. Recurring payments within three days.
  const soon = addDays(today, 3);
  for (const r of upcoming) {
    if (r.kind !== 'recurring' || !r.item_ref || r.amount == null || (r.date as string) > soon)
      continue;
    const amount = amountText(r.amount, r.amountStatus);
    const date = dayText(r.date as string);
    const pay = { tur: 'odendi', item_ref: r.item_ref } as const;
    add(
      r.label?.degisken
        ? {
            key: `duzenli:${r.item_ref}`,
            tur: 'soru',
            baslik: `${r.name} faturası ne kadar geldi?`,
            metin: `Tahmini ${amount} (son faturaların ortalaması). Son gün ${date}; ödeyince gerçek tutarı gir.`,
            eylem: { ad: 'Ödendi, tutarı gir', hedef: pay },
          }
        : {
            key: `duzenli:${r.item_ref}`,
            tur: 'soru',
            baslik: `${r.name} bu ay da ${amount} mi?`,
            metin: `Son gün ${date}. Tutar değiştiyse düzenle; ödediysen işaretle.`,
            eylem: { ad: 'Ödendi olarak işaretle', hedef: pay },
            ikinci: { ad: 'Tutarı değiştir', hedef: { tur: 'duzenle', kind: 'recurring', ref: r.ref } },
          },
    );
  }

  // 8. Limits missing.
  for (const c of cards) {
    if (!c.limitMissing) continue;
    add({
      key: `limitsiz:${c.ref}`,
      tur: 'soru',
      baslik: `${c.name} limitini ekler misin?`,
      metin: 'Limit girilince kullanılabilir tutar ve doluluk hesaplanır.',
      eylem: { ad: 'Limit ekle', hedef: { tur: 'duzenle', kind: 'card', ref: c.ref } },
    });
  }

  // 9. Last four digits missing where one bank holds several cards.
  const banks = new Map<string, typeof cards>();
  for (const c of cards) {
    const bank = c.label?.bank_id || c.label?.bank;
    if (bank) banks.set(bank, [...(banks.get(bank) ?? []), c]);
  }
  for (const group of banks.values()) {
    if (group.length < 2) continue;
    for (const c of group) {
      if (c.label?.last4) continue;
      add({
        key: `son4:${c.ref}`,
        tur: 'soru',
        baslik: `${c.name} kartının son 4 hanesi?`,
        metin: `${bankChip(c.label, c.name)} bankasında ${group.length} kartın var; son 4 hane takvimde ve bildirimlerde kartları ayırır.`,
        eylem: { ad: 'Ekle', hedef: { tur: 'duzenle', kind: 'card', ref: c.ref } },
      });
    }
  }

  // 10. The most expensive debt.
  const costly = costRanking(p, look.ctx).ranking.find((e) => e.cost != null && e.cost > 0);
  if (costly) {
    const rate =
      costly.effective_rate_bp == null
        ? ''
        : ` (aylık %${(costly.effective_rate_bp / 100).toFixed(2).replace('.', ',')})`;
    add({
      key: `faiz:${costly.ref}`,
      tur: 'ipucu',
      baslik: `En pahalı borcun: ${look.name(costly.ref)}`,
      metin: `Bu ay yaklaşık ${amountText(costly.cost, 'estimated')} faiz${rate}. Fazladan ödeme yapacaksan önce bunu kapatmak en çok kazandırır.`,
      eylem: { ad: 'Ayrıntı', hedef: { tur: 'ayrinti', ref: costly.ref } },
    });
  }

  // 11. Payments bunched within three days: the first such group only.
  const dated = [...upcoming].sort((x, y) => ((x.date as string) < (y.date as string) ? -1 : x.date === y.date ? 0 : 1));
  for (const r of dated) {
    const from = r.date as string;
    const to = addDays(from, 2);
    const near = dated.filter((x) => (x.date as string) >= from && (x.date as string) <= to);
    if (near.length < 3) continue;
    const last = near.at(-1)!.date as string;
    add({
      key: `yigilma:${from}`,
      tur: 'ipucu',
      baslik:
        last === from
          ? `${dayText(from)}: ${near.length} ödeme aynı gün`
          : `${dayText(from)} – ${dayText(last)}: ${near.length} ödeme`,
      metin:
        `Toplam ${compactSumText(near.flatMap((x) => (x.amount == null ? [] : [x.amount])))}` +
        (near.some((x) => x.amount == null) ? ' ve tutarı eksik olanlar' : '') +
        '. Hesabında o güne yetecek para olsun.',
      eylem: { ad: 'Takvimde gör', hedef: { tur: 'takvim', gun: from } },
    });
    break;
  }

  // 12. Due dates moved off a closed day.
  for (const r of upcoming) {
    if (!r.shiftedFrom) continue;
    const to = parseDate(r.date as string);
    const suffix = to.month === 9 || to.month === 10 ? "'e" : "'a";
    const from = dayWeekdayText(r.shiftedFrom);
    add({
      key: `kayma:${r.key}`,
      tur: 'ipucu',
      baslik: `${r.name}: son gün kaydı`,
      metin: `${from} · vade ${dayText(r.date as string)}${suffix} kaydı. ${from} iş günü değil; o güne kadar ödersen gecikme sayılmaz.`,
      eylem: { ad: 'Takvimde gör', hedef: { tur: 'takvim', gun: r.date as string } },
    });
  }

  // 13. The best card to spend with today.
  const best = advisorModel(data, ctx, { amount: 0 }).options[0];
  if (best) {
    add({
      key: 'vade',
      tur: 'ipucu',
      baslik: `Bugün harcayacaksan: ${best.bank}${best.program ? ` ${best.program}` : ''}`,
      metin: `Bugünkü harcama ${best.days} gün sonra ödenir; kartların arasında en uzun vade bu.`,
      eylem: { ad: 'Hesapla', hedef: { tur: 'hesapla' } },
    });
  }

  // 14. Three months without a late payment.
  if (range.overdue.length === 0) {
    const past = [1, 2, 3]
      .flatMap((k) => calendarRows(data, ctx, addMonths(month, -k)))
      .filter((r) => !r.reflectedOn);
    const paid = past.filter((r) => r.durum === 'paid').length;
    const late = past.filter((r) => r.durum === 'overdue').length;
    if (paid >= 3 && late === 0) {
      add({
        key: `seri:${month}`,
        tur: 'basari',
        baslik: 'Son 3 ayda hiç gecikme yok',
        metin: `${paid} ödemenin hepsi zamanında işaretlendi. Böyle devam!`,
        eylem: { ad: 'Genel durum', hedef: { tur: 'genel' } },
      });
    }
  }

  // 15. A statement that went down.
  for (const entry of p.cards ?? []) {
    const id = entry.account.source_id;
    const account = look.effective(id)!;
    if (isSupplementary(account)) continue;
    const list = sortedStatements(account).filter(
      (s) => s.period_end && s.statement_amount != null,
    );
    if (list.length < 2) continue;
    const [earlier, latest] = list.slice(-2);
    const before = earlier.statement_amount as number;
    const now = latest.statement_amount as number;
    if (before === 0 || (before - now) / before < 0.1) continue;
    add({
      key: `azaldi:${id}:${latest.period_end}`,
      tur: 'basari',
      baslik: `${look.name(id)} borcu %${Math.round(((before - now) / before) * 100)} azaldı`,
      metin: `Son ekstre ${amountText(now, 'exact')}, bir önceki ${amountText(before, 'exact')}.`,
      eylem: { ad: 'Kartı aç', hedef: { tur: 'ayrinti', ref: id } },
    });
  }

  // Who each suggestion is about.
  const recordOf = new Map<string, string>();
  for (const r of [...range.overdue, ...rangeRows, ...recent] as CalendarRow[])
    if (r.item_ref) recordOf.set(r.item_ref, r.ref);
  const owners = activeOwners(p).length > 1;
  for (const o of out) {
    const h = o.eylem.hedef;
    const ref = 'ref' in h ? h.ref : h.tur === 'odendi' ? recordOf.get(h.item_ref) : undefined;
    if (!ref) continue;
    o.ref = ref;
    const label = look.labels[ref];
    const name = look.name(ref);
    const bank = label?.bank || bankById(label?.bank_id)?.name;
    const kim = [
      bank && bank !== name ? bank : null,
      label?.last4 ? `•••• ${label.last4}` : null,
      owners ? look.ownerName(ref) : null,
    ].filter(Boolean);
    if (kim.length) o.kim = kim.join(' · ');
  }
  return out
    .map((o, i) => ({ o, i }))
    .sort((x, y) => ORDER.indexOf(x.o.tur) - ORDER.indexOf(y.o.tur) || x.i - y.i)
    .map((x) => x.o);
}
