import { BANK_PALETTE, bankGradient, bankLabelFields } from '../catalog';
import type { AppData, CardEntry, CardNetwork, Label, Owner } from '../model/types';
import { addOwner, addRecord, assignOwner, DEFAULT_OWNER_ID, findRecord, OWNER_PALETTE, setCardDebt } from '../state';
import { decimalToMinor, isNegativeDecimal, MoneyError, readAmountText, type Decimal } from '../core';
import { bankFromText } from './apply';

// Cards and profiles from the previous generation's JSON export.

interface LegacyOwner {
  id?: unknown;
  name?: unknown;
  color?: unknown;
  owner_type?: unknown;
}
interface LegacyCard {
  id?: unknown;
  bank?: unknown;
  nickname?: unknown;
  statement_day?: unknown;
  due_day?: unknown;
  limit_amount?: unknown;
  current_debt?: unknown;
  last4?: unknown;
  network?: unknown;
  parent_card_id?: unknown;
  card_kind?: unknown;
  is_active?: unknown;
  owner_id?: unknown;
}
export interface LegacyData {
  owners?: LegacyOwner[];
  cards?: LegacyCard[];
  transactions_count?: unknown;
}

export interface LegacyResult {
  data: AppData;
  sahip: number;
  kart: number;
  guncellenen: number;
  atlanan: number;
  hareket: number;
  /** Cards left out (or not refreshed) because an amount could not be read, each with its reason. */
  okunamayan: { kart: string; neden: string }[];
}

const text = (v: unknown): string => (typeof v === 'string' ? v.trim() : typeof v === 'number' ? String(v) : '');

type Lira = { ok: true; kurus: number | null } | { ok: false };

/** Lira in kuruş: a JSON number, or a text read as the forms read it ("1.234,50", "40.000",
 * "40000,50"); empty is none, anything else is not read. */
function lira(v: unknown): Lira {
  let d: Decimal | null = null;
  if (typeof v === 'number') {
    const m = Number.isFinite(v) ? /^(-?)(\d+)(?:\.(\d+))?$/.exec(String(v)) : null;
    if (m) d = { sign: m[1] ? -1 : 1, int: m[2], frac: m[3] ?? '' };
  } else if (v === undefined || v === null || text(v) === '') return { ok: true, kurus: null };
  else if (typeof v === 'string') {
    const read = readAmountText(v);
    if (read.kind === 'ok' && (read.unit ?? 'TRY') === 'TRY') d = read.value;
  }
  if (!d || isNegativeDecimal(d)) return { ok: false };
  try {
    return { ok: true, kurus: decimalToMinor(d, 2) };
  } catch (e) {
    if (e instanceof MoneyError) return { ok: false };
    throw e;
  }
}

function day(v: unknown): number | null {
  const n = Number(text(v));
  return Number.isInteger(n) && n >= 1 && n <= 31 ? n : null;
}

const NETWORKS: Record<string, CardNetwork> = { visa: 'visa', master: 'mastercard', troy: 'troy', amex: 'amex' };

export function isLegacyData(value: unknown): value is LegacyData {
  return typeof value === 'object' && value !== null && Array.isArray((value as LegacyData).cards);
}

