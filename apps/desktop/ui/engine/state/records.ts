import type {
  CardEntry,
  Label,
  Loan,
  Obligation,
  OverdraftEntry,
  PersonalDebtEntry,
  Portfolio,
} from '../model/types';

// The five lists that hold the user's records, each named by its record id.
export type RecordKind = 'card' | 'overdraft' | 'loan' | 'obligation' | 'personal_debt';

export const RECORD_LISTS = {
  card: 'cards',
  overdraft: 'overdrafts',
  loan: 'loans',
  obligation: 'obligations',
  personal_debt: 'personal_debts',
} as const;

export type RecordList = (typeof RECORD_LISTS)[RecordKind];
export type RecordEntry = CardEntry | OverdraftEntry | Loan | Obligation | PersonalDebtEntry;

export const cardId = (c: CardEntry) => c.account.source_id;
export const overdraftId = (o: OverdraftEntry) => o.account.source_id;
export const debtId = (d: PersonalDebtEntry) => d.debt.id;

export function entryId(kind: RecordKind, entry: RecordEntry): string {
  switch (kind) {
    case 'card':
      return cardId(entry as CardEntry);
    case 'overdraft':
      return overdraftId(entry as OverdraftEntry);
    case 'personal_debt':
      return debtId(entry as PersonalDebtEntry);
    default:
      return (entry as Loan | Obligation).id;
  }
}

export interface FoundRecord {
  kind: RecordKind;
  list: RecordList;
  index: number;
  entry: RecordEntry;
}

export const RECORD_KINDS = Object.keys(RECORD_LISTS) as RecordKind[];

export function findRecord(p: Portfolio, id: string): FoundRecord | undefined {
  for (const kind of RECORD_KINDS) {
    const list = RECORD_LISTS[kind];
    const entries = (p[list] ?? []) as RecordEntry[];
    const index = entries.findIndex((e) => entryId(kind, e) === id);
    if (index >= 0) return { kind, list, index, entry: entries[index] };
  }
  return undefined;
}

// Every record id of the portfolio, list by list.
export function recordIds(p: Portfolio): string[] {
  return RECORD_KINDS.flatMap((kind) =>
    ((p[RECORD_LISTS[kind]] ?? []) as RecordEntry[]).map((e) => entryId(kind, e)),
  );
}

// The portfolio with every list kept only where the test holds.
export function keepRecords(
  p: Portfolio,
  keep: (kind: RecordKind, id: string, entry: RecordEntry) => boolean,
): Portfolio {
  const out: Portfolio = { ...p };
  for (const kind of RECORD_KINDS) {
    const list = RECORD_LISTS[kind];
    const entries = p[list] as RecordEntry[] | undefined;
    if (entries)
      (out as Record<string, unknown>)[list] = entries.filter((e) =>
        keep(kind, entryId(kind, e), e),
      );
  }
  return out;
}

// The portfolio with every entry passed through `map` (same object when it returns its input).
export function mapRecords(
  p: Portfolio,
  map: (kind: RecordKind, entry: RecordEntry) => RecordEntry,
): Portfolio {
  let changed = false;
  const out: Portfolio = { ...p };
  for (const kind of RECORD_KINDS) {
    const list = RECORD_LISTS[kind];
    const entries = p[list] as RecordEntry[] | undefined;
    if (!entries) continue;
    const next = entries.map((e) => map(kind, e));
    if (next.some((e, i) => e !== entries[i])) {
      changed = true;
      (out as Record<string, unknown>)[list] = next;
    }
  }
  return changed ? out : p;
}

export function replaceEntry(p: Portfolio, found: FoundRecord, entry: RecordEntry): Portfolio {
  const entries = [...(p[found.list] as RecordEntry[])];
  entries[found.index] = entry;
  return { ...p, [found.list]: entries };
}

// Kind names shown in the archive and trash lists.
export function recordKindName(found: FoundRecord): string {
  switch (found.kind) {
    case 'card':
      return (found.entry as CardEntry).account.parent_card_id ? 'Ek kart' : 'Kart';
    case 'overdraft':
      return 'Hesap (KMH)';
    case 'loan':
      return 'Kredi';
    case 'personal_debt':
      return 'Kişiye borç';
    case 'obligation':
      return OBLIGATION_KIND_NAMES[(found.entry as Obligation).kind] ?? 'Ödeme';
  }
}

const OBLIGATION_KIND_NAMES: Record<string, string> = {
  installment: 'Taksit',
  recurring: 'Düzenli ödeme',
  cheque: 'Çek',
  note: 'Senet',
};

/** A record's name everywhere: its label's name, else its own name, else the person it is owed to, else its id. */
export function displayName(data: { portfolio: Portfolio; labels: Record<string, Label> }, id: string): string {
  const named = data.labels[id]?.name;
  if (named) return named;
  const found = findRecord(data.portfolio, id);
  if (found?.kind === 'obligation') return (found.entry as Obligation).name || id;
  if (found?.kind === 'personal_debt') return (found.entry as PersonalDebtEntry).debt.counterparty || id;
  return id;
}

export const trCollator = new Intl.Collator('tr');
