// The flat list of what can be paid: dated items up to N days ahead, late ones first, then the
// standing balances (overdraft accounts, open-ended personal debts) that can be paid any time.
import {
  addDays,
  addMonths,
  amountText,
  daysBetween,
  formatMoney,
  monthOf,
  relativeDaysText,
  shortDateText,
} from '../core';
import type { AppData } from '../model';
import { balanceAt } from '../overdraft';
import { personalDebtView } from '../personal';
import type { CalcContext } from '../rules';
import { groupOf, type GroupId } from './groups';
import { makeLookup } from './lookup';
import { containsAll, queryWords, searchText } from './normalize';
import { olderOverdueRows, rowsOfMonths } from './rows';

export const STANDING_DATE = '9999-12-31';

export interface PaymentRow {
  tur: 'kalem' | 'kmh' | 'kisi';
  item_ref: string;
  ref: string;
  ad: string;
  alt: string;
  tutar: string;
  kalan: string;
  tarih: string;
  iso: string;
  gecikti: boolean;
  tutarEksik: boolean;
  grup: GroupId;
  sahip: string;
  sahipAdi: string;
  metin: string;
}

export function paymentList(data: AppData, ctx: CalcContext, days = 185): PaymentRow[] {
  const look = makeLookup(data, ctx);
  const { today } = ctx;
  const end = addDays(today, days);
  const rows = [
    ...olderOverdueRows(look),
    ...rowsOfMonths(look, addMonths(monthOf(today), -1), monthOf(end)),
  ];
  const seen = new Set<string>();
  const out: PaymentRow[] = [];
  for (const r of rows) {
    if (!r.item_ref || !r.date || r.reflectedOn || r.durum === 'paid' || r.date > end) continue;
    if (seen.has(r.item_ref)) continue;
    seen.add(r.item_ref);
    const label = r.label;
    const charge = r.kind === 'overdraft' && r.date < today;
    const late = !charge && !r.minimumPaid && (r.durum === 'overdue' || r.date < today);
    const last4 = r.kind === 'card' ? label?.last4 : undefined;
    const owner = look.ownerName(r.ref);
    out.push({
      tur: 'kalem',
      item_ref: r.item_ref,
      ref: r.ref,
      ad: r.name,
      alt: last4 ? `Kart •••• ${last4}` : r.typeLabel,
      tutar: amountText(r.amount, r.amountStatus),
      kalan: charge
        ? 'Tahsil edildi mi?'
        : r.minimumPaid
          ? 'Asgari ödendi'
          : late
          ? `${daysBetween(r.date, today)} gün gecikti`
          : relativeDaysText(today, r.date),
      tarih: shortDateText(r.date),
      iso: r.date,
      gecikti: late,
      tutarEksik: r.amount == null,
      grup: groupOf(r.kind),
      sahip: look.ownerId(r.ref),
      sahipAdi: owner,
      metin: searchText([r.name, r.typeLabel, label?.bank, last4, label?.category, owner]),
    });
  }
  // Stable: late rows first, then by date.
  out.sort(
    (a, b) => Number(b.gecikti) - Number(a.gecikti) || (a.iso < b.iso ? -1 : a.iso > b.iso ? 1 : 0),
  );

  for (const o of look.portfolio.overdrafts ?? []) {
    const id = o.account.source_id;
    const balance = balanceAt(o.account, today).amount;
    if (balance <= 0) continue;
    const owner = look.ownerName(id);
    out.push({
      ...standing(id, look.name(id), owner, look.ownerId(id), balance),
      tur: 'kmh',
      item_ref: `kmh:${id}`,
      alt: 'KMH bakiyesi · istediğin zaman öde',
      tarih: 'KMH',
      grup: 'kart',
      metin: searchText([look.name(id), look.labels[id]?.bank, 'kmh ek hesap bakiye', owner]),
    });
  }
  for (const d of look.portfolio.personal_debts ?? []) {
    const { debt } = d;
    if (!debt.open_ended || debt.unit !== 'TRY') continue;
    const remaining = personalDebtView(
      debt,
      d.payments ?? [],
      look.portfolio.fx_rates ?? [],
      ctx,
    ).remaining_unit;
    if (remaining <= 0) continue;
    const owner = look.ownerName(debt.id);
    out.push({
      ...standing(debt.id, look.name(debt.id), owner, look.ownerId(debt.id), remaining),
      tur: 'kisi',
      item_ref: `kisi:${debt.id}`,
      alt: 'Kişiye borç · vadesiz, istediğin zaman öde',
      tarih: 'Kişi',
      grup: 'kisi',
      metin: searchText([look.name(debt.id), debt.counterparty, 'kisiye borc vadesiz', owner]),
    });
  }
  return out;
}

function standing(ref: string, ad: string, sahipAdi: string, sahip: string, amount: number) {
  return {
    ref,
    ad,
    tutar: formatMoney(amount, { style: 'compact' }),
    kalan: 'Vadesiz',
    iso: STANDING_DATE,
    gecikti: false,
    tutarEksik: false,
    sahip,
    sahipAdi,
  };
}

export interface PaymentListFilter {
  q?: string | null;
  grup?: string | null;
  sahip?: string | null;
  zaman?: string | null;
}

const isSet = (v: string | null | undefined): v is string => !!v && v !== 'tumu';

function passesTime(row: PaymentRow, zaman: string, today: string): boolean {
  if (row.tur !== 'kalem') return zaman === 'tumu' || zaman === 'vadesiz';
  switch (zaman) {
    case 'tumu':
      return true;
    case 'vadesiz':
      return false;
    case 'geciken':
      return row.gecikti;
    case 'hafta':
      return row.gecikti || row.iso <= addDays(today, 6);
    case 'ay':
      return row.gecikti || monthOf(row.iso) === monthOf(today);
    default:
      return !row.gecikti && row.iso > today;
  }
}

export function filterPaymentList(
  rows: readonly PaymentRow[],
  filter: PaymentListFilter,
  today: string,
): PaymentRow[] {
  const words = queryWords(filter.q);
  const zaman = filter.zaman || 'tumu';
  return rows.filter(
    (r) =>
      containsAll(r.metin, words) &&
      (!isSet(filter.grup) || r.grup === filter.grup) &&
      (!isSet(filter.sahip) || r.sahip === filter.sahip) &&
      passesTime(r, zaman, today),
  );
}
