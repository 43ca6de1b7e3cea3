// The write guard: a change to a shared profile that the user's role there does not allow is
// refused before it is applied or saved.
import {
  canonicalJson,
  toRecords,
  type AppData,
  type CalcContext,
  type Label,
  type Portfolio,
  type StoredRecord,
} from '../engine';
import { ownerIndex } from './owners';
import { shared } from './order';
import type { Rol } from './roles';

const limited = (rol: Rol | null | undefined) => rol === 'muhasebeci' || rol === 'goruntuleyici';

const LISTS = [
  'cards',
  'overdrafts',
  'loans',
  'obligations',
  'personal_debts',
  'payments',
  'owners',
  'fx_rates',
  'custom_holidays',
] as const;

// Changes are pure and keep every untouched entry as it was, so the entries that are not in the
// other value are the whole change: only their records are compared, not 10,000 of them.
function changedParts(once: AppData, sonra: AppData): [AppData, AppData] {
  const a: Portfolio = { owners: [] };
  const b: Portfolio = { owners: [] };
  for (const list of LISTS) {
    const before = (once.portfolio[list] ?? []) as object[];
    const after = (sonra.portfolio[list] ?? []) as object[];
    if (before === after) continue;
    const kept = new Set<object>(after);
    const had = new Set<object>(before);
    (a as Record<string, object[]>)[list] = before.filter((e) => !kept.has(e));
    (b as Record<string, object[]>)[list] = after.filter((e) => !had.has(e));
  }
  const la: Record<string, Label> = {};
  const lb: Record<string, Label> = {};
  if (once.labels !== sonra.labels) {
    for (const [id, l] of Object.entries(once.labels ?? {}))
      if (sonra.labels?.[id] !== l) la[id] = l;
    for (const [id, l] of Object.entries(sonra.labels ?? {}))
      if (once.labels?.[id] !== l) lb[id] = l;
  }
  return [
    { portfolio: a, labels: la },
    { portfolio: b, labels: lb },
  ];
}

function byKey(
  records: readonly StoredRecord[],
  ownerOf: (r: StoredRecord) => string | undefined,
  fallback: string,
): Map<string, Map<string, string>> {
  const out = new Map<string, Map<string, string>>();
  for (const r of records) {
    const owner = ownerOf(r) ?? fallback;
    let m = out.get(owner);
    if (!m) out.set(owner, (m = new Map()));
    m.set(`${r.entity}|${r.id}`, canonicalJson(r.data));
  }
  return out;
}

export function writeGuard(
  once: AppData,
  sonra: AppData,
  ctx: CalcContext,
  rolOf: (owner: string) => Rol | null | undefined,
): string | null {
  const owners = once.portfolio.owners ?? [];
  if (!owners.some((o) => limited(rolOf(o.id)))) return null;
  const fallback = owners.find((o) => !rolOf(o.id) || rolOf(o.id) === 'sahip')?.id ?? '';
  const [was, is] = changedParts(once, sonra);
  const oldIndex = ownerIndex(once, ctx);
  const newIndex = ownerIndex(sonra, ctx);
  const before = byKey(toRecords(was).map(shared), (r) => oldIndex.recordOwner(r), fallback);
  const after = byKey(toRecords(is).map(shared), (r) => newIndex.recordOwner(r), fallback);
  for (const o of owners) {
    const rol = rolOf(o.id);
    if (!limited(rol)) continue;
    const name = o.name || 'Bu profil';
    const old = before.get(o.id) ?? new Map<string, string>();
    const now = after.get(o.id) ?? new Map<string, string>();
    for (const [key, text] of now) {
      if (old.get(key) === text) continue;
      if (rol === 'muhasebeci' && key.startsWith('payments|') && !old.has(key)) continue;
      return rol === 'muhasebeci'
        ? `${name} profilinde rolün Muhasebeci: yalnız Ödendi işaretleyebilirsin, kayıt değiştiremezsin.`
        : `${name} profilinde rolün Görüntüleyici: değişiklik yapamazsın.`;
    }
    for (const key of old.keys()) {
      if (!now.has(key)) return `${name} profilinde kayıt silme yetkin yok.`;
    }
  }
  return null;
}
