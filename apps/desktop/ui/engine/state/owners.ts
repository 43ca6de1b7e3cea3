import type { AppData, CardEntry, Obligation, Owner, Portfolio } from '../model/types';
import { findRecord, keepRecords, mapRecords, replaceEntry, type RecordEntry } from './records';

export const DEFAULT_OWNER_ID = 'kisisel';
export const DEFAULT_OWNER: Owner = { id: DEFAULT_OWNER_ID, name: 'Kişisel', color: '#19b5a8' };
export const OWNER_PALETTE = [
  '#19b5a8',
  '#4c7dff',
  '#e0457f',
  '#e3a42c',
  '#cc6a3c',
  '#7f9a3a',
  '#2f9fc8',
  '#8c97b0',
] as const;
// The owner filter's value for "every owner".
export const ALL_OWNERS = 'tumu';

const firstOwner = (p: Portfolio) => p.owners?.[0]?.id;

function cardOwner(p: Portfolio, id: string, seen = new Set<string>()): string | undefined {
  seen.add(id);
  const card = p.cards?.find((c) => c.account.source_id === id);
  if (!card) return undefined;
  if (card.owner_id) return card.owner_id;
  const parent = card.account.parent_card_id;
  if (parent && !seen.has(parent) && p.cards?.some((c) => c.account.source_id === parent)) {
    return cardOwner(p, parent, seen);
  }
  return firstOwner(p);
}

const isCard = (p: Portfolio, id: string | null | undefined) =>
  !!id && !!p.cards?.some((c) => c.account.source_id === id);

export function ownerOf(p: Portfolio, id: string): string | undefined {
  const found = findRecord(p, id);
  if (!found) return undefined;
  if (found.kind === 'card') return cardOwner(p, id);
  const entry = found.entry as { owner_id?: string };
  if (entry.owner_id) return entry.owner_id;
  if (found.kind === 'obligation') {
    const source = (found.entry as Obligation).source_id;
    if (source && isCard(p, source)) return cardOwner(p, source);
  }
  return firstOwner(p);
}

export function ownerIdOrDefault(p: Portfolio, id: string): string {
  return ownerOf(p, id) ?? DEFAULT_OWNER_ID;
}

export function ownerName(p: Portfolio, id: string): string {
  const owner = ownerIdOrDefault(p, id);
  return withOwners(p).owners!.find((o) => o.id === owner)?.name ?? '';
}

export function withOwners(p: Portfolio): Portfolio {
  return p.owners?.length ? p : { ...p, owners: [DEFAULT_OWNER] };
}

export function activeOwners(p: Portfolio): Owner[] {
  const active = (p.owners ?? []).filter((o) => !o.archived);
  return active.length ? active : [DEFAULT_OWNER];
}

export function filterByOwner(p: Portfolio, owner: string): Portfolio {
  return keepRecords(p, (_kind, id) => ownerIdOrDefault(p, id) === owner);
}

export function addOwner(data: AppData, owner: Owner): AppData {
  const p = withOwners(data.portfolio);
  return { ...data, portfolio: { ...p, owners: [...p.owners!, owner] } };
}

// Records that follow another record's owner (supplementary cards, bills paid by card) stay
// implicit; everything else gets the first owner written on it.
export function withExplicitOwners(p: Portfolio): Portfolio {
  const owned = withOwners(p);
  const first = owned.owners![0].id;
  return mapRecords(owned, (kind, entry) => {
    if ((entry as { owner_id?: string }).owner_id) return entry;
    if (kind === 'card' && (entry as CardEntry).account.parent_card_id) return entry;
    if (kind === 'obligation' && isCard(p, (entry as Obligation).source_id)) return entry;
    return { ...entry, owner_id: first } as RecordEntry;
  });
}

export function moveOwner(data: AppData, ownerId: string, step: -1 | 1): AppData {
  const p = withExplicitOwners(data.portfolio);
  const owners = p.owners!;
  const active = owners.filter((o) => !o.archived);
  const at = active.findIndex((o) => o.id === ownerId);
  const neighbour = at < 0 ? undefined : active[at + step];
  if (!neighbour) return data;
  const next = [...owners];
  const i = owners.findIndex((o) => o.id === ownerId);
  const j = owners.findIndex((o) => o.id === neighbour.id);
  [next[i], next[j]] = [next[j], next[i]];
  return { ...data, portfolio: { ...p, owners: next } };
}

export function assignOwner(data: AppData, recordId: string, ownerId: string): AppData {
  const found = findRecord(data.portfolio, recordId);
  if (!found) return data;
  const entry = { ...found.entry, owner_id: ownerId } as RecordEntry;
  return { ...data, portfolio: replaceEntry(data.portfolio, found, entry) };
}

// Position of an owner's name among the active owners; unknown names sort last.
export function ownerSortKey(p: Portfolio): (name: string) => number {
  const names = activeOwners(p).map((o) => o.name);
  return (name) => {
    const i = names.indexOf(name);
    return i < 0 ? names.length : i;
  };
}
