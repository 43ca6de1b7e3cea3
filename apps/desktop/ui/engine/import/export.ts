import { loanView } from '../loans';
import type {
  AppData,
  CardEntry,
  DebtUnit,
  EnteredBy,
  Frequency,
  Loan,
  Obligation,
  PaymentKind,
  PersonalDebtEntry,
  TargetType,
} from '../model/types';
import type { CalcContext } from '../rules';
import { DEFAULT_OWNER, ownerName } from '../state';
import { unitText, type ExportSheet, type ExportValue } from './sheets';

// Everything in the portfolio as tables a person can open: the first sheet holds one row per
// record in use in the importer's own columns (so the workbook comes back in through the
// import dialog), the others one sheet per kind with the details, archived and trashed
// records included and marked.

const money = (minor: number | null | undefined, unit: DebtUnit = 'TRY'): ExportValue =>
  minor === null || minor === undefined ? null : { minor, unit };
const date = (d: string | null | undefined): ExportValue => (d ? { date: d } : null);
const rate = (bp: number | null | undefined): ExportValue => (bp === null || bp === undefined ? null : { bp });
const text = (t: string | null | undefined): ExportValue => (t ? t : null);

const FREQUENCY: Record<Frequency, string> = { weekly: 'Haftalık', monthly: 'Aylık', quarterly: '3 ayda bir', yearly: 'Yıllık' };
const ENTERED: Record<EnteredBy, string> = { user: 'Sen', bank: 'Banka', import: 'Aktarma' };
const PAYMENT: Record<PaymentKind, string> = {
  full: 'Tamamı', minimum: 'Asgari', partial: 'Kısmi', other: 'Diğer', mark_paid: 'Ödendi işareti', reversal: 'Geri alma',
};
const TARGET: Record<TargetType, string> = { statement: 'Ekstre', overdraft: 'Hesap (KMH)', obligation_item: 'Taksit / ödeme' };
const OBLIGATION: Record<Obligation['kind'], string> = { installment: 'Taksit', recurring: 'Düzenli ödeme', cheque: 'Çek', note: 'Senet' };

/** The importer's columns, then whose record it is. */
const RECORD_HEADERS = [
  'Tür', 'Banka', 'Ad', 'Son 4 hane', 'Limit', 'Dönem borcu', 'Asgari ödeme', 'Kesim günü',
  'Son ödeme günü', 'Kredi tutarı', 'Taksit tutarı', 'Taksit sayısı', 'İlk taksit tarihi',
  'Faiz oranı', 'Kişi', 'Para birimi', 'Profil',
];

function latest<T extends { period_end: string | null }>(list: readonly T[]): T | undefined {
  return list.reduce<T | undefined>((a, s) => (!a || (s.period_end ?? '') >= (a.period_end ?? '') ? s : a), undefined);
}

function currentTerms(card: CardEntry) {
  return card.account.terms.reduce((a, t) => ((t.valid_from ?? '') >= (a.valid_from ?? '') ? t : a));
}

function dueText(rule: string | null, value: number | null): string | null {
  if (value === null) return null;
  // Not "+10": a CSV cell starting with "+" is guarded against formulas and would not read back.
  return rule === 'fixed_day' ? String(value) : `Kesimden ${value} gün sonra`;
}

/** The amount of a loan's installment: the stored one, else the first of its schedule. */
function loanInstallment(loan: Loan, ctx: CalcContext): number | null {
  if (loan.installment_amount !== null) return loan.installment_amount;
  try {
    return loanView(loan, ctx).items[0]?.amount ?? null;
  } catch {
    return null;
  }
}

/** The rows of the first sheet: the records in use, as the importer reads them back. */
function recordRows(data: AppData, ctx: CalcContext): ExportValue[][] {
  const p = data.portfolio;
  const rows: ExportValue[][] = [];
  const shown = (id: string) => !data.labels[id]?.silindi && !data.labels[id]?.archived;
  const tail = (id: string, unit: DebtUnit | null = null): ExportValue[] => [
    unit ? unitText(unit) : null,
    ownerName(p, id),
  ];
  for (const card of p.cards ?? []) {
    const id = card.account.source_id;
    if (card.account.parent_card_id || !card.account.terms.length || !shown(id)) continue;
    const label = data.labels[id] ?? {};
    const terms = currentTerms(card);
    const s = latest(card.account.statements);
    rows.push([
      'Kredi kartı', text(label.bank), text(label.name), text(label.last4), money(card.account.limit),
      money(s?.statement_amount), money(s?.minimum_amount), terms.statement_day,
      dueText(terms.due_rule, terms.due_value), null, null, null, null, null, null, ...tail(id),
    ]);
  }
  for (const loan of p.loans ?? []) {
    if (!shown(loan.id)) continue;
    const label = data.labels[loan.id] ?? {};
    rows.push([
      'Kredi', text(label.bank), text(label.name), null, null, null, null, null, null, money(loan.principal),
      money(loanInstallment(loan, ctx)), loan.count, date(loan.first_date), rate(loan.rates[0]?.rate_monthly_bp),
      null, ...tail(loan.id),
    ]);
  }
  for (const o of p.obligations ?? []) {
    if (o.kind === 'installment' || !shown(o.id)) continue;
    const label = data.labels[o.id] ?? {};
    const name = text(label.name ?? o.name);
    rows.push(
      o.kind === 'recurring'
        ? [OBLIGATION[o.kind], null, name, null, null, null, null, null, null, null, money(o.amount), null,
           date(o.first_date), null, null, ...tail(o.id)]
        : [OBLIGATION[o.kind], text(label.bank), name, null, null, money(o.amount), null, null, null, null, null,
           null, date(o.first_date), null, null, ...tail(o.id)],
    );
  }
  for (const { debt } of p.personal_debts ?? []) {
    if (!shown(debt.id)) continue;
    const dated = !debt.open_ended && debt.first_date;
    const schedule = dated && (debt.count ?? 1) > 1;
    rows.push([
      'Kişiye borç', null, null, null, null, null, null, null, null, money(debt.principal, debt.unit),
      schedule ? money(debt.installment_amount, debt.unit) : null, schedule ? (debt.count ?? null) : null,
      dated ? date(debt.first_date) : null, rate(debt.interest_rate_bp), text(debt.counterparty),
      ...tail(debt.id, debt.unit),
    ]);
  }
  return rows;
}

