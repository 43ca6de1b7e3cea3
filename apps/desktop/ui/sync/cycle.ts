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
import { inDeviceOrder, shared } from './order';
import { keepTrash } from './trash';
import { encryptRecord, type Acilan } from './records';
import { canWrite, type Rol } from './roles';

export interface BirimDurumu {
  anahtar: string;
  anahtar_surumu: number;
  rol: Rol;
  son_surum: number;
  /** The user created the unit: losing it keeps their records as a profile of their own. */
  kendi?: boolean;
}

export interface EsitlemeDurumu {
  acik: boolean;
  kimlik: Kimlik | null;
  birimler: Record<string, BirimDurumu>;
  gonderilen: Record<string, string>;
  son_esitleme: string | null;
  /**
   * Rows of a run whose upload failed midway: the server may hold them or not. Their echo in a
   * later pull is recognised instead of taken for somebody else's record.
   */
  belirsiz?: Record<string, Belirsiz>;
  /** The server's revision (`surum`) of each baseline record, stated when it is written again. */
  surumlar?: Record<string, number>;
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
  /**
   * Local changes that could not be sent: the role no longer allows them, the record was
   * deleted elsewhere, or the unit is gone.
   */
  gonderilemeyen: number;
  /** Names of profiles of the user's own making, no longer shared, kept as new profiles. */
  korunan: string[];
  /** Rows had moved on since they were pulled and were not written: another run is wanted. */
  yeniden: boolean;
}

/** A row in doubt: the text sent, and the device's own text of the record when it was sent. */
export interface Belirsiz {
  gonderilen: string;
  yerel: string | null;
}