export function importLegacy(data: AppData, legacy: LegacyData, today: string): LegacyResult {
  let next = data;
  let sahip = 0;
  const owners = (legacy.owners ?? []).filter((o) => text(o.id));
  const ownerMap = new Map(owners.map((o) => [text(o.id), text(o.id)]));
  const business = new Set(owners.filter((o) => o.owner_type === 'business').map((o) => text(o.id)));

  const personal = owners.find((o) => o.owner_type === 'personal');
  // A second run finds the personal owner it made the first time under the default id.
  const madeBefore = next.portfolio.owners?.some(
    (o) => o.id === DEFAULT_OWNER_ID && personal && o.name === text(personal.name),
  );
  if (madeBefore) ownerMap.set(text(personal!.id), DEFAULT_OWNER_ID);
  else if (!next.portfolio.owners?.length && personal) {
    const color = text(personal.color) || '#19b5a8';
    const owner: Owner = { id: DEFAULT_OWNER_ID, name: text(personal.name) || 'Kişisel', color };
    next = { ...next, portfolio: { ...next.portfolio, owners: [owner] } };
    ownerMap.set(text(personal.id), DEFAULT_OWNER_ID);
    sahip++;
  }
  owners.forEach((o, position) => {
    const id = ownerMap.get(text(o.id))!;
    if (next.portfolio.owners?.some((x) => x.id === id)) return;
    const color = text(o.color) || OWNER_PALETTE[(position + 1) % OWNER_PALETTE.length];
    next = addOwner(next, { id, name: text(o.name) || id, color });
    sahip++;
  });

  let kart = 0;
  let guncellenen = 0;
  let atlanan = 0;
  const okunamayan: LegacyResult['okunamayan'] = [];
  const cards = (legacy.cards ?? []).filter((c) => text(c.id));
  const isMain = (c: LegacyCard) => !text(c.parent_card_id);
  const ordered = [...cards.filter(isMain), ...cards.filter((c) => !isMain(c))];
  for (const c of ordered) {
    const id = text(c.id);
    const debt = lira(c.current_debt);
    const limit = lira(c.limit_amount);
    if (!debt.ok || !limit.ok) {
      const [what, value] = !debt.ok ? ['güncel borç', c.current_debt] : ['limit', c.limit_amount];
      okunamayan.push({ kart: text(c.nickname) || text(c.bank) || id, neden: `${what} okunamadı: ${text(value)}` });
      continue;
    }
    const existing = findRecord(next.portfolio, id);
    if (existing) {
      if (existing.kind !== 'card') {
        atlanan++;
        continue;
      }
      const account = (existing.entry as CardEntry).account;
      const snapshots = account.balance_snapshots ?? [];
      if (!account.parent_card_id && debt.kurus !== null && snapshots[snapshots.length - 1]?.amount !== debt.kurus) {
        next = setCardDebt(next, id, today, debt.kurus, today);
        guncellenen++;
      }
      continue;
    }
    const statementDay = day(c.statement_day);
    const dueDay = day(c.due_day);
    const parent = isMain(c) ? null : text(c.parent_card_id);
    if (statementDay === null || dueDay === null || (parent && findRecord(next.portfolio, parent)?.kind !== 'card')) {
      atlanan++;
      continue;
    }
    const bank = bankFromText(text(c.bank));
    const owner = ownerMap.get(text(c.owner_id));
    const entry: CardEntry = {
      account: {
        source_id: id,
        limit: parent ? null : limit.kurus,
        parent_card_id: parent,
        tax_profile: owner && business.has(text(c.owner_id)) ? 'commercial' : 'individual',
        terms: [{ statement_day: statementDay, due_rule: 'fixed_day', due_value: dueDay, valid_from: null }],
        statements: [],
      },
    };
    if (c.is_active === false) entry.account.inactive = true;
    const label: Label = {
      name: text(c.nickname) || bank.chip,
      ...bankLabelFields(bank),
      gradient: bankGradient(bank.id) ?? BANK_PALETTE[kart % BANK_PALETTE.length].gradient,
      updated_at: today,
    };
    const last4 = text(c.last4);
    if (/^\d{4}$/.test(last4)) label.last4 = last4;
    const network = NETWORKS[text(c.network)];
    if (network) label.network = network;
    next = addRecord(next, id, label, { cards: [entry] });
    if (!parent && debt.kurus !== null) next = setCardDebt(next, id, today, debt.kurus, today);
    if (owner) next = assignOwner(next, id, owner);
    kart++;
  }
  const hareket = Number(legacy.transactions_count);
  return { data: next, sahip, kart, guncellenen, atlanan, hareket: Number.isInteger(hareket) && hareket > 0 ? hareket : 0, okunamayan };
}