function status(data: AppData, id: string): ExportValue {
  const label = data.labels[id];
  if (label?.silindi) return 'Çöp kutusunda';
  if (label?.archived) return 'Arşivde';
  return null;
}

function cardSheets(data: AppData): ExportSheet[] {
  const p = data.portfolio;
  const name = (id: string) => data.labels[id]?.name ?? id;
  const cards: ExportValue[][] = [];
  const statements: ExportValue[][] = [];
  for (const card of p.cards ?? []) {
    const a = card.account;
    const id = a.source_id;
    const label = data.labels[id] ?? {};
    const common = [ownerName(p, id), text(label.bank), name(id), text(label.last4)];
    for (const t of a.terms.length ? a.terms : [null]) {
      cards.push([
        ...common, a.parent_card_id ? name(a.parent_card_id) : null, money(a.limit), t?.statement_day ?? null,
        t ? (t.due_rule === 'fixed_day' ? 'Ayın günü' : 'Kesimden sonra gün') : null, t?.due_value ?? null,
        date(t?.valid_from), a.inactive ? 'Hayır' : 'Evet', status(data, id),
      ]);
    }
    for (const s of a.statements) {
      statements.push([
        name(id), text(label.last4), date(s.period_start), date(s.period_end), money(s.statement_amount),
        money(s.minimum_amount), date(s.due_date), ENTERED[s.entered_by] ?? s.entered_by, status(data, id),
      ]);
    }
  }
  return [
    {
      name: 'Kartlar',
      headers: ['Profil', 'Banka', 'Ad', 'Son 4 hane', 'Ana kart', 'Limit', 'Kesim günü', 'Son ödeme kuralı',
        'Son ödeme değeri', 'Koşul başlangıcı', 'Kullanımda', 'Durum'],
      rows: cards,
    },
    {
      name: 'Ekstreler',
      headers: ['Kart', 'Son 4 hane', 'Dönem başı', 'Dönem sonu', 'Ekstre borcu', 'Asgari ödeme', 'Son ödeme tarihi',
        'Giren', 'Durum'],
      rows: statements,
    },
  ];
}

function loanSheets(data: AppData, ctx: CalcContext): ExportSheet[] {
  const p = data.portfolio;
  const loans: ExportValue[][] = [];
  const schedule: ExportValue[][] = [];
  for (const loan of p.loans ?? []) {
    const label = data.labels[loan.id] ?? {};
    loans.push([
      ownerName(p, loan.id), text(label.bank), text(label.name), money(loan.principal), money(loan.installment_amount),
      loan.count, date(loan.first_date), FREQUENCY[loan.frequency], rate(loan.rates[0]?.rate_monthly_bp),
      date(loan.drawn_on), status(data, loan.id),
    ]);
    let items: ReturnType<typeof loanView>['items'] = [];
    try {
      items = loanView(loan, ctx).items;
    } catch {
      // A loan the engine cannot compute keeps its row; its schedule is left out.
    }
    for (const item of items) {
      schedule.push([text(label.name) ?? loan.id, item.number, date(item.due_date), money(item.amount), status(data, loan.id)]);
    }
  }
  return [
    {
      name: 'Krediler',
      headers: ['Profil', 'Banka', 'Ad', 'Kredi tutarı', 'Taksit tutarı', 'Taksit sayısı', 'İlk taksit tarihi',
        'Sıklık', 'Faiz oranı', 'Kullanım tarihi', 'Durum'],
      rows: loans,
    },
    { name: 'Kredi ödeme planı', headers: ['Kredi', 'Taksit', 'Tarih', 'Tutar', 'Durum'], rows: schedule },
  ];
}

