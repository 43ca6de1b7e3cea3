// One synchronisation of the local data with the encrypted copies on the backend, and the
// switch that turns sharing on.
import {
  canonicalJson,
  fromRecords,
  toRecords,
  type AppData,
  type CalcContext,
  type JsonObject,
  type StoredRecord,
} from '../engine';
import type { BackendClient } from './client';
import { SunucuHatasi, oturumYok } from './errors';
import { belongsTo, openRow, parentIn, readable, type Ayrilan } from './intake';
import { newUnitKey, unwrapUnitKey, wrapUnitKey, type Kimlik } from './keys';
import { ensureOwnerIds, reassignOwners, recordsByOwner } from './owners';
import { encryptRecord, type Acilan } from './records';
import { canWrite, type Rol } from './roles';

export interface BirimDurumu {
  anahtar: string;
  anahtar_surumu: number;
  rol: Rol;
  son_surum: number;
}

export interface EsitlemeDurumu {
  acik: boolean;
  kimlik: Kimlik | null;
  birimler: Record<string, BirimDurumu>;
  gonderilen: Record<string, string>;
  son_esitleme: string | null;
  /** The highest revision seen of each record, by record key: nothing older is taken. */
  revizyon?: Record<string, number>;
  /** Pulled rows kept aside, by record key. */
  ayrilan?: Record<string, Ayrilan>;
}

export const ILK_DURUM: EsitlemeDurumu = {
  acik: false,
  kimlik: null,
  birimler: {},
  gonderilen: {},
  son_esitleme: null,
};

export const KIMLIK_GEREKLI = 'Önce kimlik hazırlanmalı.';
export const PAGE = 500;
export const CHUNK = 200;
export const MINIMAL = 'return=minimal';
export const CONFLICT = 'birim,varlik,id';

export interface Uyelik {
  birim: string;
  eposta: string;
  kullanici: string | null;
  rol: Rol;
  sarili_anahtar: string | null;
  anahtar_surumu: number | null;
  davet_eden: string | null;
  olusturma?: string;
}

export interface KayitSatiri {
  varlik: string;
  id: string;
  sifreli: string;
  anahtar_surumu: number;
  silindi: boolean;
  surum: number;
}

/** An invitation to somebody else's unit, waiting for the user's consent. */
export interface Davet {
  birim: string;
  rol: Rol;
  davet_eden: string | null;
}

export interface EsitlemeSonucu {
  data: AppData;
  durum: EsitlemeDurumu;
  gonderilen: number;
  alinan: number;
  davetler: Davet[];
  /** Rows older than the revision already held, ignored. */
  eski: number;
}

export type IdGenerator = () => string;
export const randomId: IdGenerator = () => crypto.randomUUID();

export const recordKey = (birim: string, varlik: string, id: string) => `${birim}|${varlik}|${id}`;

export function splitKey(key: string): { birim: string; varlik: string; id: string } {
  const a = key.indexOf('|');
  const b = key.indexOf('|', a + 1);
  return { birim: key.slice(0, a), varlik: key.slice(a + 1, b), id: key.slice(b + 1) };
}

export const enc = encodeURIComponent;

export function signedIn(client: BackendClient): { id: string; eposta: string } {
  const login = client.oturum;
  if (!login) throw oturumYok();
  return login.kullanici;
}

function needIdentity(durum: EsitlemeDurumu): Kimlik {
  if (!durum.kimlik) throw new Error(KIMLIK_GEREKLI);
  return durum.kimlik;
}

export function post(client: BackendClient, yol: string, body: unknown, tercih = MINIMAL) {
  return client.rest(yol, { method: 'POST', body: JSON.stringify(body), tercih });
}

export function patch(client: BackendClient, yol: string, body: unknown) {
  return client.rest(yol, { method: 'PATCH', body: JSON.stringify(body), tercih: MINIMAL });
}

/** Rows in chunks of 200, one upsert each, two requests under way at a time. */
export async function upload(client: BackendClient, rows: readonly object[]): Promise<void> {
  let next = 0;
  const lane = async () => {
    while (next < rows.length) {
      const from = next;
      next += CHUNK;
      await client.upsert('kayitlar', rows.slice(from, from + CHUNK), CONFLICT);
    }
  };
  await Promise.all([lane(), lane()]);
}

/** A unit's rows after `from`, page by page (500 a page, `surum` ascending). */
export async function* pages(
  client: BackendClient,
  birim: string,
  from: number,
  select = 'varlik,id,sifreli,anahtar_surumu,silindi,surum',
) {
  const read = (n: number) =>
    client.rest<KayitSatiri[]>(
      `kayitlar?select=${select}&birim=eq.${enc(birim)}&surum=gt.${n}&order=surum.asc&limit=${PAGE}`,
    );
  let coming = read(from);
  for (;;) {
    const page = await coming;
    const full = page.length === PAGE;
    // The next page is asked for while the caller works on this one.
    if (full) {
      coming = read(page[page.length - 1].surum);
      // A caller that stops early never awaits it; its failure is not an unhandled one.
      coming.catch(() => undefined);
    }
    yield page;
    if (!full) return;
  }
}

