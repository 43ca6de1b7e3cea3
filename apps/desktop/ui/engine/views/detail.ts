// The detail of one record: information rows, what to add next, the next payment, the card's
// limit view, and its payment and statement histories.
import { fullText, percentText, shortDateText, unitAmountText, type AmountStatus } from '../core';
import { dueRuleForMonth, isSupplementary, termsForMonth } from '../cards';
import { networkName } from '../catalog';
import type { AppData, Label, RateRow } from '../model';
import { balanceAt } from '../overdraft';
import { rateText } from '../personal';
import { rateInForce } from '../portfolio';
import type { CalcContext } from '../rules';
import { answers, currentItem, type Answers } from './answers';
import { FREQUENCY_NAMES } from './texts';
import { isReflected } from './rows';
import {
  paymentHistory,
  statementHistory,
  type HistoryRow,
  type StatementHistoryRow,
} from './histories';

export interface InfoRow {
  label: string;
  value: string;
}

export interface NextPayment {
  item_ref: string;
  amount: number | null;
  status: AmountStatus;
  due: string | null;
  overdue: boolean;
  minimum?: number | null;
  minimumStatus?: AmountStatus;
}

export interface LimitView {
  limit: string | null;
  debt: string | null;
  available: string | null;
  over: string | null;
  used: number | null;
  usedText: string;
  note: string;
  supplementary: boolean;
}

export type Suggestion = { text: string; action: 'rate' | 'edit' | 'statement' | 'limit' };
export type EditKind =
  'card' | 'overdraft' | 'loan' | 'personal_debt' | 'cheque' | 'recurring' | 'installment';

export interface DetailModel {
  ref: string;
  name: string;
  typeLabel: string;
  label: Label | null;
  archived: boolean;
  next: NextPayment | null;
  nextNote: string | null;
  history: HistoryRow[];
  info: InfoRow[];
  suggestion: Suggestion | null;
  lastUpdate: string | null;
  ekstreGecmisi: StatementHistoryRow[] | null;
  canStatement: boolean;
  canRate: boolean;
  isLoan: boolean;
  limit: LimitView | null;
  editKind: EditKind;
}

const NOT_ENTERED = 'Eklenmedi';
const OBLIGATION_TYPES: Record<string, string> = {
  installment: 'Taksit',
  recurring: 'Düzenli ödeme',
  cheque: 'Çek',
  note: 'Senet',
};

const monthlyRate = (row: { rate_monthly_bp: number } | null) =>
  row ? `Aylık ${percentText(row.rate_monthly_bp)}` : NOT_ENTERED;
const estimatedText = (amount: number, status: string) => fullText(amount, status !== 'exact');

function latestNotAfter(
  dates: readonly (string | null | undefined)[],
  today: string,
): string | null {
  let best: string | null = null;
  for (const d of dates) if (d && d <= today && (!best || d > best)) best = d;
  return best;
}

const ratesOf = (rows: readonly (RateRow | { valid_from: string })[] | undefined) =>
  (rows ?? []).map((r) => r.valid_from);

function nextOf(a: Answers, id: string): NextPayment | null {
  const overdue = a.agenda.overdue.find((o) => o.ref === id);
  if (overdue) {
    return {
      item_ref: overdue.item_ref,
      amount: overdue.amount,
      status: overdue.status,
      due: overdue.due_date,
      overdue: true,
    };
  }
  const p = a.nextItem.get(id);
  if (!p) return null;
  return {
    item_ref: p.item_ref as string,
    amount: p.remaining,
    status: p.status,
    due: p.due_date,
    overdue: false,
  };
}

