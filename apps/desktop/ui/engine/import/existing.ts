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
      return key(d.kind, named(o.counterparty ?? o.name), o.principal);
    case 'recurring':
      return key(d.kind, named(o.name), o.installment_amount);
    default:
      return key(d.kind, named(o.name), o.first_date, o.installment_amount);
  }
}

/** The keys of every record in the portfolio that an import could have added. */
export function existingKeys(data: AppData): Set<string> {
  const keys = new Set<string>();
  const p = data.portfolio;
  const label = (id: string): Label | null => {
    const l = data.labels[id];
    return l && !l.silindi ? l : null;
  };
  for (const c of p.cards ?? []) {
    const l = label(c.account.source_id);
    if (l) keys.add(key('card', l.bank_id, named(l.name), l.last4));
  }
  for (const loan of p.loans ?? []) {
    const l = label(loan.id);
    if (l) {
      keys.add(key('loan', named(l.name), loan.first_date, loan.installment_amount));
      keys.add(key('installment', named(l.name), loan.first_date, loan.installment_amount));
    }
  }
  for (const o of p.obligations ?? []) {
    const l = label(o.id);
    if (!l) continue;
    if (o.kind === 'recurring') keys.add(key('recurring', named(l.name), o.amount));
    else keys.add(key(o.kind, named(l.name), o.first_date, o.amount));
  }
  for (const { debt } of p.personal_debts ?? []) {
    if (label(debt.id)) keys.add(key('personal_debt', named(debt.counterparty), debt.principal));
  }
  return keys;
}