/**
 * A new unit for an owner with the user as its administrator. The unit row is inserted only
 * when missing, so a unit left without its first membership by an earlier failed run is taken
 * up again instead of stranded.
 */
export async function createUnit(
  client: BackendClient,
  kimlik: Kimlik,
  birim: string,
): Promise<BirimDurumu> {
  const user = signedIn(client);
  const anahtar = newUnitKey();
  await post(
    client,
    'birimler?on_conflict=id',
    { id: birim, olusturan: user.id },
    `resolution=ignore-duplicates,${MINIMAL}`,
  );
  await post(client, 'uyelikler', {
    birim,
    eposta: user.eposta,
    kullanici: user.id,
    rol: 'sahip',
    sarili_anahtar: await wrapUnitKey(anahtar, kimlik.acik),
    anahtar_surumu: 1,
    davet_eden: user.id,
  });
  return { anahtar, anahtar_surumu: 1, rol: 'sahip', son_surum: 0 };
}

/**
 * A unit for the owner `birim` of `data`. When somebody else already holds that id, the owner
 * takes a new one (with every reference) and the unit is made under it.
 */
async function unitFor(
  client: BackendClient,
  kimlik: Kimlik,
  data: AppData,
  birim: string,
  newId: IdGenerator,
): Promise<{ data: AppData; birim: string; unit: BirimDurumu }> {
  try {
    return { data, birim, unit: await createUnit(client, kimlik, birim) };
  } catch (e) {
    if (!(e instanceof SunucuHatasi) || e.durum !== 403) throw e;
    const id = newId();
    const moved = reassignOwners(data, new Map([[birim, id]]));
    return { data: moved, birim: id, unit: await createUnit(client, kimlik, id) };
  }
}

export async function startSharing(
  client: BackendClient,
  data: AppData,
  durum: EsitlemeDurumu,
  newId: IdGenerator = randomId,
): Promise<{ data: AppData; durum: EsitlemeDurumu }> {
  const kimlik = needIdentity(durum);
  let next = ensureOwnerIds(data, newId, undefined, true);
  const birimler = { ...durum.birimler };
  for (const o of next.portfolio.owners ?? []) {
    if (birimler[o.id]) continue;
    const made = await unitFor(client, kimlik, next, o.id, newId);
    next = made.data;
    birimler[made.birim] = made.unit;
  }
  return { data: next, durum: { ...durum, acik: true, birimler } };
}

async function deliverKeys(client: BackendClient, birim: string, unit: BirimDurumu): Promise<void> {
  const waiting = await client.rest<Uyelik[]>(
    `uyelikler?select=*&birim=eq.${enc(birim)}&kullanici=not.is.null&sarili_anahtar=is.null`,
  );
  if (waiting.length === 0) return;
  const profiles = await client.rest<{ kullanici: string; acik_anahtar: string }[]>(
    `profiller?select=kullanici,acik_anahtar&kullanici=in.(${waiting.map((m) => m.kullanici).join(',')})`,
  );
  for (const m of waiting) {
    const profile = profiles.find((p) => p.kullanici === m.kullanici);
    if (!profile) continue;
    await patch(client, `uyelikler?birim=eq.${enc(birim)}&eposta=eq.${enc(m.eposta)}`, {
      sarili_anahtar: await wrapUnitKey(unit.anahtar, profile.acik_anahtar),
      anahtar_surumu: unit.anahtar_surumu,
    });
  }
}