export function detailFrom(a: Answers, id: string): DetailModel | null {
  const { look } = a;
  const { ctx, portfolio } = look;
  const today = ctx.today;
  const label = look.labels[id] ?? null;
  const info: InfoRow[] = [];
  if (label?.bank) info.push({ label: 'Banka', value: label.bank });
  if (label?.last4) info.push({ label: 'Son 4 hane', value: label.last4 });
  info.push({ label: 'Profil', value: look.ownerName(id) });

  const base = {
    ref: id,
    name: look.name(id),
    label,
    archived: label?.archived === true,
    nextNote: null as string | null,
    ekstreGecmisi: null as StatementHistoryRow[] | null,
    canStatement: false,
    canRate: false,
    isLoan: false,
    limit: null as LimitView | null,
  };
  const dates: (string | null | undefined)[] = [label?.updated_at];
  let suggestion: Suggestion | null = null;
  const suggest = (s: Suggestion | null) => {
    if (!suggestion) suggestion = s;
  };
  const finish = (
    rest: Pick<DetailModel, 'typeLabel' | 'next' | 'history' | 'editKind'> & Partial<DetailModel>,
  ): DetailModel => {
    const last = latestNotAfter(dates, today);
    return { ...base, info, suggestion, lastUpdate: last ? shortDateText(last) : null, ...rest };
  };

  const card = look.cards.get(id);
  if (card) {
    const account = look.effective(id)!;
    const supplementary = isSupplementary(account);
    const month = today.slice(0, 7);
    if (supplementary)
      info.push({ label: 'Ana kart', value: look.name(account.parent_card_id as string) });
    if (label?.program) info.push({ label: 'Program', value: label.program });
    const network = label?.network ? networkName(label.network) : undefined;
    if (network) info.push({ label: 'Kart ağı', value: network });
    const commercial = account.tax_profile === 'commercial';
    info.push({ label: 'Tür', value: commercial ? 'Ticari' : 'Kişisel' });
    info.push({
      label: 'Limit',
      value: account.limit == null ? NOT_ENTERED : fullText(account.limit),
    });
    const terms = termsForMonth(account, month);
    info.push({
      label: 'Kesim günü',
      value: terms ? `Her ayın ${terms.statement_day}. günü` : NOT_ENTERED,
    });
    const rule = dueRuleForMonth(account, month);
    info.push({
      label: 'Son ödeme',
      value: !rule
        ? NOT_ENTERED
        : rule.due_rule === 'offset_days'
          ? `Kesimden ${rule.due_value} gün sonra`
          : `Sonraki ayın ${rule.due_value}. günü`,
    });
    info.push({
      label: 'Asgari oranı',
      value:
        account.min_payment_bp != null
          ? percentText(account.min_payment_bp)
          : commercial
            ? NOT_ENTERED
            : 'Yasal oran',
    });
    const rate = rateInForce(card.rates ?? [], today);
    info.push({ label: 'Faiz oranı', value: monthlyRate(rate) });
    for (const d of ratesOf(card.rates)) dates.push(d);
    for (const s of account.statements ?? []) dates.push(s.period_end);
    for (const s of account.balance_snapshots ?? []) dates.push(s.as_of);

    if (!rate) suggest({ text: 'Faiz oranını ekle', action: 'rate' });
    if (commercial && account.min_payment_bp == null)
      suggest({ text: 'Asgari oranını ekle', action: 'edit' });
    if (!supplementary && (account.statements ?? []).length === 0)
      suggest({ text: 'Ekstreyi ekle', action: 'statement' });
    if (!supplementary && account.limit == null)
      suggest({ text: 'Limitini ekle', action: 'limit' });

    const item = currentItem(look, id, a.gaps.get(id));
    const next: NextPayment | null = item
      ? {
          item_ref: item.item_ref,
          amount: item.remaining,
          status: item.status,
          due: item.due_date,
          overdue: item.due_date !== null && item.due_date < today && item.remaining !== null,
          minimum: item.minimum_remaining,
          minimumStatus: item.minimum_status,
        }
      : null;
    const usage = a.usages.usage(id);
    const est = usage.status !== 'exact';
    const limit: LimitView = {
      limit: usage.limit == null ? null : fullText(usage.limit),
      debt: usage.debt == null ? null : fullText(usage.debt, est),
      available: usage.available == null ? null : fullText(usage.available, est),
      over: usage.over_limit ? fullText(usage.over_limit, est) : null,
      used: usage.used_bp == null ? null : Math.min(usage.used_bp / 10000, 1),
      usedText: usage.used_bp == null ? '' : `%${Math.round(usage.used_bp / 100)} dolu`,
      note:
        usage.basis === 'supplementary'
          ? 'Ana kartın limitini paylaşır'
          : usage.basis === 'current_debt'
            ? `Girdiğin güncel borca göre (${shortDateText(usage.as_of as string)}); sonraki ödemeler düşüldü`
            : usage.basis === 'statement'
              ? 'Son ekstreye göre; ekstreden sonraki harcamalar dahil değil'
              : 'Borç bilinmiyor; ekstreyi ya da güncel borcu gir',
      supplementary,
    };
    return finish({
      typeLabel: 'Kart',
      next,
      nextNote: next ? null : 'Yaklaşan ödeme yok',
      history: paymentHistory(a, id),
      editKind: 'card',
      canStatement: !supplementary,
      canRate: true,
      limit,
      ekstreGecmisi: supplementary
        ? null
        : statementHistory(label?.ekstreler ?? [], card.account.statements ?? []),
    });
  }

  const plainNext = (openEnded = false) => {
    const next = nextOf(a, id);
    return { next, nextNote: next ? null : openEnded ? 'Vadesiz' : 'Yaklaşan ödeme yok' };
  };

  const od = look.overdrafts.get(id);
  if (od) {
    const { account } = od;
    info.push({ label: 'Kullanılan tutar', value: fullText(balanceAt(account, today).amount) });
    const last = [...(account.terms ?? [])]
      .sort((x, y) => (x.valid_from < y.valid_from ? -1 : x.valid_from > y.valid_from ? 1 : 0))
      .at(-1);
    info.push({
      label: 'Faiz kesildiği gün',
      value: last
        ? `${last.charge_frequency === 'quarterly' ? '3 ayda bir' : 'Her ay'}, ayın ${last.charge_day}. günü`
        : NOT_ENTERED,
    });
    const rate = rateInForce(account.rates ?? [], today);
    info.push({ label: 'Faiz oranı', value: monthlyRate(rate) });
    for (const d of ratesOf(account.rates)) dates.push(d);
    for (const s of account.balance_snapshots ?? []) dates.push(s.as_of);
    if (!rate) suggest({ text: 'Faiz oranını ekle', action: 'rate' });
    return finish({
      typeLabel: 'Hesap (KMH)',
      ...plainNext(),
      history: paymentHistory(a, id),
      editKind: 'overdraft',
      canRate: true,
    });
  }

  const loan = look.loans.get(id);
  if (loan) {
    const { paid, view } = look.scan.loan(loan);
    const current = view.current;
    const remaining = view.remaining_principal;
    info.push({
      label: 'Çekilen tutar',
      value: loan.principal == null ? NOT_ENTERED : fullText(loan.principal),
    });
    info.push({
      label: 'Taksit tutarı',
      value: current.amount == null ? NOT_ENTERED : estimatedText(current.amount, current.status),
    });
    info.push({ label: 'Taksitler', value: `${paid} / ${loan.count} ödendi` });
    info.push({
      label: 'Kalan borç',
      value:
        remaining.amount == null
          ? 'kalan eksik'
          : estimatedText(remaining.amount, remaining.status),
    });
    const rate = rateInForce(loan.rates ?? [], today);
    info.push({ label: 'Faiz oranı', value: monthlyRate(rate) });
    dates.push(
      ...ratesOf(loan.rates),
      ...(loan.balance_snapshots ?? []).map((s) => s.as_of),
      loan.drawn_on,
    );
    if (!rate) suggest({ text: 'Faiz oranını ekle', action: 'rate' });
    if (loan.principal == null) suggest({ text: 'Çekilen tutarı ekle', action: 'edit' });
    return finish({
      typeLabel: 'Kredi',
      ...plainNext(),
      history: paymentHistory(a, id),
      editKind: 'loan',
      canRate: true,
      isLoan: true,
    });
  }

  const ob = look.obligations.get(id);
  if (ob) {
    const dated = ob.kind === 'cheque' || ob.kind === 'note';
    info.push({ label: 'Tutar', value: ob.amount == null ? NOT_ENTERED : fullText(ob.amount) });
    if (ob.kind === 'recurring' && label?.category)
      info.push({ label: 'Tür', value: label.category });
    if (ob.kind === 'recurring' || ob.kind === 'installment') {
      info.push({ label: 'Sıklık', value: FREQUENCY_NAMES[ob.frequency ?? 'monthly'] ?? '' });
    }
    if (ob.kind === 'installment' && ob.count != null)
      info.push({ label: 'Taksit sayısı', value: String(ob.count) });
    info.push({
      label: dated ? 'Vade' : 'İlk tarih',
      value: ob.first_date ? shortDateText(ob.first_date) : NOT_ENTERED,
    });
    if (ob.end_date) info.push({ label: 'Bitiş', value: shortDateText(ob.end_date) });
    if (ob.source_id && look.labels[ob.source_id])
      info.push({ label: 'Ödendiği yer', value: look.name(ob.source_id) });
    if (ob.amount == null) suggest({ text: 'Tutarı ekle', action: 'edit' });
    const reflected = isReflected(look, ob);
    return finish({
      typeLabel: OBLIGATION_TYPES[ob.kind] ?? 'Ödeme',
      ...(reflected
        ? { next: null, nextNote: 'Karta yansır; kartın ekstresiyle ödenir' }
        : plainNext()),
      history: paymentHistory(a, id),
      editKind: dated ? 'cheque' : ob.kind === 'recurring' ? 'recurring' : 'installment',
    });
  }

  const pd = look.debts.get(id);
  if (pd) {
    const { debt } = pd;
    const view = look.scan.personalDebt(pd);
    const lira = debt.unit === 'TRY';
    const unitText = (n: number) => (lira ? fullText(n) : unitAmountText(n, debt.unit));
    if (debt.counterparty) info.push({ label: 'Kişi', value: debt.counterparty });
    info.push({ label: 'Borç', value: unitText(debt.principal) });
    info.push({ label: 'Kalan', value: unitText(view.remaining_unit) });
    if (!lira) {
      info.push({
        label: 'TL karşılığı',
        value: view.try_value == null ? 'Kur eksik' : `≈ ${fullText(view.try_value)}`,
      });
      const rate = rateText(portfolio, debt.unit, today);
      info.push({
        label: debt.unit === 'XAU_G' ? 'Kullanılan gram fiyatı' : 'Kullanılan kur',
        value: rate ? rate + (view.stale ? ' · eski, güncelle' : '') : 'Kur girilmemiş',
      });
    }
    info.push({ label: 'Vade', value: debt.open_ended ? 'Vadesiz' : `${debt.count ?? 0} taksit` });
    info.push({
      label: 'Faiz oranı',
      value: debt.interest_rate_bp != null ? `Aylık ${percentText(debt.interest_rate_bp)}` : 'Yok',
    });
    const history = [...(pd.payments ?? [])]
      .map((p, i) => ({ p, i }))
      .sort((x, y) => (x.p.paid_on > y.p.paid_on ? -1 : x.p.paid_on < y.p.paid_on ? 1 : y.i - x.i))
      .map(({ p, i }) => ({
        id: p.id ?? `${p.paid_on}-${i}`,
        iso: p.paid_on,
        date: shortDateText(p.paid_on),
        label: 'Ödeme',
        amount: unitText(p.amount),
        muted: false,
      }));
    return finish({
      typeLabel: 'Kişiye borç',
      ...plainNext(debt.open_ended),
      history,
      editKind: 'personal_debt',
    });
  }
  return null;
}

export function detailModel(data: AppData, id: string, ctx: CalcContext): DetailModel | null {
  return detailFrom(answers(data, ctx), id);
}
