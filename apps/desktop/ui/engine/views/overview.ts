// The overview of every debt: card rows and the card summary, the groups of other debts with
// their texts, and the analysis figures.
import { addDays, amountText, shortDateText, summaryText, unitAmountText } from '../core';
import { isSupplementary, lastStatement, remainingInstallments } from '../cards';
import { recordGradient } from '../catalog';
import type { AppData, Label, Obligation } from '../model';
import { itemRef } from '../model';
import { balanceAt } from '../overdraft';
import type { Totals, TotalPart } from '../payments';
import { rateText } from '../personal';
import { effectiveStatus, monthMinimumTotals } from '../portfolio';
import type { CalcContext } from '../rules';
import { analysis, type AnalysisModel } from './analysis';
import { answers, currentItem, type Answers } from './answers';
import type { Lookup } from './lookup';
import { isReflected } from './rows';
import { FREQUENCY_NAMES, partTotals, totalsSummary } from './texts';

export interface OverviewCardRow {
  ref: string;
  name: string;
  label: Label | null;
  gradient: string | undefined;
  supplementary: boolean;
  amount: string;
  due: string | null;
  minimum: string | null;
  waiting: boolean;
  overdue: boolean;
  available: string | null;
  used: number | null;
  over: string | null;
  limitMissing: boolean;
  owner: string;
  inactive: boolean;
}

export interface CardSummary {
  limit: string;
  debt: string;
  available: string;
  used: number;
  usedText: string;
  missingLimit: number;
  unknownDebt: number;
  over: string | null;
}

export type OverviewIcon =
  'overdraft' | 'loan' | 'installment' | 'cheque' | 'recurring' | 'personal_debt';

export interface OverviewRow {
  ref: string;
  name: string;
  icon: OverviewIcon;
  sub: string;
  amount: string;
  tag?: string;
  muted: boolean;
  late: boolean;
  note?: string;
}

export type OverviewGroupId = 'hesap' | 'kredi' | 'taksit' | 'cek' | 'kisi' | 'duzenli';

export interface OverviewGroup {
  id: OverviewGroupId;
  title: string;
  rows: OverviewRow[];
  total: string | null;
  totalNote?: string;
}

export interface OverviewModel {
  kartlar: { total: string; count: number; unknown: number } | null;
  total: Totals;
  minimum: Totals;
  cards: OverviewCardRow[];
  kartOzeti: CardSummary | null;
  groups: OverviewGroup[];
  analiz: AnalysisModel;
  empty: boolean;
}

export const GROUP_TITLES: Record<OverviewGroupId, string> = {
  hesap: 'Hesaplar (KMH)',
  kredi: 'Krediler',
  taksit: 'Taksitler',
  cek: 'Çek / Senet',
  kisi: 'Kişiye borç',
  duzenli: 'Düzenli ödemeler',
};

function cardRows(a: Answers): OverviewCardRow[] {
  const { look, agenda } = a;
  return (look.portfolio.cards ?? []).map((entry) =>
    look.perRecord(entry, entry.account.source_id, 'overview', () => {
      const id = entry.account.source_id;
      const account = look.effective(id)!;
      const label = look.labels[id] ?? null;
      const usage = a.usages.usage(id);
      const overdueItem = agenda.overdue.find((o) => o.ref === id && o.kind === 'card');
      const period = overdueItem ? overdueItem.item_ref.split('|')[2] : a.gaps.get(id);
      const item = currentItem(look, id, period);
      const supplementary = isSupplementary(account);
      return {
        ref: id,
        name: look.name(id),
        label,
        gradient: recordGradient(label, 'card'),
        supplementary,
        amount: amountText(item?.remaining ?? null, item?.status),
        due: item?.due_date ? shortDateText(item.due_date) : null,
        minimum: item?.minimum_on_time
          ? 'Asgari ödendi'
          : item && item.minimum_remaining != null
            ? amountText(item.minimum_remaining, item.minimum_status)
            : null,
        waiting: a.gaps.has(id),
        overdue: a.overdue.has(id),
        available: usage.available == null ? null : amountText(usage.available, usage.status),
        used: usage.used_bp == null ? null : Math.min(usage.used_bp / 10000, 1),
        over: usage.over_limit ? amountText(usage.over_limit, usage.status) : null,
        limitMissing: account.limit == null && !supplementary,
        owner: look.ownerName(id),
        inactive: account.inactive === true,
      };
    }),
  );
}