export async function syncOnce(
  client: BackendClient,
  data: AppData,
  durum: EsitlemeDurumu,
  ctx: CalcContext,
  newId: IdGenerator = randomId,
): Promise<EsitlemeSonucu> {
  const kimlik = needIdentity(durum);
  const user = signedIn(client);
  const birimler: Record<string, BirimDurumu> = { ...durum.birimler };
  const baseline = new Map(Object.entries(durum.gonderilen));

  // Memberships: new key versions are unwrapped and pulled again from the start. A
  // membership carries the user's account only once they accepted it; until then it is an
  // invitation, found by their address.
  const [memberships, invitations] = await Promise.all([
    client.rest<Uyelik[]>(`uyelikler?select=*&kullanici=eq.${enc(user.id)}`),
    client.rest<Uyelik[]>(`uyelikler?select=*&eposta=eq.${enc(user.eposta)}&kullanici=is.null`),
  ]);
  const davetler: Davet[] = invitations.map((m) => ({
    birim: m.birim,
    rol: m.rol,
    davet_eden: m.davet_eden,
  }));
  const held = new Set<string>();
  for (const m of memberships) {
    if (!m.sarili_anahtar || !m.anahtar_surumu) continue;
    const local = birimler[m.birim];
    held.add(m.birim);
    if (local && local.anahtar_surumu === m.anahtar_surumu) {
      birimler[m.birim] = { ...local, rol: m.rol };
    } else {
      const anahtar = await unwrapUnitKey(m.sarili_anahtar, kimlik.ozel);
      birimler[m.birim] = { anahtar, anahtar_surumu: m.anahtar_surumu, rol: m.rol, son_surum: 0 };
    }
  }
  const lost = new Set<string>();
  for (const birim of Object.keys(birimler)) {
    if (!held.has(birim)) {
      lost.add(birim);
      delete birimler[birim];
    }
  }

  for (const [birim, unit] of Object.entries(birimler)) {
    if (unit.rol === 'sahip') await deliverKeys(client, birim, unit);
  }

  const hasRecords = toRecords(data).some((r) => r.entity !== 'owners');
  let owned = ensureOwnerIds(data, newId, undefined, hasRecords);
  for (const o of owned.portfolio.owners ?? []) {
    if (birimler[o.id] || lost.has(o.id)) continue;
    // A unit of the user's own making without their membership is a creation cut short.
    const found = await client.rest<{ olusturan: string }[]>(
      `birimler?select=id,olusturan&id=eq.${enc(o.id)}`,
    );
    if (found.length === 0 || found[0].olusturan === user.id) {
      const made = await unitFor(client, kimlik, owned, o.id, newId);
      owned = made.data;
      birimler[made.birim] = made.unit;
    }
  }

  const defaultUnit =
    (owned.portfolio.owners ?? []).find((o) => birimler[o.id]?.rol === 'sahip')?.id ?? '';
  const previous = new Map<string, string>();
  for (const key of baseline.keys()) {
    const { birim } = splitKey(key);
    if (birimler[birim]) previous.set(key.slice(birim.length + 1), birim);
  }

  // The local set, keyed by unit|entity|id, with an index from entity|id to that key.
  const local = new Map<string, StoredRecord>();
  const where = new Map<string, string>();
  const unresolved = new Set<string>();
  for (const [owner, records] of recordsByOwner(owned, ctx, defaultUnit, unresolved)) {
    for (const r of records) {
      const place = `${r.entity}|${r.id}`;
      const birim = unresolved.has(place) ? (previous.get(place) ?? owner) : owner;
      const key = recordKey(birim, r.entity, r.id);
      local.set(key, r);
      where.set(place, key);
    }
  }
  // A local change or deletion not yet on the server.
  const pending = (key: string) => {
    const r = local.get(key);
    return r ? baseline.get(key) !== canonicalJson(r.data) : baseline.has(key);
  };

  const revizyon = { ...durum.revizyon };
  const ayrilan = { ...durum.ayrilan };
  let alinan = 0;
  let eski = 0;
  let deleted = false;
  // One opened row: never an older revision, never over a record of another unit, and a
  // payment already held never changes.
  const take = (birim: string, unit: BirimDurumu, row: KayitSatiri, opened: Acilan | null) => {
    const key = recordKey(birim, row.varlik, row.id);
    const place = `${row.varlik}|${row.id}`;
    if (!opened) {
      ayrilan[key] = { surum: row.surum, neden: 'okunamadi' };
      return;
    }
    delete ayrilan[key];
    const seen = revizyon[key] ?? 0;
    if (opened.revizyon < seen) {
      eski++;
      return;
    }
    if (row.varlik === 'payments' && (local.has(key) || baseline.has(key))) return;
    if (pending(key) && canWrite(unit.rol, row.varlik)) {
      // The local change wins; it will be sent above the revision the server holds.
      revizyon[key] = opened.revizyon;
      return;
    }
    if (opened.data === null) {
      revizyon[key] = opened.revizyon;
      if (local.delete(key)) {
        where.delete(place);
        alinan++;
        deleted = true;
      }
      baseline.delete(key);
      return;
    }
    const record = { entity: row.varlik, id: row.id, data: opened.data as JsonObject };
    if (!belongsTo(record, birim, where)) {
      ayrilan[key] = { surum: row.surum, neden: 'baska_birim' };
      return;
    }
    if (!readable(record, parentIn(record, birim, local))) {
      ayrilan[key] = { surum: row.surum, neden: 'okunamadi' };
      return;
    }
    revizyon[key] = opened.revizyon;
    const text = canonicalJson(record.data);
    baseline.set(key, text);
    const mine = local.get(key);
    if (!mine || canonicalJson(mine.data) !== text) {
      local.set(key, record);
      where.set(place, key);
      alinan++;
    }
  };
  // Rows under another key version are not read; a deletion of the earlier kind has no key.
  const current = (unit: BirimDurumu) => (row: KayitSatiri) =>
    row.anahtar_surumu === unit.anahtar_surumu || (row.silindi && row.sifreli === '-');

  for (const [birim, unit] of Object.entries(birimler)) {
    let n = unit.son_surum;
    for await (const page of pages(client, birim, n)) {
      // Each record appears once in a page: the page is decrypted at once, then applied in order.
      for (const row of page) n = Math.max(n, row.surum);
      const taken = page.filter(current(unit));
      const opened = await Promise.all(taken.map((row) => openRow(unit.anahtar, birim, row)));
      taken.forEach((row, i) => take(birim, unit, row, opened[i]));
    }
    birimler[birim] = { ...unit, son_surum: n };
  }
  // A row refused for another unit's record is taken once that record has gone (a move from
  // one profile to another may arrive in either order).
  if (deleted) {
    for (const [birim, unit] of Object.entries(birimler)) {
      const waiting = Object.entries(ayrilan)
        .filter(([key, a]) => a.neden === 'baska_birim' && splitKey(key).birim === birim)
        .map(([, a]) => a.surum);
      if (waiting.length === 0) continue;
      const rows = await client.rest<KayitSatiri[]>(
        `kayitlar?select=varlik,id,sifreli,anahtar_surumu,silindi,surum&birim=eq.${enc(birim)}&surum=in.(${waiting.join(',')})`,
      );
      const taken = rows.filter(current(unit));
      const opened = await Promise.all(taken.map((row) => openRow(unit.anahtar, birim, row)));
      taken.forEach((row, i) => take(birim, unit, row, opened[i]));
    }
  }

  let removed = 0;
  for (const key of [...local.keys()]) {
    if (lost.has(splitKey(key).birim)) {
      local.delete(key);
      removed++;
    }
  }
  for (const key of [...baseline.keys()]) if (lost.has(splitKey(key).birim)) baseline.delete(key);
  for (const map of [revizyon, ayrilan])
    for (const key of Object.keys(map)) if (!birimler[splitKey(key).birim]) delete map[key];

  const rows = new Map<string, object[]>();
  const add = (birim: string, row: object) => {
    let list = rows.get(birim);
    if (!list) rows.set(birim, (list = []));
    list.push(row);
  };
  const sealing: Promise<void>[] = [];
  // Every write, a deletion too, goes out one revision above the highest seen.
  const seal = async (key: string, unit: BirimDurumu, value: unknown, row: { sifreli: string }) => {
    const next = (revizyon[key] ?? 0) + 1;
    const { birim, varlik, id } = splitKey(key);
    row.sifreli = await encryptRecord(unit.anahtar, birim, varlik, id, value, next);
    revizyon[key] = next;
  };
  for (const [key, r] of local) {
    const { birim } = splitKey(key);
    const unit = birimler[birim];
    if (!unit || !canWrite(unit.rol, r.entity) || !pending(key)) continue;
    if (r.entity === 'payments' && baseline.has(key)) continue;
    const row = {
      birim,
      varlik: r.entity,
      id: r.id,
      sifreli: '',
      anahtar_surumu: unit.anahtar_surumu,
      silindi: false,
    };
    add(birim, row);
    sealing.push(seal(key, unit, r.data, row));
  }
  for (const key of baseline.keys()) {
    if (local.has(key)) continue;
    const { birim, varlik, id } = splitKey(key);
    const unit = birimler[birim];
    if (!unit || varlik === 'payments' || !canWrite(unit.rol, varlik)) continue;
    const row = { birim, varlik, id, sifreli: '', anahtar_surumu: unit.anahtar_surumu, silindi: true };
    add(birim, row);
    sealing.push(seal(key, unit, null, row));
  }
  await Promise.all(sealing);
  let gonderilen = 0;
  for (const list of rows.values()) {
    await upload(client, list);
    gonderilen += list.length;
  }

  const gonderilenler: Record<string, string> = {};
  for (const [key, r] of local)
    if (birimler[splitKey(key).birim]) gonderilenler[key] = canonicalJson(r.data);

  const changed = alinan > 0 || removed > 0 || owned !== data;
  return {
    data: changed ? fromRecords([...local.values()]) : data,
    durum: {
      ...durum,
      birimler,
      gonderilen: gonderilenler,
      son_esitleme: new Date().toISOString(),
      revizyon,
      ayrilan,
    },
    gonderilen,
    alinan: alinan + removed,
    davetler,
    eski,
  };
}
