import { beforeAll, describe, expect, it } from 'vitest';
import { newUnitKey } from '../sync/keys';
import { accept, createUnit, invite, person, raw, signIn, tokenOf, uniqueEmail, type Person } from './support/standin';

const minimal = 'return=minimal';
const record = (birim: string, varlik: string, id: string, sifreli = 'v1.x') => ({
  birim,
  varlik,
  id,
  sifreli,
  anahtar_surumu: 1,
  silindi: false,
});

describe('access rules over HTTP', () => {
  let ali: Person;
  let bora: Person;
  let unit: string;

  beforeAll(async () => {
    [ali, bora] = await Promise.all([person('ali'), person('bora')]);
    unit = await createUnit(ali, newUnitKey());
    await ali.client.upsert('kayitlar', [record(unit, 'sources', 'kart-1')], 'birim,varlik,id');
  });

  it('lets a non-member read nothing of another unit through any table', async () => {
    const t = tokenOf(bora);
    for (const path of [
      `birimler?id=eq.${unit}`,
      `uyelikler?birim=eq.${unit}`,
      `kayitlar?birim=eq.${unit}`,
      `profiller?kullanici=eq.${ali.id}`,
      `profil_kurtarma?kullanici=eq.${ali.id}`,
      'kayitlar',
      'uyelikler',
      `profil_kurtarma?kullanici=neq.${bora.id}`,
      `profiller?kullanici=neq.${bora.id}`,
    ]) {
      expect(await raw(`/rest/v1/${path}`, { token: t }), path).toEqual({ status: 200, body: [] });
    }
  });

  it('lets a non-member change nothing of another unit through any table', async () => {
    const t = tokenOf(bora);
    const refused = [
      ['POST', 'kayitlar', record(unit, 'sources', 'yeni')],
      ['POST', 'kayitlar?on_conflict=birim,varlik,id', [record(unit, 'sources', 'kart-1', 'v1.ele')]],
      ['DELETE', `kayitlar?birim=eq.${unit}`, undefined],
      ['POST', 'uyelikler', { birim: unit, eposta: bora.email, rol: 'sahip' }],
      ['POST', 'birimler', { id: unit, olusturan: ali.id }],
      ['POST', 'profiller', { kullanici: ali.id, eposta: ali.email, acik_anahtar: 'x' }],
      ['POST', 'profil_kurtarma?on_conflict=kullanici', [{ kullanici: ali.id, paket: 'v1.x' }]],
    ] as const;
    for (const [method, path, body] of refused) {
      const prefer = path.includes('on_conflict') ? 'resolution=merge-duplicates' : minimal;
      const r = await raw(`/rest/v1/${path}`, { method, body, token: t, prefer });
      expect(r.status, `${method} ${path}`).toBe(403);
    }
    // Updates and deletions that RLS filters reach no row.
    for (const [path, body] of [
      [`kayitlar?birim=eq.${unit}`, { sifreli: 'v1.ele' }],
      [`birimler?id=eq.${unit}`, { anahtar_surumu: 9 }],
      [`uyelikler?birim=eq.${unit}`, { rol: 'goruntuleyici' }],
      [`profiller?kullanici=eq.${ali.id}`, { acik_anahtar: 'x' }],
      [`profil_kurtarma?kullanici=eq.${ali.id}`, { paket: 'x' }],
    ] as const) {
      const r = await raw(`/rest/v1/${path}`, { method: 'PATCH', body, token: t, prefer: 'return=representation' });
      expect(r, path).toEqual({ status: 200, body: [] });
    }
    const gone = await raw(`/rest/v1/uyelikler?birim=eq.${unit}`, {
      method: 'DELETE',
      token: t,
      prefer: 'return=representation',
    });
    expect(gone).toEqual({ status: 200, body: [] });

    const a = tokenOf(ali);
    expect((await raw(`/rest/v1/kayitlar?select=sifreli&birim=eq.${unit}`, { token: a })).body).toEqual([
      { sifreli: 'v1.x' },
    ]);
    expect((await raw(`/rest/v1/birimler?select=anahtar_surumu&id=eq.${unit}`, { token: a })).body).toEqual([
      { anahtar_surumu: 1 },
    ]);
    expect((await raw(`/rest/v1/uyelikler?select=rol&birim=eq.${unit}`, { token: a })).body).toEqual([{ rol: 'sahip' }]);
  });

  it('gives members read access by role and write access only as the role allows', async () => {
    const [cem, deniz] = await Promise.all([person('cem'), person('deniz')]);
    await invite(ali, unit, cem.email, 'goruntuleyici');
    await invite(ali, unit, deniz.email, 'muhasebeci');
    // An account is linked only when its holder accepts.
    await Promise.all([accept(cem, unit), accept(deniz, unit)]);
    const members = await ali.client.rest<{ eposta: string; kullanici: string; olusturma: string }[]>(
      `uyelikler?select=eposta,kullanici,olusturma&birim=eq.${unit}&order=olusturma.asc`,
    );
    expect(members.map((m) => [m.eposta, m.kullanici])).toEqual([
      [ali.email, ali.id],
      [cem.email, cem.id],
      [deniz.email, deniz.id],
    ]);
    expect(members.every((m) => m.olusturma)).toBe(true);

    expect(await cem.client.rest(`kayitlar?select=id&birim=eq.${unit}`)).toEqual([{ id: 'kart-1' }]);
    expect(await cem.client.rest(`profiller?select=kullanici&kullanici=eq.${ali.id}`)).toEqual([
      { kullanici: ali.id },
    ]);
    expect(await cem.client.rest(`birimler?select=id&id=eq.${unit}`)).toEqual([{ id: unit }]);

    // A viewer cannot raise their own role, nor anyone else's.
    const raised = await raw(`/rest/v1/uyelikler?birim=eq.${unit}&eposta=eq.${encodeURIComponent(cem.email)}`, {
      method: 'PATCH',
      body: { rol: 'sahip' },
      token: tokenOf(cem),
      prefer: 'return=representation',
    });
    expect(raised).toEqual({ status: 200, body: [] });
    expect(await ali.client.rest(`uyelikler?select=rol&birim=eq.${unit}&eposta=eq.${encodeURIComponent(cem.email)}`)).toEqual(
      [{ rol: 'goruntuleyici' }],
    );
    const selfInvite = await raw('/rest/v1/uyelikler', {
      method: 'POST',
      body: { birim: unit, eposta: uniqueEmail('arka'), rol: 'sahip' },
      token: tokenOf(cem),
    });
    expect(selfInvite.status).toBe(403);

    // Viewers write nothing; accountants only payments.
    const write = (p: Person, varlik: string) =>
      raw('/rest/v1/kayitlar?on_conflict=birim,varlik,id', {
        method: 'POST',
        body: [record(unit, varlik, `${varlik}-${p.email}`)],
        token: tokenOf(p),
        prefer: 'resolution=merge-duplicates,return=minimal',
      });
    expect((await write(cem, 'payments')).status).toBe(403);
    expect((await write(deniz, 'sources')).status).toBe(403);
    expect((await write(deniz, 'payments')).status).toBe(201);

    // The administrator promotes; the new role writes.
    await ali.client.rest(`uyelikler?birim=eq.${unit}&eposta=eq.${encodeURIComponent(cem.email)}`, {
      method: 'PATCH',
      body: JSON.stringify({ rol: 'duzenleyici' }),
      tercih: minimal,
    });
    expect((await write(cem, 'sources')).status).toBe(201);
  });

  it('links an invitee who signs up later only when they accept, never the account a client sends', async () => {
    const email = uniqueEmail('Sonra');
    await ali.client.rest('uyelikler', {
      method: 'POST',
      body: JSON.stringify({ birim: unit, eposta: `  ${email.toUpperCase()} `, kullanici: ali.id, rol: 'duzenleyici' }),
      tercih: minimal,
    });
    const before = await ali.client.rest<{ eposta: string; kullanici: string | null }[]>(
      `uyelikler?select=eposta,kullanici&birim=eq.${unit}&eposta=eq.${encodeURIComponent(email.toLowerCase())}`,
    );
    expect(before).toEqual([{ eposta: email.toLowerCase(), kullanici: null }]);

    const later = await signIn(email);
    const id = later.oturum!.kullanici.id;
    const invitation = `uyelikler?select=birim,rol,kullanici&eposta=eq.${encodeURIComponent(email.toLowerCase())}`;
    expect(await later.rest(invitation)).toEqual([{ birim: unit, rol: 'duzenleyici', kullanici: null }]);
    expect(await later.rest(`kayitlar?select=id&birim=eq.${unit}`)).toEqual([]);
    await later.rest(invitation.replace('select=birim,rol,kullanici&', ''), {
      method: 'PATCH',
      body: JSON.stringify({ kullanici: id }),
      tercih: minimal,
    });
    expect(await later.rest(`uyelikler?select=birim,rol,kullanici&kullanici=eq.${id}`)).toEqual([
      { birim: unit, rol: 'duzenleyici', kullanici: id },
    ]);
    expect(await later.rest(`kayitlar?select=id&birim=eq.${unit}&id=eq.kart-1`)).toEqual([{ id: 'kart-1' }]);
  });

  it('lets the creator of a unit enter only themselves as its first administrator', async () => {
    const eda = await person('eda');
    const id = crypto.randomUUID();
    await eda.client.rest('birimler', { method: 'POST', body: JSON.stringify({ id, olusturan: eda.id }), tercih: minimal });
    const other = await raw('/rest/v1/uyelikler', {
      method: 'POST',
      body: { birim: id, eposta: ali.email, rol: 'sahip' },
      token: tokenOf(eda),
    });
    expect(other.status).toBe(403);
    const foreignCreator = await raw('/rest/v1/birimler', {
      method: 'POST',
      body: { id: crypto.randomUUID(), olusturan: ali.id },
      token: tokenOf(eda),
    });
    expect(foreignCreator.status).toBe(403);
    const own = await raw('/rest/v1/uyelikler', {
      method: 'POST',
      body: { birim: id, eposta: eda.email, rol: 'sahip' },
      token: tokenOf(eda),
    });
    expect(own.status).toBe(201);
    const second = await raw('/rest/v1/uyelikler', {
      method: 'POST',
      body: { birim: unit, eposta: eda.email, rol: 'sahip' },
      token: tokenOf(eda),
    });
    expect(second.status).toBe(403);
  });

  it('lets the administrator remove a member, who then sees nothing of the unit', async () => {
    const eren = await person('eren');
    await invite(ali, unit, eren.email, 'duzenleyici');
    await accept(eren, unit);
    expect(await eren.client.rest(`kayitlar?select=id&birim=eq.${unit}&id=eq.kart-1`)).toEqual([{ id: 'kart-1' }]);

    await ali.client.rest(`uyelikler?birim=eq.${unit}&eposta=eq.${encodeURIComponent(eren.email)}`, {
      method: 'DELETE',
      tercih: minimal,
    });
    await ali.client.rest(`birimler?id=eq.${unit}`, {
      method: 'PATCH',
      body: JSON.stringify({ anahtar_surumu: 2 }),
      tercih: minimal,
    });
    expect(await ali.client.rest(`birimler?select=anahtar_surumu&id=eq.${unit}`)).toEqual([{ anahtar_surumu: 2 }]);
    for (const path of [`kayitlar?birim=eq.${unit}`, `uyelikler?kullanici=eq.${eren.id}`, `birimler?id=eq.${unit}`]) {
      expect(await eren.client.rest(path), path).toEqual([]);
    }
  });

  it('keeps recovery packages private to their owner', async () => {
    expect(await ali.client.rest(`profil_kurtarma?select=kullanici&kullanici=eq.${ali.id}`)).toEqual([
      { kullanici: ali.id },
    ]);
    expect(await bora.client.rest('profil_kurtarma?select=kullanici')).toEqual([{ kullanici: bora.id }]);
  });
});
