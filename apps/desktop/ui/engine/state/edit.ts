import type {
  AppData,
  BalanceSnapshot,
  CardEntry,
  Label,
  Loan,
  Obligation,
  OverdraftEntry,
  PersonalDebtEntry,
  Portfolio,
  RateRow,
} from '../model/types';
import { omit } from './omit';
import { entryId, findRecord, RECORD_LISTS, type RecordEntry, type RecordKind } from './records';

// New entries by list, as an add form produces them.
export type NewEntries = {
  [
    K in keyof typeof RECORD_LISTS as (typeof RECORD_LISTS)[K]
  ]?: Portfolio[(typeof RECORD_LISTS)[K]];
};

export function addRecord(data: AppData, id: string, label: Label, entries: NewEntries): AppData {
  const portfolio: Portfolio = { ...data.portfolio };
  for (const [list, added] of Object.entries(entries) as [
    keyof NewEntries,
    RecordEntry[] | undefined,
  ][]) {
    if (added?.length)
      (portfolio as Record<string, unknown>)[list] = [
        ...((portfolio[list] ?? []) as RecordEntry[]),
        ...added,
      ];
  }
  return { portfolio, labels: { ...data.labels, [id]: label } };
}

// A rate change is recorded from today on; an unchanged last rate keeps the history as it is.
export function mergeRates<R extends RateRow>(
  old: readonly R[],
  next: readonly R[],
  today: string,
): R[] {
  if (!next.length) return [...old];
  const last = next[next.length - 1];
  if (old.length && old[old.length - 1].rate_monthly_bp === last.rate_monthly_bp) return [...old];
  if (!old.length) return [...next];
  return [...old.filter((r) => r.valid_from !== today), { ...last, valid_from: today }];
}

function mergeOverdraft(old: OverdraftEntry, next: OverdraftEntry, today: string): OverdraftEntry {
  let snapshots: BalanceSnapshot[] = [...old.account.balance_snapshots];
  if (next.account.balance !== old.account.balance) {
    snapshots = snapshots.filter((s) => s.as_of !== today);
    snapshots.push({ as_of: today, amount: next.account.balance, entered_by: 'user' });
    snapshots.sort((a, b) => (a.as_of < b.as_of ? -1 : a.as_of > b.as_of ? 1 : 0));
  }
  const account = {
    ...next.account,
    rates: mergeRates(old.account.rates, next.account.rates, today),
    balance_snapshots: snapshots,
  };
  if (old.account.charges) account.charges = old.account.charges;
  else delete account.charges;
  const entry: OverdraftEntry = { ...next, account };
  if (old.periods) entry.periods = old.periods;
  else delete entry.periods;
  return entry;
}

function mergeLoan(old: Loan, next: Loan): Loan {
  const merged: Loan = {
    ...next,
    rates: next.rates.length ? [next.rates[0], ...old.rates.slice(1)] : old.rates,
    balance_snapshots: old.balance_snapshots,
  };
  if (old.paid_count !== undefined) merged.paid_count = old.paid_count;
  else delete merged.paid_count;
  return merged;
}

function mergeCard(old: CardEntry, next: CardEntry, today: string): CardEntry {
  const account = { ...next.account, statements: old.account.statements };
  for (const key of ['installments', 'balance_snapshots', 'inactive'] as const) {
    if (old.account[key] !== undefined)
      (account as Record<string, unknown>)[key] = old.account[key];
    else delete account[key];
  }
  const rates = mergeRates(old.rates ?? [], next.rates ?? [], today);
  const entry: CardEntry = { ...next, account };
  if (rates.length || old.rates || next.rates) entry.rates = rates;
  return entry;
}

function mergeEntry(
  kind: RecordKind,
  old: RecordEntry,
  next: RecordEntry,
  today: string,
): RecordEntry {
  switch (kind) {
    case 'overdraft':
      return mergeOverdraft(old as OverdraftEntry, next as OverdraftEntry, today);
    case 'loan':
      return mergeLoan(old as Loan, next as Loan);
    case 'personal_debt': {
      const payments = (old as PersonalDebtEntry).payments;
      const rest = omit(next as PersonalDebtEntry, 'payments');
      return payments ? { ...rest, payments } : rest;
    }
    case 'card':
      return mergeCard(old as CardEntry, next as CardEntry, today);
    case 'obligation': {
      // Never more billed than the count it is edited down to.
      const count = (next as Obligation).count;
      let billed = (old as Obligation).billed_count;
      if (billed != null && count != null && billed > count) billed = count;
      const rest = omit(next as Obligation, 'billed_count');
      return billed !== undefined ? { ...rest, billed_count: billed } : rest;
    }
  }
}

function withId(kind: RecordKind, entry: RecordEntry, id: string): RecordEntry {
  switch (kind) {
    case 'card':
    case 'overdraft': {
      const e = entry as CardEntry | OverdraftEntry;
      return { ...e, account: { ...e.account, source_id: id } } as RecordEntry;
    }
    case 'personal_debt': {
      const e = entry as PersonalDebtEntry;
      return { ...e, debt: { ...e.debt, id } };
    }
    default:
      return { ...(entry as Loan | Obligation), id };
  }
}

function withOwner(entry: RecordEntry, owner: string | undefined): RecordEntry {
  const rest = omit(entry as RecordEntry & { owner_id?: string }, 'owner_id');
  return (owner ? { ...rest, owner_id: owner } : rest) as RecordEntry;
}

// A form's change: a plain add, or, for an existing record, the add re-run and merged into
// the old record so its history (statements, payments, snapshots, rate changes) survives.
export function editRecord(
  id: string | null | undefined,
  add: (data: AppData) => AppData,
  today: string,
): (data: AppData) => AppData {
  if (!id) return add;
  return (data) => {
    const found = findRecord(data.portfolio, id);
    if (!found) return add(data);
    const list = [...(data.portfolio[found.list] as RecordEntry[])];
    list.splice(found.index, 1);
    const added = add({ ...data, portfolio: { ...data.portfolio, [found.list]: list } });
    const after = (added.portfolio[found.list] ?? []) as RecordEntry[];
    if (after.length <= list.length) return data;
    const fresh = after[after.length - 1];
    const freshId = entryId(found.kind, fresh);
    const merged = withOwner(
      withId(found.kind, mergeEntry(found.kind, found.entry, fresh, today), id),
      (found.entry as { owner_id?: string }).owner_id,
    );
    const rebuilt = after.slice(0, -1);
    rebuilt.splice(found.index, 0, merged);
    const labels = { ...added.labels };
    const newLabel = labels[freshId];
    if (freshId !== id) delete labels[freshId];
    labels[id] = { ...data.labels[id], ...newLabel, updated_at: today };
    return { portfolio: { ...added.portfolio, [found.list]: rebuilt }, labels };
  };
}
