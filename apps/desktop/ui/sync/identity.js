import { oturumYok } from './errors';
import { generateIdentity } from './keys';
import { newRecoveryCode, openIdentity, sealIdentity } from './recovery';
export const KURTARMA_BILGISI_YOK = 'Bu hesapta kurtarma bilgisi yok.';
export const KURTARMA_KODU_ACMIYOR = 'Kurtarma kodu bu hesabı açmıyor.';
function signedInUser(client) {
    const login = client.oturum;
    if (!login)
        throw oturumYok();
    return login.kullanici;
}
// After sign-in: keep the local identity when the server knows it, ask for the recovery
// code when the account has another one, or create the account's first identity.
export async function prepareIdentity(client, durum) {
    const user = signedInUser(client);
    const rows = await client.rest(`profiller?select=acik_anahtar&kullanici=eq.${encodeURIComponent(user.id)}`);
    if (rows.length > 0) {
        if (durum.kimlik && durum.kimlik.acik === rows[0].acik_anahtar) {
            return { durum: 'hazir', kimlik: durum.kimlik };
        }
        return { durum: 'kod_gerekli' };
    }
    const kimlik = await generateIdentity();
    const kurtarmaKodu = newRecoveryCode();
    await client.upsert('profil_kurtarma', [{ kullanici: user.id, paket: await sealIdentity(kimlik.ozel, kurtarmaKodu) }], 'kullanici');
    await client.rest('profiller', {
        method: 'POST',
        body: JSON.stringify({ kullanici: user.id, eposta: user.eposta, acik_anahtar: kimlik.acik }),
        tercih: 'return=minimal',
    });
    return { durum: 'yeni', kimlik, kurtarmaKodu };
}
export async function restoreIdentity(client, kod) {
    const user = signedInUser(client);
    const id = encodeURIComponent(user.id);
    const [profiles, packages] = await Promise.all([
        client.rest(`profiller?select=acik_anahtar&kullanici=eq.${id}`),
        client.rest(`profil_kurtarma?select=paket&kullanici=eq.${id}`),
    ]);
    if (profiles.length === 0 || packages.length === 0)
        throw new Error(KURTARMA_BILGISI_YOK);
    let ozel;
    try {
        ozel = await openIdentity(packages[0].paket, kod);
    }
    catch {
        throw new Error(KURTARMA_KODU_ACMIYOR);
    }
    return { acik: profiles[0].acik_anahtar, ozel };
}