/** A run that failed while uploading: `durum` is the state to keep, with the rows in doubt. */
export class GonderimKesildi extends Error {
  constructor(
    readonly neden: unknown,
    readonly durum: EsitlemeDurumu,
  ) {
    super(neden instanceof Error ? neden.message : String(neden));
  }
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

export interface Yazilan {
  varlik: string;
  id: string;
  surum: number;
}

/**
 * Rows in chunks of 200, one upsert each, two requests under way at a time. Gives the rows the
 * server wrote, with their `surum`; a row it skipped is not among them.
 */
export async function upload(
  client: BackendClient,
  rows: readonly object[],
  sending: (chunk: readonly object[]) => void = () => undefined,
): Promise<Yazilan[]> {
  let next = 0;
  const written: Yazilan[] = [];
  const lane = async () => {
    while (next < rows.length) {
      const from = next;
      next += CHUNK;
      const chunk = rows.slice(from, from + CHUNK);
      sending(chunk);
      const stored = await client.upsert<Yazilan[] | null>('kayitlar', chunk, CONFLICT);
      for (const r of stored ?? []) if (typeof r.surum === 'number') written.push(r);
    }
  };
  await Promise.all([lane(), lane()]);
  return written;
}

// After a push the unit's cursor may skip the rows just sent, but only when they are every
// change since the pull: numbers n+1, n+2, … without a gap that another writer would leave.
function cursorAfterPush(n: number, written: Yazilan[], sent: number): number {
  if (written.length !== sent) return n;
  const numbers = written.map((r) => r.surum);
  numbers.sort((a, b) => a - b);
  return numbers.every((v, i) => v === n + 1 + i) ? n + sent : n;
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
  return { anahtar, anahtar_surumu: 1, rol: 'sahip', son_surum: 0, kendi: true };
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

/**
 * One synchronisation. An upload refused because the unit's key moved on meanwhile (an
 * administrator removed a member) is done again at once with the new key.
 */
export async function syncOnce(
  client: BackendClient,
  data: AppData,
  durum: EsitlemeDurumu,
  ctx: CalcContext,
  newId: IdGenerator = randomId,
): Promise<EsitlemeSonucu> {
  try {
    return await syncRun(client, data, durum, ctx, newId);
  } catch (e) {
    if (!(e instanceof GonderimKesildi) || !(await keyMoved(client, durum))) throw e;
    return syncRun(client, data, e.durum, ctx, newId);
  }
}

async function keyMoved(client: BackendClient, durum: EsitlemeDurumu): Promise<boolean> {
  try {
    const rows = await client.rest<{ birim: string; anahtar_surumu: number | null }[]>(
      `uyelikler?select=birim,anahtar_surumu&kullanici=eq.${enc(signedIn(client).id)}`,
    );
    return rows.some((m) => {
      const local = durum.birimler[m.birim];
      return !!local && (m.anahtar_surumu ?? 0) > local.anahtar_surumu;
    });
  } catch {
    return false;
  }
}

async function syncRun(
  client: BackendClient,
  data: AppData,
  durum: EsitlemeDurumu,
  ctx: CalcContext,
  newId: IdGenerator,
): Promise<EsitlemeSonucu> {
  const kimlik = needIdentity(durum);
  const user = signedIn(client);
  const birimler: Record<string, BirimDurumu> = { ...durum.birimler };
  const baseline = new Map(Object.entries(durum.gonderilen));
  const doubt = new Map(Object.entries(durum.belirsiz ?? {}));
  const revisions = new Map(Object.entries(durum.surumlar ?? {}));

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
    const kendi = m.davet_eden === user.id || local?.kendi === true;
    if (local && local.anahtar_surumu === m.anahtar_surumu) {
      birimler[m.birim] = { ...local, rol: m.rol, kendi };
    } else {
      const anahtar = await unwrapUnitKey(m.sarili_anahtar, kimlik.ozel);
      birimler[m.birim] = {
        anahtar,
        anahtar_surumu: m.anahtar_surumu,
        rol: m.rol,
        son_surum: 0,
        kendi,
      };
    }
  }
  const lost = new Set<string>();
  // A lost unit of the user's own making: its records stay, under a new profile id.
  const kept = new Map<string, string>();
  for (const [birim, unit] of Object.entries(birimler)) {
    if (held.has(birim)) continue;
    if (unit.kendi) kept.set(birim, newId());
    else lost.add(birim);
    delete birimler[birim];
  }

  for (const [birim, unit] of Object.entries(birimler)) {
    if (unit.rol === 'sahip') await deliverKeys(client, birim, unit);
  }

  const hasRecords = toRecords(data).some((r) => r.entity !== 'owners');
  const rehomed = kept.size > 0 ? reassignOwners(data, kept) : data;
  let owned = ensureOwnerIds(rehomed, newId, undefined, hasRecords);
  const korunan = (owned.portfolio.owners ?? [])
    .filter((o) => [...kept.values()].includes(o.id))
    .map((o) => o.name);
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
  // Where each record was filed: a payment of a lost unit goes with it, never to another unit.
  const previous = new Map<string, string>();
  for (const key of baseline.keys()) {
    const { birim } = splitKey(key);
    const now = birimler[birim] || lost.has(birim) ? birim : kept.get(birim);
    if (now) previous.set(key.slice(birim.length + 1), now);
  }
  for (const key of [...baseline.keys()]) if (kept.has(splitKey(key).birim)) baseline.delete(key);

  // The local set, keyed by unit|entity|id, with an index from entity|id to that key. A
  // payment already filed in a unit stays there: payments never change.
  const local = new Map<string, StoredRecord>();
  const where = new Map<string, string>();
  const unresolved = new Set<string>();
  const filed = (place: string) => place.startsWith('payments|') && previous.has(place);
  for (const [owner, records] of recordsByOwner(owned, ctx, defaultUnit, unresolved, filed)) {
    for (const r of records) {
      const place = `${r.entity}|${r.id}`;
      const birim = unresolved.has(place) ? (previous.get(place) ?? owner) : owner;
      const key = recordKey(birim, r.entity, r.id);
      local.set(key, r);
      where.set(place, key);
    }
  }
  // The records as the device held them before this run, for the rows in doubt.
  const original = new Map(local);
  // The device's own order of the profiles, kept whatever the others do.
  const order = (owned.portfolio.owners ?? []).map((o) => o.id);
  // A local change or deletion not yet on the server.
  const pending = (key: string) => {
    const r = local.get(key);
    return r ? baseline.get(key) !== canonicalJson(r.data) : baseline.has(key);
  };

  const revizyon = { ...durum.revizyon };
  const ayrilan = { ...durum.ayrilan };
  let alinan = 0;
  let eski = 0;
  let gonderilemeyen = 0;
  let deleted = false;
  // Debts deleted elsewhere (unit|id): their labels go with them, even one edited here.
  const gone = new Set<string>();
  // One opened row. It never brings back an older revision, never touches a record of another
  // unit and never changes a payment already held; what passes is judged against the local copy.
  const take = (birim: string, unit: BirimDurumu, row: KayitSatiri, opened: Acilan | null) => {
    const key = recordKey(birim, row.varlik, row.id);
    const place = `${row.varlik}|${row.id}`;
    revisions.set(key, row.surum);
    if (!opened) {
      ayrilan[key] = { surum: row.surum, neden: 'okunamadi' };
      return;
    }
    delete ayrilan[key];
    if (opened.revizyon < (revizyon[key] ?? 0)) {
      eski++;
      return;
    }
    if (row.varlik === 'payments' && (local.has(key) || baseline.has(key))) return;
    const record =
      opened.data === null
        ? null
        : shared({ entity: row.varlik, id: row.id, data: opened.data as JsonObject });
    if (record && !belongsTo(record, birim, where)) {
      ayrilan[key] = { surum: row.surum, neden: 'baska_birim' };
      return;
    }
    if (record && !readable(record, parentIn(record, birim, local))) {
      ayrilan[key] = { surum: row.surum, neden: 'okunamadi' };
      return;
    }
    revizyon[key] = opened.revizyon;
    const mine = local.get(key);
    const text = record ? canonicalJson(record.data) : null;
    // The device's own upload of a run that failed: the server has it now. What the device
    // did since (an edit, a deletion) is what is sent; untouched since, the record takes
    // what that run made of it.
    const sent = doubt.get(key);
    const untouched = !!sent && (mine ? canonicalJson(mine.data) : null) === sent.yerel;
    if (record && text === sent?.gonderilen && canWrite(unit.rol, row.varlik)) {
      baseline.set(key, text);
      if (!mine) return;
      // Changed since: the trash marks that run took in still stand.
      const next = untouched
        ? record.data
        : keepTrash(row.varlik, mine.data, sent.yerel ?? undefined, record.data);
      if (canonicalJson(next) !== canonicalJson(mine.data)) {
        local.set(key, { ...mine, data: next });
        alinan++;
      }
      return;
    }
    // A change of a failed run that did reach the server, and was changed there since by
    // somebody who saw it: theirs is the newer.
    const superseded = untouched;
    if (pending(key) && canWrite(unit.rol, row.varlik) && !superseded && !(!record && mine)) {
      // The local change wins (it is sent above the revision seen), but a record the server
      // put in the trash stays there unless the local change itself took it out. A deletion
      // made elsewhere wins over an edit: records are deleted only from the trash, so the
      // edit was made before.
      if (!record || text === null || !mine) return;
      const merged = keepTrash(row.varlik, mine.data, baseline.get(key), record.data);
      baseline.set(key, text);
      if (merged !== mine.data) {
        local.set(key, { ...mine, data: merged });
        alinan++;
      }
      return;
    }
    if (!record || text === null) {
      if (row.varlik === 'sources' || row.varlik === 'obligations') gone.add(`${birim}|${row.id}`);
      if (pending(key)) gonderilemeyen++;
      if (local.delete(key)) {
        where.delete(place);
        alinan++;
        deleted = true;
      }
      baseline.delete(key);
      return;
    }
    // A pending change the role may not send gives way to the server's copy.
    if (pending(key)) gonderilemeyen++;
    baseline.set(key, text);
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

  for (const unitAndId of gone) {
    const [birim] = unitAndId.split('|', 1);
    const id = unitAndId.slice(birim.length + 1);
    const key = recordKey(birim, 'labels', id);
    const debt = ['sources', 'obligations'].some((e) => local.has(recordKey(birim, e, id)));
    if (debt || !local.has(key)) continue;
    if (pending(key)) gonderilemeyen++;
    local.delete(key);
    alinan++;
  }

  // A pending change the role no longer allows goes back to the server's copy.
  const disallowed = (key: string) => {
    const { birim, varlik } = splitKey(key);
    const unit = birimler[birim];
    return !!unit && !canWrite(unit.rol, varlik) && pending(key);
  };
  for (const key of new Set([...local.keys(), ...baseline.keys()])) {
    if (!disallowed(key)) continue;
    const { varlik, id } = splitKey(key);
    const server = baseline.get(key);
    if (server === undefined) local.delete(key);
    else local.set(key, { entity: varlik, id, data: JSON.parse(server) as JsonObject });
    gonderilemeyen++;
  }

  // A change made here that never reached a lost unit is dropped with it.
  let removed = 0;
  for (const key of new Set([...local.keys(), ...baseline.keys()])) {
    if (!lost.has(splitKey(key).birim)) continue;
    if (pending(key)) gonderilemeyen++;
    if (local.delete(key)) removed++;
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
  // The revision a write is based on: the one last seen, none for a record new here, and no
  // check for a record seen before revisions were kept.
  const basedOn = (key: string) => revisions.get(key) ?? (baseline.has(key) ? null : 0);
  const sealing: Promise<void>[] = [];
  // Every write, a deletion too, goes out one revision above the highest seen; the revision
  // is held once the server has taken the row.
  const sealed = new Map<string, number>();
  const seal = async (key: string, unit: BirimDurumu, value: unknown, row: { sifreli: string }) => {
    const next = (revizyon[key] ?? 0) + 1;
    const { birim, varlik, id } = splitKey(key);
    row.sifreli = await encryptRecord(unit.anahtar, birim, varlik, id, value, next);
    sealed.set(key, next);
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
      temel: basedOn(key),
    };
    add(birim, row);
    sealing.push(seal(key, unit, r.data, row));
  }
  for (const key of baseline.keys()) {
    if (local.has(key)) continue;
    const { birim, varlik, id } = splitKey(key);
    const unit = birimler[birim];
    if (!unit || varlik === 'payments' || !canWrite(unit.rol, varlik)) continue;
    const row = {
      birim,
      varlik,
      id,
      sifreli: '',
      anahtar_surumu: unit.anahtar_surumu,
      silindi: true,
      temel: basedOn(key),
    };
    add(birim, row);
    sealing.push(seal(key, unit, null, row));
  }
  await Promise.all(sealing);
  let gonderilen = 0;
  // Rows the server skipped because they had moved on: they stay pending for the next run.
  const movedOn = new Set<string>();
  const sent = new Set<string>();
  try {
    for (const [birim, list] of rows) {
      const written = await upload(client, list, (chunk) => {
        for (const row of chunk as { varlik: string; id: string }[])
          sent.add(recordKey(birim, row.varlik, row.id));
      });
      const unit = birimler[birim];
      birimler[birim] = {
        ...unit,
        son_surum: cursorAfterPush(unit.son_surum, written, list.length),
      };
      const stored = new Set<string>();
      for (const w of written) {
        const key = recordKey(birim, w.varlik, w.id);
        stored.add(key);
        revisions.set(key, w.surum);
      }
      for (const row of list as { varlik: string; id: string }[]) {
        const key = recordKey(birim, row.varlik, row.id);
        // A payment the server already holds is the same payment: it is sent.
        if (!stored.has(key) && row.varlik !== 'payments') {
          movedOn.add(key);
          continue;
        }
        gonderilen++;
        revizyon[key] = Math.max(revizyon[key] ?? 0, sealed.get(key) ?? 0);
      }
    }
  } catch (e) {
    // A refusal stored nothing of its chunk; a lost answer may have stored everything.
    const refused = e instanceof SunucuHatasi && e.durum >= 400 && e.durum < 500;
    const belirsiz = { ...durum.belirsiz };
    if (!refused)
      for (const key of sent) {
        const r = local.get(key);
        const was = original.get(key);
        if (r)
          belirsiz[key] = {
            gonderilen: canonicalJson(r.data),
            yerel: was ? canonicalJson(was.data) : null,
          };
      }
    throw new GonderimKesildi(e, { ...durum, belirsiz });
  }

  const gonderilenler: Record<string, string> = {};
  for (const [key, r] of local)
    if (birimler[splitKey(key).birim]) gonderilenler[key] = canonicalJson(r.data);
  for (const key of movedOn) {
    const before = baseline.get(key);
    if (before === undefined) delete gonderilenler[key];
    else gonderilenler[key] = before;
  }
  const surumlar: Record<string, number> = {};
  for (const key of Object.keys(gonderilenler)) {
    const v = revisions.get(key);
    if (v !== undefined) surumlar[key] = v;
  }

  const changed = alinan > 0 || removed > 0 || gonderilemeyen > 0 || owned !== data;
  return {
    data: changed ? fromRecords(inDeviceOrder([...local.values()], order)) : data,
    durum: {
      ...durum,
      birimler,
      gonderilen: gonderilenler,
      son_esitleme: new Date().toISOString(),
      belirsiz: undefined,
      surumlar,
      revizyon,
      ayrilan,
    },
    gonderilen,
    alinan: alinan + removed,
    davetler,
    eski,
    gonderilemeyen,
    korunan,
    yeniden: movedOn.size > 0,
  };
}
