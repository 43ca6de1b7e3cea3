// Members of a unit: the list, invitations, roles, removal with key rotation, and the user's
// own answer to an invitation from somebody else.
import type { BackendClient } from './client';
import {
  enc,
  pages,
  patch,
  post,
  signedIn,
  upload,
  type BirimDurumu,
  type Davet,
  type EsitlemeDurumu,
  type Uyelik,
} from './cycle';
import { newUnitKey, wrapUnitKey } from './keys';
import { openRow } from './intake';
import { encryptRecord } from './records';
import type { Rol } from './roles';

export type UyeDurumu = 'etkin' | 'anahtar_bekliyor' | 'davetli';

export interface Uye {
  eposta: string;
  rol: Rol;
  durum: UyeDurumu;
  ben: boolean;
}

export const EPOSTA_GECERSIZ = 'E-posta adresi geçersiz.';
export const YALNIZ_YONETICI = 'Üyeyi yalnız yönetici çıkarabilir.';
export const KURUCU_CIKARILAMAZ = 'Profili oluşturan kişi çıkarılamaz.';

const EPOSTA = /^[^@\s]+@[^@\s]+\.[^@\s]+$/;
const member = (birim: string, eposta: string) =>
  `uyelikler?birim=eq.${enc(birim)}&eposta=eq.${enc(eposta)}`;

export async function listMembers(client: BackendClient, birim: string): Promise<Uye[]> {
  const user = signedIn(client);
  const rows = await client.rest<Uyelik[]>(
    `uyelikler?select=*&birim=eq.${enc(birim)}&order=olusturma.asc`,
  );
  return rows.map((m) => ({
    eposta: m.eposta,
    rol: m.rol,
    durum: m.kullanici && m.sarili_anahtar ? 'etkin' : m.kullanici ? 'anahtar_bekliyor' : 'davetli',
    ben: m.kullanici === user.id,
  }));
}

export async function inviteMember(
  client: BackendClient,
  birim: string,
  eposta: string,
  rol: Rol,
): Promise<void> {
  const user = signedIn(client);
  const address = eposta.trim().toLowerCase();
  if (!EPOSTA.test(address)) throw new Error(EPOSTA_GECERSIZ);
  await post(client, 'uyelikler', { birim, eposta: address, rol, davet_eden: user.id });
}

export async function changeRole(
  client: BackendClient,
  birim: string,
  eposta: string,
  rol: Rol,
): Promise<void> {
  await patch(client, member(birim, eposta), { rol });
}

/** Removes a member, then rotates the unit key and encrypts the unit's rows again under it. */
export async function removeMember(
  client: BackendClient,
  durum: EsitlemeDurumu,
  birim: string,
  eposta: string,
): Promise<EsitlemeDurumu> {
  const unit = durum.birimler[birim];
  if (unit?.rol !== 'sahip') throw new Error(YALNIZ_YONETICI);
  // The profile is its creator's: another administrator cannot take it from them.
  const [created] = await client.rest<{ olusturan: string }[]>(
    `birimler?select=olusturan&id=eq.${enc(birim)}`,
  );
  const [target] = await client.rest<{ kullanici: string | null }[]>(
    `${member(birim, eposta)}&select=kullanici`,
  );
  if (
    created &&
    target?.kullanici === created.olusturan &&
    created.olusturan !== signedIn(client).id
  )
    throw new Error(KURUCU_CIKARILAMAZ);
  await client.rest(member(birim, eposta), { method: 'DELETE', tercih: 'return=minimal' });
  const anahtar = newUnitKey();
  const v = unit.anahtar_surumu + 1;
  // Rows under the old key after `from`, encrypted again under the new one with the revision
  // each record has. Each states the server revision it was read at, so a member's edit written
  // meanwhile is not overwritten: it is picked up by the next sweep instead.
  const rotate = async (from: number): Promise<{ count: number; last: number }> => {
    // A row changed while the pages are read comes again later: its last state is kept.
    const rows = new Map<string, object>();
    let last = from;
    for await (const page of pages(client, birim, from)) {
      for (const r of page) {
        last = Math.max(last, r.surum);
        if (r.anahtar_surumu === v) continue;
        const row = { birim, varlik: r.varlik, id: r.id, anahtar_surumu: v, silindi: r.silindi, temel: r.surum };
        const key = `${r.varlik}|${r.id}`;
        if (r.silindi && r.sifreli === '-') {
          rows.set(key, { ...row, sifreli: '-' });
          continue;
        }
        if (r.anahtar_surumu !== unit.anahtar_surumu) continue;
        // A row that does not open stays as it is, under the old version nobody reads any more.
        const opened = await openRow(unit.anahtar, birim, r);
        if (!opened) continue;
        const { data, revizyon } = opened;
        rows.set(key, {
          ...row,
          sifreli: await encryptRecord(anahtar, birim, r.varlik, r.id, data, revizyon),
        });
      }
    }
    await upload(client, [...rows.values()]);
    return { count: rows.size, last };
  };
  let swept = await rotate(0);
  await patch(client, `birimler?id=eq.${enc(birim)}`, { anahtar_surumu: v });
  // From now on the server takes no row under the old key: what was written until then is
  // moved over, and the sweeps end.
  while (swept.count > 0) swept = await rotate(swept.last);
  const members = await client.rest<Uyelik[]>(
    `uyelikler?select=*&birim=eq.${enc(birim)}&kullanici=not.is.null`,
  );
  if (members.length > 0) {
    const profiles = await client.rest<{ kullanici: string; acik_anahtar: string }[]>(
      `profiller?select=kullanici,acik_anahtar&kullanici=in.(${members.map((m) => m.kullanici).join(',')})`,
    );
    for (const m of members) {
      const profile = profiles.find((p) => p.kullanici === m.kullanici);
      if (!profile) continue;
      await patch(client, member(birim, m.eposta), {
        sarili_anahtar: await wrapUnitKey(anahtar, profile.acik_anahtar),
        anahtar_surumu: v,
      });
    }
  }
  const next: BirimDurumu = { ...unit, anahtar, anahtar_surumu: v, son_surum: 0 };
  return { ...durum, birimler: { ...durum.birimler, [birim]: next } };
}

/** What the user is shown before accepting: who asked. The profile's name is under its
 * key, which only an accepted member receives. */
export interface DavetAyrinti extends Davet {
  davet_eden_eposta: string | null;
}

// The inviter's address is their account's, as the server keeps it in their profile.
export async function describeInvitation(
  client: BackendClient,
  davet: Davet,
): Promise<DavetAyrinti> {
  if (!davet.davet_eden) return { ...davet, davet_eden_eposta: null };
  const rows = await client.rest<{ eposta: string }[]>(
    `profiller?select=eposta&kullanici=eq.${enc(davet.davet_eden)}`,
  );
  return { ...davet, davet_eden_eposta: rows[0]?.eposta ?? null };
}

/**
 * Accepting enters the user's account into the invitation: only then may the administrator
 * see it and hand over the key, at their next synchronisation; the user's next one after that
 * pulls the unit whole.
 */
export async function acceptInvitation(
  client: BackendClient,
  durum: EsitlemeDurumu,
  birim: string,
): Promise<EsitlemeDurumu> {
  const user = signedIn(client);
  await patch(client, member(birim, user.eposta), { kullanici: user.id });
  return durum;
}

/** Declining removes the user's membership: nothing of the unit has been merged. */
export async function declineInvitation(client: BackendClient, birim: string): Promise<void> {
  const user = signedIn(client);
  await client.rest(member(birim, user.eposta), { method: 'DELETE', tercih: 'return=minimal' });
}