function cardSummary(a: Answers): CardSummary | null {
  const t = a.usages.totals;
  if (t.card_count === 0 && t.missing_limit_count === 0 && t.unknown_debt_count === 0) return null;
  const exact = t.status === 'EXACT' ? 'exact' : 'estimated';
  return {
    limit: summaryText(t.total_limit, 'exact'),
    debt: summaryText(t.total_debt, exact),
    available: summaryText(t.total_available, exact),
    used: t.used_bp == null ? 0 : Math.min(t.used_bp / 10000, 1),
    usedText: t.used_bp == null ? '' : `%${Math.round(t.used_bp / 100)} dolu`,
    missingLimit: t.missing_limit_count,
    unknownDebt: t.unknown_debt_count,
    over: t.total_over_limit > 0 ? summaryText(t.total_over_limit, exact) : null,
  };
}

/** Installments left: not yet billed on the card, or not yet paid; null when unknown. */
export function installmentsLeft(look: Lookup, o: Obligation): number | null {
  if (isReflected(look, o)) {
    if (o.count == null) return null;
    if (!o.first_date && o.billed_count == null) return null;
    const card = look.cards.get(o.source_id as string)!;
    const main =
      (card.account.parent_card_id && look.cards.get(card.account.parent_card_id)) || card;
    const date = lastStatement(main.account)?.period_end ?? look.ctx.today;
    return remainingInstallments(
      {
        obligation_id: o.id,
        installment_amount: o.amount ?? 0,
        count: o.count,
        first_date: o.first_date ?? date,
        billed_count: o.billed_count ?? null,
      },
      date,
    );
  }
  if (!o.first_date) return null;
  return look.scan
    .occurrences(o, addDays(look.ctx.today, 3700))
    .filter((occ) => occ.key && !look.isPaid({ item_ref: itemRef(occ.key), amount: occ.amount }))
    .length;
}

function obligationRow(a: Answers, o: Obligation, totalPart: TotalPart | undefined): OverviewRow {
  const { look } = a;
  const { ctx } = look;
  const reflected = isReflected(look, o);
  const name = look.name(o.id);
  const partText = totalPart ? amountText(totalPart.amount, totalPart.status) : amountText(null);
  const row: OverviewRow = {
    ref: o.id,
    name,
    icon: 'recurring',
    sub: '',
    amount: '',
    muted: false,
    late: false,
  };
  if (reflected) {
    row.tag = 'Karta yansır';
    row.muted = true;
  }
  // A recurring bill needs only its next occurrence, at most a year away.
  const horizon = addDays(ctx.today, o.kind === 'recurring' ? 400 : 3700);
  const occurrences = o.first_date ? look.scan.occurrences(o, horizon) : [];
  if (o.kind === 'cheque' || o.kind === 'note') {
    row.icon = 'cheque';
    row.name = `${o.kind === 'cheque' ? 'Çek' : 'Senet'} · ${name}`;
    const first = occurrences[0]?.due_date;
    row.sub = first ? `Vade ${shortDateText(first)}` : 'Vade eksik';
    row.amount = partText;
  } else if (o.kind === 'installment') {
    row.icon = 'installment';
    const n = installmentsLeft(look, o);
    const left =
      n === null ? 'Kalan taksit eksik' : n === 0 ? 'Taksitler bitti' : `${n} taksit kaldı`;
    row.sub = `${left} · ${amountText(o.amount, 'exact')}/ay`;
    row.amount = reflected ? amountText(o.amount, 'exact') : partText;
  } else {
    const category = look.labels[o.id]?.category;
    const nextOcc = occurrences.find((occ) => occ.due_date && occ.due_date >= ctx.today);
    row.sub =
      (category && category !== name ? `${category} · ` : '') +
      (FREQUENCY_NAMES[o.frequency ?? 'monthly'] ?? '') +
      (nextOcc?.due_date ? ` · Sonraki ${shortDateText(nextOcc.due_date)}` : '');
    const status = o.amount == null ? 'unknown' : 'exact';
    row.amount = amountText(o.amount, effectiveStatus(look.labels, 'recurring', o.id, status));
  }
  return row;
}