function obligationSheets(data: AppData): ExportSheet[] {
  const p = data.portfolio;
  const name = (o: Obligation) => text(data.labels[o.id]?.name ?? o.name);
  const of = (kind: Obligation['kind'][]) => (p.obligations ?? []).filter((o) => kind.includes(o.kind));
  return [
    {
      name: 'Taksitler',
      headers: ['Profil', 'Kart', 'Ad', 'Taksit tutarı', 'Taksit sayısı', 'İlk taksit tarihi', 'Faturalanan', 'Durum'],
      rows: of(['installment']).map((o) => [
        ownerName(p, o.id), o.source_id ? text(data.labels[o.source_id]?.name) : null, name(o), money(o.amount),
        o.count, date(o.first_date), o.billed_count ?? null, status(data, o.id),
      ]),
    },
    {
      name: 'Faturalar',
      headers: ['Profil', 'Ad', 'Tutar', 'İlk tarih', 'Sıklık', 'Bitiş tarihi', 'Değişken', 'Durum'],
      rows: of(['recurring']).map((o) => [
        ownerName(p, o.id), name(o), money(o.amount), date(o.first_date), FREQUENCY[o.frequency], date(o.end_date),
        data.labels[o.id]?.degisken ? 'Evet' : 'Hayır', status(data, o.id),
      ]),
    },
    {
      name: 'Çek ve senetler',
      headers: ['Profil', 'Tür', 'Banka', 'Ad', 'Tutar', 'Vade', 'Durum'],
      rows: of(['cheque', 'note']).map((o) => [
        ownerName(p, o.id), OBLIGATION[o.kind], text(data.labels[o.id]?.bank), name(o), money(o.amount),
        date(o.first_date), status(data, o.id),
      ]),
    },
  ];
}

function personalSheets(data: AppData): ExportSheet[] {
  const p = data.portfolio;
  const entries: PersonalDebtEntry[] = p.personal_debts ?? [];
  return [
    {
      name: 'Kişiye borçlar',
      headers: ['Profil', 'Kişi', 'Para birimi', 'Anapara', 'Taksit tutarı', 'Taksit sayısı', 'İlk taksit tarihi',
        'Vadesiz', 'Faiz oranı', 'Durum'],
      rows: entries.map(({ debt }) => [
        ownerName(p, debt.id), text(debt.counterparty), unitText(debt.unit), money(debt.principal, debt.unit),
        money(debt.installment_amount, debt.unit), debt.count ?? null, date(debt.first_date),
        debt.open_ended ? 'Evet' : 'Hayır', rate(debt.interest_rate_bp), status(data, debt.id),
      ]),
    },
  ];
}

function paymentSheet(data: AppData): ExportSheet {
  const rows: ExportValue[][] = (data.portfolio.payments ?? []).map((pay) => [
    date(pay.paid_on), PAYMENT[pay.kind] ?? pay.kind, money(pay.amount), TARGET[pay.target_type] ?? pay.target_type,
    pay.target_id, text(pay.reverses), pay.id,
  ]);
  for (const { debt, payments } of data.portfolio.personal_debts ?? []) {
    for (const pay of payments ?? []) {
      rows.push([date(pay.paid_on), 'Kişiye ödeme', money(pay.amount, debt.unit), 'Kişiye borç',
        text(debt.counterparty) ?? debt.id, null, text(pay.id)]);
    }
  }
  return { name: 'Ödemeler', headers: ['Tarih', 'Tür', 'Tutar', 'Ödenen', 'Kayıt', 'Geri alınan', 'Kimlik'], rows };
}

function otherSheets(data: AppData): ExportSheet[] {
  const p = data.portfolio;
  const owners = p.owners?.length ? p.owners : [DEFAULT_OWNER];
  return [
    {
      name: 'Hesaplar (KMH)',
      headers: ['Profil', 'Banka', 'Ad', 'Bakiye', 'Faiz oranı', 'Durum'],
      rows: (p.overdrafts ?? []).map(({ account: a }) => [
        ownerName(p, a.source_id), text(data.labels[a.source_id]?.bank), text(data.labels[a.source_id]?.name),
        money(a.balance), rate(a.rates[0]?.rate_monthly_bp), status(data, a.source_id),
      ]),
    },
    {
      name: 'Profiller',
      headers: ['Ad', 'Renk', 'Durum'],
      rows: owners.map((o) => [o.name, text(o.color), o.silindi ? 'Çöp kutusunda' : o.archived ? 'Arşivde' : null]),
    },
  ];
}

/** Every sheet of the export, in the order they are written. */
export function buildExport(data: AppData, ctx: CalcContext): ExportSheet[] {
  return [
    { name: 'Kayıtlar', headers: RECORD_HEADERS, rows: recordRows(data, ctx) },
    ...cardSheets(data),
    ...loanSheets(data, ctx),
    ...obligationSheets(data),
    ...personalSheets(data),
    paymentSheet(data),
    ...otherSheets(data),
  ];
}

/** "Pelundo kayıtları 2026-11-14.xlsx", then " (2)" and on before the extension. */
export const exportName = (today: string, attempt: number, extension = 'xlsx', sheet?: string): string =>
  `Pelundo kayıtları ${today}${attempt > 1 ? ` (${attempt})` : ''}${sheet ? ` - ${sheet}` : ''}.${extension}`;
