import { BANKS, bankGradient, bankLabelFields, nextPaletteGradient, type Bank } from '../catalog';
import type { AppData, CardEntry, Label, Loan, Obligation, PersonalDebt } from '../model/types';
import { addRecord, assignOwner, enterStatement, setPaidCount } from '../state';
import type { CardDraft, Draft, ObligationDraft } from './plan';

// Adding the ready rows of an import to the portfolio.

const compared = (s: string) => s.toLocaleLowerCase('tr').replace(/[^\p{L}\p{N}]/gu, '');

/** A catalog bank, else an ad-hoc one named by the text. */
export function bankFromText(text: string): Bank {
  const t = compared(text);
  if (t) {
    // An exact name wins over a prefix: "Ziraat Dinamik" is not "Ziraat Bankası".
    const found =
      BANKS.find((b) => compared(b.name) === t || compared(b.chip) === t) ??
      BANKS.find((b) => t.startsWith(compared(b.chip)) || compared(b.name).startsWith(t));
    if (found) return found;
  }
  const name = text.trim() || 'Banka';
  return { id: t || 'diger', name, chip: name };
}

function addCard(data: AppData, d: CardDraft, id: string, today: string, newId: () => string): AppData {
  const bank = bankFromText(d.source.bank_name);
  const entry: CardEntry = {
    account: {
      source_id: id,
      limit: d.source.limit,
      parent_card_id: null,
      tax_profile: 'individual',
      min_payment_bp: null,
      terms: [
        {
          statement_day: d.terms.statement_day,
          due_rule: d.terms.due_rule ?? 'offset_days',
          due_value: d.terms.due_value ?? 10,
          valid_from: null,
        },
      ],
      statements: [],
    },
  };
  const label: Label = {
    name: d.source.name || bank.name,
    ...bankLabelFields(bank),
    gradient: bankGradient(bank.id) ?? nextPaletteGradient(data.labels),
    updated_at: today,
  };
  if (d.source.last4) label.last4 = d.source.last4;
  let next = addRecord(data, id, label, { cards: [entry] });
  const s = d.statement;
  if (s) {
    next = enterStatement(
      next,
      id,
      {
        id: newId(),
        period_start: null,
        period_end: s.period_end,
        statement_amount: s.statement_amount,
        minimum_amount: s.minimum_amount,
        due_date: s.due_date,
        entered_by: 'import',
      },
      null,
      today,
    );
  }
  return next;
}

function labelOf(name: string | null, bankName: string | null, today: string): Label {
  const label: Label = { updated_at: today };
  if (name) label.name = name;
  if (bankName) {
    const bank = bankFromText(bankName);
    Object.assign(label, bankLabelFields(bank));
  }
  return label;
}

function addObligation(data: AppData, d: ObligationDraft, id: string, today: string): AppData | null {
  const o = d.obligation;
  switch (d.kind) {
    case 'loan': {
      if (o.installment_amount === null || o.first_date === null || o.count === null) return null;
      const loan: Loan = {
        id,
        principal: o.principal,
        installment_amount: o.installment_amount,
        count: o.count,
        first_date: o.first_date,
        frequency: 'monthly',
        drawn_on: null,
        tax_profile: 'individual',
        rates:
          o.rate_monthly_bp === null
            ? []
            : [{ rate_monthly_bp: o.rate_monthly_bp, valid_from: o.first_date, installment_amount: null }],
        balance_snapshots: [],
        early_close_fee_bp: null,
      };
      const added = addRecord(data, id, labelOf(o.name, o.bank_name, today), { loans: [loan] });
      return o.paid_count ? setPaidCount(added, id, o.paid_count, today) : added;
    }
    case 'cheque':
    case 'note': {
      if (o.first_date === null || o.installment_amount === null) return null;
      const name = o.counterparty ?? o.name;
      const entry: Obligation = {
        id,
        kind: d.kind,
        source_id: null,
        amount: o.installment_amount,
        first_date: o.first_date,
        frequency: 'monthly',
        count: 1,
        end_date: null,
      };
      return addRecord(data, id, labelOf(name, o.bank_name, today), { obligations: [entry] });
    }
    case 'recurring': {
      if (o.first_date === null || o.installment_amount === null) return null;
      const entry: Obligation = {
        id,
        kind: 'recurring',
        source_id: 'bank',
        amount: o.installment_amount,
        first_date: o.first_date,
        frequency: 'monthly',
        count: null,
        end_date: null,
      };
      const label = { ...labelOf(o.name, null, today), degisken: false };
      return addRecord(data, id, label, { obligations: [entry] });
    }
    case 'personal_debt': {
      if (o.principal === null) return null;
      const person = o.counterparty ?? o.name ?? '';
      const openEnded = o.open_ended || o.first_date === null;
      const debt: PersonalDebt = {
        id,
        counterparty: person,
        unit: o.unit,
        principal: o.principal,
        open_ended: openEnded,
        interest_rate_bp: o.rate_monthly_bp,
      };
      if (!openEnded) {
        const schedule = o.count !== null && o.installment_amount !== null && o.count > 1;
        debt.installment_amount = schedule ? o.installment_amount : o.principal;
        debt.count = schedule ? o.count : 1;
        debt.first_date = o.first_date!;
        debt.frequency = 'monthly';
      }
      return addRecord(data, id, labelOf(person, null, today), { personal_debts: [{ debt }] });
    }
    default:
      return null;
  }
}

export function applyImport(
  data: AppData,
  drafts: readonly Draft[],
  ownerId: string,
  today: string,
  newId: () => string,
): { data: AppData; eklenen: number; atlanan: number } {
  let next = data;
  let eklenen = 0;
  let atlanan = 0;
  for (const d of drafts) {
    const id = newId();
    const added =
      d.kind === 'card'
        ? addCard(next, d, id, today, newId)
        : d.kind === 'overdraft'
          ? null
          : addObligation(next, d, id, today);
    if (!added) {
      atlanan++;
      continue;
    }
    next = assignOwner(added, id, ownerId);
    eklenen++;
  }
  return { data: next, eklenen, atlanan };
}
