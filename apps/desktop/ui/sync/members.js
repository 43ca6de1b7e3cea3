import { enc, pages, patch, post, signedIn, upload, } from './cycle';
import { newUnitKey, unwrapUnitKey, wrapUnitKey } from './keys';
import { decryptRecord, encryptRecord } from './records';
export const EPOSTA_GECERSIZ = 'E-posta adresi geçersiz.';
export const YALNIZ_YONETICI = 'Üyeyi yalnız yönetici çıkarabilir.';
const EPOSTA = /^[^@\s]+@[^@\s]+\.[^@\s]+$/;
const member = (birim, eposta) => `uyelikler?birim=eq.${enc(birim)}&eposta=eq.${enc(eposta)}`;
export async function listMembers(client, birim) {
    const user = signedIn(client);
    const rows = await client.rest(`uyelikler?select=*&birim=eq.${enc(birim)}&order=olusturma.asc`);
    return rows.map((m) => ({
        eposta: m.eposta,
        rol: m.rol,
        durum: m.kullanici && m.sarili_anahtar ? 'etkin' : m.kullanici ? 'anahtar_bekliyor' : 'davetli',
        ben: m.kullanici === user.id,
    }));
}
export async function inviteMember(client, birim, eposta, rol) {
    const user = signedIn(client);
    const address = eposta.trim().toLowerCase();
    if (!EPOSTA.test(address))
        throw new Error(EPOSTA_GECERSIZ);
    await post(client, 'uyelikler', { birim, eposta: address, rol, davet_eden: user.id });
}
export async function changeRole(client, birim, eposta, rol) {
    await patch(client, member(birim, eposta), { rol });
}
/** Removes a member, then rotates the unit key and encrypts the unit's rows again under it. */
export async function removeMember(client, durum, birim, eposta) {
    const unit = durum.birimler[birim];
    if (unit?.rol !== 'sahip')
        throw new Error(YALNIZ_YONETICI);
    await client.rest(member(birim, eposta), { method: 'DELETE', tercih: 'return=minimal' });
    const anahtar = newUnitKey();
    const v = unit.anahtar_surumu + 1;
    const rows = [];
    for await (const page of pages(client, birim, 0)) {
        for (const r of page) {
            const base = { birim, varlik: r.varlik, id: r.id, anahtar_surumu: v };
            if (r.silindi) {
                rows.push({ ...base, sifreli: '-', silindi: true });
            }
            else if (r.anahtar_surumu === unit.anahtar_surumu) {
                const data = await decryptRecord(unit.anahtar, birim, r.varlik, r.id, r.sifreli);
                rows.push({
                    ...base,
                    sifreli: await encryptRecord(anahtar, birim, r.varlik, r.id, data),
                    silindi: false,
                });
            }
        }
    }
    await upload(client, rows);
    await patch(client, `birimler?id=eq.${enc(birim)}`, { anahtar_surumu: v });
    const members = await client.rest(`uyelikler?select=*&birim=eq.${enc(birim)}&kullanici=not.is.null`);
    if (members.length > 0) {
        const profiles = await client.rest(`profiller?select=kullanici,acik_anahtar&kullanici=in.(${members.map((m) => m.kullanici).join(',')})`);
        for (const m of members) {
            const profile = profiles.find((p) => p.kullanici === m.kullanici);
            if (!profile)
                continue;
            await patch(client, member(birim, m.eposta), {
                sarili_anahtar: await wrapUnitKey(anahtar, profile.acik_anahtar),
                anahtar_surumu: v,
            });
        }
    }
    const next = { ...unit, anahtar, anahtar_surumu: v, son_surum: 0 };
    return { ...durum, birimler: { ...durum.birimler, [birim]: next } };
}
async function ownKey(client, durum, birim) {
    const user = signedIn(client);
    const rows = await client.rest(`uyelikler?select=*&birim=eq.${enc(birim)}&kullanici=eq.${enc(user.id)}`);
    const row = rows[0];
    if (!row?.sarili_anahtar || !row.anahtar_surumu || !durum.kimlik)
        throw new Error('Davet bulunamadı.');
    return row;
}
// The profile's name is read from the unit's own owner record, decrypted in memory only.
export async function describeInvitation(client, durum, davet) {
    let davet_eden_eposta = null;
    let profil = null;
    if (davet.davet_eden) {
        const rows = await client.rest(`profiller?select=eposta&kullanici=eq.${enc(davet.davet_eden)}`);
        davet_eden_eposta = rows[0]?.eposta ?? null;
    }
    try {
        const row = await ownKey(client, durum, davet.birim);
        const anahtar = await unwrapUnitKey(row.sarili_anahtar, durum.kimlik.ozel);
        const owners = await client.rest(`kayitlar?select=sifreli,anahtar_surumu&birim=eq.${enc(davet.birim)}&varlik=eq.owners&id=eq.${enc(davet.birim)}&silindi=eq.false`);
        if (owners[0]?.anahtar_surumu === row.anahtar_surumu) {
            const data = (await decryptRecord(anahtar, davet.birim, 'owners', davet.birim, owners[0].sifreli));
            if (typeof data.name === 'string')
                profil = data.name;
        }
    }
    catch {
        // Without its name the invitation is still shown, by who sent it.
    }
    return { ...davet, davet_eden_eposta, profil };
}
/** Accepting adds the unit to the state; the next synchronisation pulls it whole. */
export async function acceptInvitation(client, durum, birim) {
    const row = await ownKey(client, durum, birim);
    const anahtar = await unwrapUnitKey(row.sarili_anahtar, durum.kimlik.ozel);
    const unit = {
        anahtar,
        anahtar_surumu: row.anahtar_surumu,
        rol: row.rol,
        son_surum: 0,
    };
    return { ...durum, birimler: { ...durum.birimler, [birim]: unit } };
}
/** Declining removes the user's membership: nothing of the unit has been merged. */
export async function declineInvitation(client, birim) {
    const user = signedIn(client);
    await client.rest(member(birim, user.eposta), { method: 'DELETE', tercih: 'return=minimal' });
}
