// The stand-in's data service as the protocols' general-purpose client sees it, in the order
// the product uses it: identity, unit, records, members, a second user, sign-out.
import type { SupabaseClient } from '@supabase/supabase-js';
import { beforeAll, describe, expect, it } from 'vitest';
import { open } from './support/attack';
import { generalClient, signedIn } from './support/general';
import { config, uniqueEmail } from './support/standin';

const record = (birim: string, id: string, extra: object = {}) => ({
  birim,
  varlik: 'sources',
  id,
  sifreli: `v1.${id}`,
  anahtar_surumu: 1,
  silindi: false,
  ...extra,
});

// One request with the headers exactly as given, repeats included.
async function rawRequest(lines: string[], body = ''): Promise<{ status: number; text: string }> {
  const s = await open();
  const head = [...lines, `apikey: ${config.anahtar}`, 'Host: x', 'Connection: close', `Content-Length: ${Buffer.byteLength(body)}`];
  s.write(`${head.join('\r\n')}\r\n\r\n${body}`);
  let text = '';
  s.on('data', (d) => (text += d.toString()));
  await new Promise((r) => s.once('close', r));
  return { status: Number(text.slice(9, 12)), text };
}

describe('data through the general client', () => {
  let ali: { sb: SupabaseClient; email: string; id: string };
  let bora: { sb: SupabaseClient; email: string; id: string };
  const unit = crypto.randomUUID();

  beforeAll(async () => {
    [ali, bora] = await Promise.all([signedIn('genel-ali'), signedIn('genel-bora')]);
  });

  it('sets up the identity and the unit in the product order', async () => {
    const { sb, email, id } = ali;
    expect(await sb.from('profiller').select('acik_anahtar').eq('kullanici', id)).toMatchObject({ data: [], status: 200 });
    expect(await sb.from('profiller').upsert({ kullanici: id, eposta: email, acik_anahtar: 'A' })).toMatchObject({
      error: null,
      status: 201,
    });
    for (const paket of ['v1.p', 'v1.q'])
      expect((await sb.from('profil_kurtarma').upsert([{ kullanici: id, paket }], { onConflict: 'kullanici' })).error).toBeNull();
    expect((await sb.from('profil_kurtarma').select('paket').eq('kullanici', id).single()).data).toEqual({ paket: 'v1.q' });

    expect((await sb.from('birimler').select('id').eq('id', unit).maybeSingle()).data).toBeNull();
    const missing = await sb.from('birimler').select('id').eq('id', unit).single();
    expect(missing).toMatchObject({ status: 406, error: { code: 'PGRST116', details: 'The result contains 0 rows' } });
    expect((await sb.from('birimler').insert({ id: unit, olusturan: id })).status).toBe(201);
    const owner = { birim: unit, eposta: email, kullanici: id, rol: 'sahip', sarili_anahtar: 'v1.k', anahtar_surumu: 1, davet_eden: id };
    expect((await sb.from('uyelikler').insert(owner)).error).toBeNull();

    const embedded = await sb.from('birimler').select('id, anahtar_surumu, uyelikler(eposta, rol)').eq('id', unit).single();
    expect(embedded.data).toEqual({ id: unit, anahtar_surumu: 1, uyelikler: [{ eposta: email, rol: 'sahip' }] });
    const toOne = await sb.from('uyelikler').select('rol, birimler(olusturan)').eq('birim', unit);
    expect(toOne.data).toEqual([{ rol: 'sahip', birimler: { olusturan: id } }]);
  });

  it('writes and reads records with the filters the product uses', async () => {
    const { sb } = ali;
    const up = await sb
      .from('kayitlar')
      .upsert([record(unit, 'k1'), record(unit, 'k2'), record(unit, 'k3')], { onConflict: 'birim,varlik,id' })
      .select('id, surum');
    expect(up.status).toBe(201);
    expect(up.data!.map((r) => r.id)).toEqual(['k1', 'k2', 'k3']);

    // Rows of one request with different keys: missing ones are null unless asked to default.
    const withoutFlag: Partial<ReturnType<typeof record>> = record(unit, 'k5');
    delete withoutFlag.silindi;
    const nulls = await sb.from('kayitlar').upsert([record(unit, 'k4'), withoutFlag], { onConflict: 'birim,varlik,id' });
    expect(nulls).toMatchObject({ status: 400, error: { code: '23502' } });
    const defaults = await sb
      .from('kayitlar')
      .upsert([record(unit, 'k4', { silindi: true }), withoutFlag], { onConflict: 'birim,varlik,id', defaultToNull: false })
      .select('id, silindi');
    expect(defaults.data).toEqual([
      { id: 'k4', silindi: true },
      { id: 'k5', silindi: false },
    ]);

    const pulled = await sb
      .from('kayitlar')
      .select('varlik,id,sifreli,anahtar_surumu,silindi,surum')
      .eq('birim', unit)
      .gt('surum', up.data![0].surum)
      .order('surum', { ascending: true })
      .limit(500);
    expect(pulled.data!.map((r) => r.id)).toEqual(['k2', 'k3', 'k4', 'k5']);
    expect((await sb.from('kayitlar').select('id').eq('birim', unit).in('id', ['k1', 'k3', 'yok'])).data).toEqual([
      { id: 'k1' },
      { id: 'k3' },
    ]);

    const range = async (query: string) =>
      (
        await fetch(`${config.url}/rest/v1/kayitlar?select=id&birim=eq.${unit}${query}`, {
          headers: { apikey: config.anahtar, Authorization: `Bearer ${(await sb.auth.getSession()).data.session!.access_token}` },
        })
      ).headers.get('content-range');
    expect([await range('&limit=2&offset=1'), await range('&id=eq.yok')]).toEqual(['1-2/*', '*/*']);
    const counted = await sb.from('kayitlar').select('*', { count: 'exact', head: true }).eq('birim', unit);
    expect(counted).toMatchObject({ status: 200, count: 5, data: null, error: null });
    const page = await sb.from('kayitlar').select('id', { count: 'exact' }).eq('birim', unit).order('id').range(1, 2);
    expect(page).toMatchObject({ status: 206, count: 5, data: [{ id: 'k2' }, { id: 'k3' }] });

    const changed = await sb
      .from('kayitlar')
      .update({ sifreli: 'v1.yeni' })
      .eq('birim', unit)
      .eq('varlik', 'sources')
      .eq('id', 'k1')
      .select('sifreli, surum')
      .single();
    expect(changed.data).toMatchObject({ sifreli: 'v1.yeni' });
    expect(changed.data!.surum).toBeGreaterThan(pulled.data![3].surum);
    // A singular answer over several rows is refused and the change undone.
    const many = await sb.from('kayitlar').update({ sifreli: 'v1.hepsi' }).eq('birim', unit).select('id').single();
    expect(many).toMatchObject({ status: 406, error: { code: 'PGRST116', details: 'The result contains 5 rows' } });
    expect((await sb.from('kayitlar').select('id').eq('birim', unit).eq('sifreli', 'v1.hepsi')).data).toEqual([]);

    // Records are never deleted, only marked: the table grants no DELETE.
    expect((await sb.from('kayitlar').delete().eq('birim', unit).eq('id', 'k5'))).toMatchObject({
      status: 403,
      error: { code: '42501' },
    });
    const tombstone = await sb
      .from('kayitlar')
      .upsert(record(unit, 'k5', { sifreli: '-', silindi: true }), { onConflict: 'birim,varlik,id' })
      .select('silindi')
      .single();
    expect(tombstone.data).toEqual({ silindi: true });

    // Two Prefer header lines count as one list.
    const twoLines = await rawRequest(
      [
        'POST /rest/v1/kayitlar?on_conflict=birim,varlik,id HTTP/1.1',
        `Authorization: Bearer ${(await sb.auth.getSession()).data.session!.access_token}`,
        'Content-Type: application/json',
        'Prefer: resolution=merge-duplicates',
        'Prefer: return=representation',
      ],
      JSON.stringify([record(unit, 'k2', { sifreli: 'v1.iki' })]),
    );
    expect(twoLines.status).toBe(201);
    expect(twoLines.text).toContain('"sifreli":"v1.iki"');
  });

  it('reads members by an address with a plus sign, and a bare plus as a space', async () => {
    const { sb } = ali;
    const plus = uniqueEmail('a+b');
    expect((await sb.from('uyelikler').insert({ birim: unit, eposta: plus, rol: 'goruntuleyici' })).error).toBeNull();
    expect((await sb.from('uyelikler').select('eposta').eq('birim', unit).eq('eposta', plus)).data).toEqual([{ eposta: plus }]);
    expect((await sb.from('uyelikler').select('eposta').eq('birim', unit).is('kullanici', null)).data).toEqual([{ eposta: plus }]);
    expect((await sb.from('uyelikler').select('eposta').eq('birim', unit).not('kullanici', 'is', null)).data).toEqual([
      { eposta: ali.email },
    ]);
    const role = await sb.from('uyelikler').update({ rol: 'muhasebeci' }).eq('birim', unit).eq('eposta', plus).select('rol');
    expect(role.data).toEqual([{ rol: 'muhasebeci' }]);
    const token = (await sb.auth.getSession()).data.session!.access_token;
    const bare = await fetch(`${config.url}/rest/v1/uyelikler?select=eposta&birim=eq.${unit}&eposta=eq.${plus}`, {
      headers: { apikey: config.anahtar, Authorization: `Bearer ${token}` },
    });
    expect(await bare.json()).toEqual([]);
    expect((await sb.from('uyelikler').delete().eq('birim', unit).eq('eposta', plus)).status).toBe(204);
    expect((await sb.from('uyelikler').select('eposta').eq('birim', unit)).data).toEqual([{ eposta: ali.email }]);
  });

  it('refuses schemas other than public and answers the preflight for the client headers', async () => {
    const read = await ali.sb.schema('auth').from('users').select('*');
    expect(read).toMatchObject({ status: 406, error: { code: 'PGRST106' } });
    const write = await ali.sb.schema('auth').from('kayitlar').insert(record(unit, 'profil'));
    expect(write).toMatchObject({ status: 406, error: { code: 'PGRST106' } });
    expect((await ali.sb.from('kayitlar').select('id').eq('id', 'profil')).data).toEqual([]);

    const asked = 'apikey,authorization,content-type,prefer,x-client-info,accept-profile,content-profile,x-supabase-api-version,x-retry-count';
    const preflight = await fetch(`${config.url}/rest/v1/kayitlar`, {
      method: 'OPTIONS',
      headers: { Origin: 'http://localhost:5173', 'Access-Control-Request-Method': 'PATCH', 'Access-Control-Request-Headers': asked },
    });
    expect(preflight.status).toBe(204);
    const allowed = preflight.headers.get('access-control-allow-headers')!.toLowerCase().split(/\s*,\s*/);
    for (const h of asked.split(',')) expect(allowed).toContain(h);
    expect(preflight.headers.get('access-control-allow-methods')).toContain('PATCH');
  });

  it('keeps a second user out of the unit, answering an unknown unit the same as a foreign one', async () => {
    const { sb } = bora;
    for (const table of ['birimler', 'uyelikler', 'kayitlar'] as const) {
      const column = table === 'birimler' ? 'id' : 'birim';
      expect((await sb.from(table).select('*').eq(column, unit)).data, table).toEqual([]);
    }
    const foreign = await sb.from('kayitlar').insert(record(unit, 'ele'));
    const unknown = await sb.from('kayitlar').insert(record(crypto.randomUUID(), 'ele'));
    expect(foreign).toMatchObject({ status: 403, error: { code: '42501' } });
    expect(unknown.status).toBe(foreign.status);
    expect(unknown.error!.code).toBe(foreign.error!.code);
    expect(unknown.error!.message).toBe(foreign.error!.message);

    expect((await sb.from('kayitlar').update({ sifreli: 'v1.ele' }).eq('birim', unit).select('id')).data).toEqual([]);
    expect((await sb.from('uyelikler').delete().eq('birim', unit)).status).toBe(204);
    expect((await ali.sb.from('uyelikler').select('rol').eq('birim', unit)).data).toEqual([{ rol: 'sahip' }]);
    expect((await sb.from('profiller').upsert({ kullanici: ali.id, eposta: bora.email, acik_anahtar: 'B' })).status).toBe(403);
    expect((await ali.sb.from('kayitlar').select('id', { count: 'exact', head: true }).eq('birim', unit)).count).toBe(5);
  });

  it('reads nothing after sign-out', async () => {
    expect((await ali.sb.auth.signOut()).error).toBeNull();
    const after = await ali.sb.from('kayitlar').select('id').eq('birim', unit);
    expect(after).toMatchObject({ status: 401, error: { code: '42501' } });
    expect((await generalClient().from('profiller').select('*')).status).toBe(401);
  });
});
