import { describe, expect, it } from 'vitest';
import { KURTARMA_BILGISI_YOK, KURTARMA_KODU_ACMIYOR, prepareIdentity, restoreIdentity } from '../sync/identity';
import { signIn, uniqueEmail } from './support/standin';

describe('identity across devices', () => {
  it('is created on the first device, restored with the code on the second, then ready there', async () => {
    const email = uniqueEmail('iki-cihaz');
    const first = await signIn(email);
    const created = await prepareIdentity(first, { kimlik: null });
    if (created.durum !== 'yeni') throw new Error(created.durum);
    expect(created.kurtarmaKodu).toHaveLength(29);
    const userId = first.oturum!.kullanici.id;
    expect(await first.rest(`profiller?select=kullanici,eposta,acik_anahtar&kullanici=eq.${userId}`)).toEqual([
      { kullanici: userId, eposta: email, acik_anahtar: created.kimlik.acik },
    ]);
    expect(await prepareIdentity(first, { kimlik: created.kimlik })).toEqual({ durum: 'hazir', kimlik: created.kimlik });

    const second = await signIn(email);
    expect(await prepareIdentity(second, { kimlik: null })).toEqual({ durum: 'kod_gerekli' });
    const code = created.kurtarmaKodu;
    const changed = `${code[0] === 'A' ? 'B' : 'A'}${code.slice(1)}`;
    await expect(restoreIdentity(second, changed)).rejects.toThrow(KURTARMA_KODU_ACMIYOR);
    const restored = await restoreIdentity(second, code.toLowerCase().replace(/-/g, ' '));
    expect(restored).toEqual(created.kimlik);

    const third = await signIn(email);
    expect(await prepareIdentity(third, { kimlik: restored })).toEqual({ durum: 'hazir', kimlik: restored });
  });

  it('reports an account without recovery information', async () => {
    const client = await signIn(uniqueEmail('bos'));
    await expect(restoreIdentity(client, 'AAAA-AAAA-AAAA-AAAA-AAAA-AAAA')).rejects.toThrow(KURTARMA_BILGISI_YOK);
  });
});
