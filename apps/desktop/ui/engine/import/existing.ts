import type { AppData, Label } from '../model/types';
import { bankFromText } from './apply';
import { normalizeKey } from './columns';
import type { Draft } from './plan';

// Recognising, in a file imported again, the rows that are already records of the portfolio:
// a draft and a stored record give the same key when applying the draft would add that record.

const key = (...parts: (string | number | null | undefined)[]) =>
  parts.map((p) => p ?? '').join('|');
const named = (text: string | null | undefined) => normalizeKey(text ?? '');

/** The key of the record that applying this draft would add. */
export function draftKey(d: Draft): string {
  if (d.kind === 'card') {
    const bank = bankFromText(d.source.bank_name);
    return key('card', bank.id, named(d.source.name || bank.name), d.source.last4);
  }
  if (d.kind === 'overdraft')
    return key('overdraft', bankFromText(d.source.bank_name).id, named(d.source.name));
  const o = d.obligation;
  switch (d.kind) {
    case 'cheque':
    case 'note':
      return key(d.kind, named(o.counterparty ?? o.name), o.first_date, o.installment_amount);
    case 'personal_debt':
      return key(d.kind, named(o.counterparty ?? o.name), o.unit, o.principal);
    case 'recurring':
      return key(d.kind, named(o.name), o.installment_amount);
    default:
      return key(d.kind, named(o.name), o.first_date, o.installment_amount);
  }
}

/** The keys of every record in the portfolio that an import could have added, those in the
 * trash too (a restore would bring back a second one). A record without a label is known by
 * its own fields, as the export writes it. */
export function existingKeys(data: AppData): Set<string> {
  const keys = new Set<string>();
  const p = data.portfolio;
  const label = (id: string): Label => data.labels[id] ?? {};
  for (const c of p.cards ?? []) {
    const l = label(c.account.source_id);
    const bank = l.bank_id ?? bankFromText(l.bank ?? '').id;
    keys.add(key('card', bank, named(l.name || l.bank), l.last4));
  }
  for (const loan of p.loans ?? []) {
    const l = label(loan.id);
    const name = named(l.name || l.bank);
    keys.add(key('loan', name, loan.first_date, loan.installment_amount));
    keys.add(key('installment', name, loan.first_date, loan.installment_amount));
  }
  for (const o of p.obligations ?? []) {
    const l = label(o.id);
    const name = named(l.name || o.name || l.bank);
    if (o.kind === 'recurring') keys.add(key('recurring', name, o.amount));
    else keys.add(key(o.kind, name, o.first_date, o.amount));
  }
  for (const { debt } of p.personal_debts ?? []) {
    keys.add(key('personal_debt', named(debt.counterparty), debt.unit, debt.principal));
  }
  return keys;
}
