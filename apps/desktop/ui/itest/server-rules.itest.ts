// Rules the server keeps whatever client a member or a stranger uses.
import { beforeAll, describe, expect, it } from 'vitest';
import { newUnitKey } from '../sync/keys';
import { accept, createUnit, deliverKeys, invite, person, raw, recordRow as record, tokenOf, type Person, type Row } from './support/standin';

const CONFLICT = 'birim,varlik,id';

describe('rules the server keeps', () => {
  let ali: Person;
  let deniz: Person;
  let unit: string;

  beforeAll(async () => {
    [ali, deniz] = await Promise.all([person('kural-ali'), person('kural-deniz')]);
    unit = await createUnit(ali, newUnitKey());
    await invite(ali, unit, deniz.email, 'muhasebeci');
    // Before invitations waited for consent the account was linked at once.
    await accept(deniz, unit).catch(() => undefined);
    await ali.client.upsert('kayitlar', [record(unit, 'payments', 'odeme-1')], CONFLICT);
  });

  it('keeps a stored payment as it was written, for every role and every way of writing', async () => {
    const paths = [`kayitlar?birim=eq.${unit}&varlik=eq.payments&id=eq.odeme-1`];
    for (const p of [ali, deniz]) {
      for (const body of [{ sifreli: 'v1.baska' }, { silindi: true, sifreli: '-' }]) {
        const r = await raw(`/rest/v1/${paths[0]}`, {
          method: 'PATCH',
          body,
          token: tokenOf(p),
          prefer: 'return=representation',
        });
        expect(r, JSON.stringify(body)).toEqual({ status: 200, body: [] });
      }
      await p.client.upsert('kayitlar', [record(unit, 'payments', 'odeme-1', { sifreli: 'v1.ust' })], CONFLICT);
      const moved = await raw(`/rest/v1/${paths[0]}`, {
        method: 'PATCH',
        body: { varlik: 'sources' },
        token: tokenOf(p),
      });
      expect(moved.status).toBe(403);
    }
    const stored = await ali.client.rest<Row[]>(`kayitlar?select=sifreli,silindi,varlik&birim=eq.${unit}&id=eq.odeme-1`);
    expect(stored).toEqual([{ sifreli: 'v1.odeme-1', silindi: false, varlik: 'payments' }]);
    // A payment is never written as deleted, not even new.
    const tomb = await raw('/rest/v1/kayitlar', {
      method: 'POST',
      body: record(unit, 'payments', 'odeme-2', { sifreli: '-', silindi: true }),
      token: tokenOf(deniz),
    });
    expect(tomb.status).toBe(403);
  });

  it("accepts rows only under the unit's current key version, the administrator's next one aside", async () => {
    const write = (p: Person, v: number, id: string) =>
      raw('/rest/v1/kayitlar', {
        method: 'POST',
        body: record(unit, 'payments', id, { anahtar_surumu: v }),
        token: tokenOf(p),
      });
    expect((await write(deniz, 99, 'v99')).status).toBe(403);
    expect((await write(deniz, 2, 'v2')).status).toBe(403);
    expect((await write(deniz, 1, 'v1')).status).toBe(201);
    // Rotation: the administrator writes under the next version before raising the unit's.
    expect((await write(ali, 2, 'rot')).status).toBe(201);
    expect((await write(ali, 3, 'rot3')).status).toBe(403);
  });

  it('answers a stranger the same whether a unit id exists or not, and lets no one take it up', async () => {
    const eda = await person('kural-eda');
    const t = tokenOf(eda);
    const fresh = crypto.randomUUID();
    for (const prefer of ['return=minimal', 'resolution=ignore-duplicates,return=minimal']) {
      const path = prefer.includes('resolution') ? 'birimler?on_conflict=id' : 'birimler';
      const taken = await raw(`/rest/v1/${path}`, { method: 'POST', body: { id: unit, olusturan: eda.id }, token: t, prefer });
      const free = await raw(`/rest/v1/${path}`, {
        method: 'POST',
        body: { id: crypto.randomUUID(), olusturan: eda.id },
        token: t,
        prefer,
      });
      expect(taken, prefer).toEqual(free);
    }
    expect(await ali.client.rest(`birimler?select=olusturan&id=eq.${unit}`)).toEqual([{ olusturan: ali.id }]);
    const first = await raw('/rest/v1/uyelikler', {
      method: 'POST',
      body: { birim: unit, eposta: eda.email, kullanici: eda.id, rol: 'sahip' },
      token: t,
    });
    const none = await raw('/rest/v1/uyelikler', {
      method: 'POST',
      body: { birim: fresh, eposta: eda.email, kullanici: eda.id, rol: 'sahip' },
      token: t,
    });
    expect(first).toEqual(none);
  });

  it("shows the inviter's e-mail from their account, whatever their profile row says", async () => {
    const [kemal, sena] = await Promise.all([person('kural-kemal'), person('kural-sena')]);
    const u = await createUnit(kemal, newUnitKey());
    const spoof = await raw(`/rest/v1/profiller?kullanici=eq.${kemal.id}`, {
      method: 'PATCH',
      body: { eposta: 'banka@guvenli.example' },
      token: tokenOf(kemal),
      prefer: 'return=representation',
    });
    expect(spoof.status === 200 || spoof.status === 403).toBe(true);
    await invite(kemal, u, sena.email, 'goruntuleyici');
    const [m] = await sena.client.rest<{ davet_eden: string }[]>(
      `uyelikler?select=davet_eden&birim=eq.${u}&eposta=eq.${encodeURIComponent(sena.email)}`,
    );
    expect(await sena.client.rest(`profiller?select=eposta&kullanici=eq.${m.davet_eden}`)).toEqual([
      { eposta: kemal.email },
    ]);
  });

  it('tells the inviter nothing about the invitee before they accept', async () => {
    const [lale, mert] = await Promise.all([person('kural-lale'), person('kural-mert')]);
    const key = newUnitKey();
    const u = await createUnit(lale, key);
    await invite(lale, u, mert.email, 'duzenleyici');
    const row = () =>
      lale.client.rest<{ kullanici: string | null }[]>(
        `uyelikler?select=kullanici&birim=eq.${u}&eposta=eq.${encodeURIComponent(mert.email)}`,
      );
    expect(await row()).toEqual([{ kullanici: null }]);
    expect(await lale.client.rest(`profiller?select=kullanici&kullanici=eq.${mert.id}`)).toEqual([]);
    expect(await deliverKeys(lale, u, key)).toBe(0);
    // Before accepting, the invitee reads nothing of the unit either.
    expect(await mert.client.rest(`kayitlar?select=id&birim=eq.${u}`)).toEqual([]);
    // Nobody else may accept in their place, and the inviter cannot fill the account in.
    const byInviter = await raw(`/rest/v1/uyelikler?birim=eq.${u}&eposta=eq.${encodeURIComponent(mert.email)}`, {
      method: 'PATCH',
      body: { kullanici: mert.id },
      token: tokenOf(lale),
    });
    expect(byInviter.status).toBe(403);
    await accept(mert, u);
    expect(await row()).toEqual([{ kullanici: mert.id }]);
    expect(await deliverKeys(lale, u, key)).toBe(1);
    // Accepting changes nothing else: the role stays the one given.
    const raise = await raw(`/rest/v1/uyelikler?birim=eq.${u}&eposta=eq.${encodeURIComponent(mert.email)}`, {
      method: 'PATCH',
      body: { rol: 'sahip' },
      token: tokenOf(mert),
      prefer: 'return=representation',
    });
    expect(raise).toEqual({ status: 200, body: [] });
  });
});