function groups(a: Answers): OverviewGroup[] {
  const { look } = a;
  const { ctx, portfolio } = look;
  const parts = new Map<string, TotalPart>();
  for (const p of a.debt.parts) if (p.counted && !parts.has(p.ref)) parts.set(p.ref, p);
  const rows: Record<OverviewGroupId, OverviewRow[]> = {
    hesap: [],
    kredi: [],
    taksit: [],
    cek: [],
    kisi: [],
    duzenli: [],
  };

  for (const o of portfolio.overdrafts ?? []) {
    rows.hesap.push(
      look.perRecord(o, o.account.source_id, 'overview', () => {
        const id = o.account.source_id;
        const next = a.next.get(id);
        return {
          ref: id,
          name: look.name(id),
          icon: 'overdraft',
          sub: next?.due_date
            ? `Faiz kesilecek ${shortDateText(next.due_date)} · ${amountText(next.remaining, next.status)}`
            : 'Faiz kesildiği gün eksik',
          amount: amountText(balanceAt(o.account, ctx.today).amount, 'exact'),
          muted: false,
          late: false,
        };
      }),
    );
  }
  for (const loan of portfolio.loans ?? []) {
    rows.kredi.push(
      look.perRecord(loan, loan.id, 'overview', () => {
        const { view } = look.scan.loan(loan);
        const remaining = view.remaining_principal;
        return {
          ref: loan.id,
          name: look.name(loan.id),
          icon: 'loan',
          sub: `${view.unpaid_items.length} taksit kaldı · ${amountText(view.current.amount, view.current.status)}/ay`,
          amount:
            remaining.amount == null
              ? 'kalan eksik'
              : amountText(remaining.amount, remaining.status),
          muted: remaining.amount == null,
          late: false,
        };
      }),
    );
  }
  for (const o of portfolio.obligations ?? []) {
    const group = o.kind === 'installment' ? 'taksit' : o.kind === 'recurring' ? 'duzenli' : 'cek';
    rows[group].push(
      look.perRecord(o, o.id, 'overview', () => obligationRow(a, o, parts.get(o.id))),
    );
  }
  for (const d of portfolio.personal_debts ?? []) {
    rows.kisi.push(
      look.perRecord(d, d.debt.id, 'overview', () => {
        const { debt } = d;
        const view = look.scan.personalDebt(d);
        const row: OverviewRow = {
          ref: debt.id,
          name: look.name(debt.id),
          icon: 'personal_debt',
          sub: '',
          amount: '',
          muted: false,
          late: false,
        };
        const next = a.next.get(debt.id);
        const when = debt.open_ended
          ? 'Vadesiz'
          : next?.due_date
            ? `Sonraki ${shortDateText(next.due_date)}`
            : 'Taksitler bitti';
        if (debt.unit === 'TRY') {
          row.sub = when;
          row.amount = amountText(view.try_value, view.status);
        } else {
          row.sub = `${unitAmountText(view.remaining_unit, debt.unit)} · ${when}`;
          if (view.try_value == null) {
            row.amount = 'Kur eksik';
            row.muted = true;
          } else row.amount = `≈ ${amountText(view.try_value, 'exact')}`;
          const rate = rateText(portfolio, debt.unit, ctx.today);
          if (rate) row.note = rate + (view.stale ? ' · eski' : '');
        }
        return row;
      }),
    );
  }

  const out: OverviewGroup[] = [];
  for (const id of Object.keys(GROUP_TITLES) as OverviewGroupId[]) {
    if (rows[id].length === 0) continue;
    // Rows are kept per record: a late one is marked on a copy.
    const list = rows[id].map((r) =>
      a.overdue.has(r.ref) ? { ...r, tag: 'Gecikti', late: true } : r,
    );
    let total: string | null = null;
    let totalNote: string | undefined;
    if (id === 'duzenli') {
      const monthly = (portfolio.obligations ?? []).filter(
        (o) =>
          o.kind === 'recurring' &&
          (o.frequency ?? 'monthly') === 'monthly' &&
          !isReflected(look, o),
      );
      if (monthly.length > 0) {
        total = totalsSummary(
          partTotals(
            monthly.map((o) => ({
              amount: o.amount,
              status: effectiveStatus(
                look.labels,
                'recurring',
                o.id,
                o.amount == null ? 'unknown' : 'exact',
              ),
            })),
          ),
        );
      }
      totalNote = 'aylık';
    } else {
      const mine = list.map((r) => parts.get(r.ref)).filter((p): p is TotalPart => !!p);
      if (mine.length > 0) total = totalsSummary(partTotals(mine));
    }
    out.push(
      totalNote
        ? { id, title: GROUP_TITLES[id], rows: list, total, totalNote }
        : { id, title: GROUP_TITLES[id], rows: list, total },
    );
  }
  return out;
}

export function overviewFrom(a: Answers): OverviewModel {
  const { look, debt } = a;
  const cards = cardRows(a);
  const cardParts = debt.parts.filter((p) => p.kind === 'card' && p.counted);
  const mainCards = (look.portfolio.cards ?? []).filter((c) => !isSupplementary(c.account)).length;
  const groupList = groups(a);
  return {
    kartlar:
      cards.length === 0
        ? null
        : {
            total: totalsSummary(partTotals(cardParts)),
            count: mainCards,
            unknown: cardParts.filter((p) => p.amount == null).length,
          },
    total: debt.total,
    minimum: monthMinimumTotals(look.labels, a.months[0].parts),
    cards,
    kartOzeti: cardSummary(a),
    groups: groupList,
    analiz: analysis(a),
    empty: cards.length === 0 && groupList.length === 0,
  };
}

export function overviewModel(data: AppData, ctx: CalcContext): OverviewModel {
  return overviewFrom(answers(data, ctx));
}
