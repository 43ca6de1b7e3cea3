// A member or a server that does not play along, against the real cycle and the stand-in.
import { execFileSync } from 'node:child_process';
import { describe, expect, it } from 'vitest';
import { canonicalJson, itemId, toRecords, type AppData, type Payment } from '../engine';
import { startSharing } from '../sync/cycle';
import { card, device, join, share, sync, type Device } from './support/devices';
import { person, type Row } from './support/standin';
import { acceptInvitation, inviteMember, removeMember } from '../sync/members';
import { encryptRecord } from '../sync/records';

const CONFLICT = 'birim,varlik,id';

// The server itself, writing behind every rule.
function server(sql: string): string {
  return execFileSync('psql', [process.env.BACKEND_DB!, '-qAt', '-c', sql], { encoding: 'utf8' }).trim();
}

const payment = (id: string): Payment => ({
  id,
  target_type: 'statement',
  target_id: itemId({ kind: 'card', source_id: 'atlas-kart', month: '2026-11' }),
  paid_on: '2026-11-14',
  kind: 'full',
  amount: 120_000,
});

// A shares "Atlas Lojistik" with its card; B joins with `rol`.
async function shared(rol: 'duzenleyici' | 'muhasebeci' | 'goruntuleyici') {
  const [pa, pb] = await Promise.all([person('sahip'), person(rol)]);
  const a = device(pa, card(crypto.randomUUID()));
  await share(a);
  const unit = a.data.portfolio.owners![0].id;
  const b = device(pb);
  await join(a, unit, b, rol);
  expect(b.data.labels['atlas-kart']?.name).toBe('Atlas Bonus');
  return { a, b, unit };
}

// The cards as stored, statements included.
const cardsOf = (data: AppData) =>
  toRecords(data)
    .filter((r) => ['sources', 'statements', 'card_terms'].includes(r.entity))
    .map((r) => canonicalJson(r));

const rowsOf = (d: Device, unit: string) =>
  d.p.client.rest<Row[]>(`kayitlar?select=*&birim=eq.${unit}&order=surum.asc`);

describe('a hostile member', () => {
  it('cannot overwrite, move or delete a record of another unit through a unit of her own', async () => {
    const { a, b: m, unit: v } = await shared('goruntuleyici');
    // M makes a unit U of her own and has A accept it.
    const u = crypto.randomUUID();
    m.data = { portfolio: { owners: [{ id: u, name: 'Tuzak', color: null }] }, labels: {} };
    await share(m);
    await inviteMember(m.p.client, u, a.p.email, 'duzenleyici');
    await sync(m);
    await sync(a);
    a.durum = await acceptInvitation(a.p.client, a.durum, u);
    await sync(m);
    const key = m.durum.birimler[u].anahtar;
    const forged = async (varlik: string, id: string, data: object) => ({
      birim: u,
      varlik,
      id,
      sifreli: await encryptRecord(key, u, varlik, id, data, 50),
      anahtar_surumu: 1,
      silindi: false,
    });
    const before = structuredClone(a.data);
    await m.p.client.upsert(
      'kayitlar',
      [
        await forged('labels', 'atlas-kart', { name: 'Ele geçirildi' }),
        await forged('sources', 'atlas-kart', { type: 'card', owner_id: u, limit: 1, parent_card_id: null }),
        await forged('owners', v, { name: 'Ele geçirildi', color: null }),
        await forged('statements', 'ekstre-1', {
          source_id: 'atlas-kart',
          period_start: null,
          period_end: '2026-11-05',
          statement_amount: 9_999_900,
          minimum_amount: null,
          due_date: null,
          entered_by: 'user',
        }),
      ],
      CONFLICT,
    );
    // What A pushes into V (the owner's list position aside, which moves with U's arrival).
    const vRecords = async () =>
      (await rowsOf(a, v)).filter((r) => r.varlik !== 'owners').map((r) => [r.varlik, r.id, r.sifreli]);
    const vRows = await vRecords();
    await sync(a);
    await sync(a);
    expect(a.data.labels['atlas-kart']).toEqual(before.labels['atlas-kart']);
    expect(cardsOf(a.data)).toEqual(cardsOf(before));
    expect(a.data.portfolio.owners).toEqual(
      expect.arrayContaining([expect.objectContaining({ id: v, name: 'Atlas Lojistik' })]),
    );
    expect(await vRecords()).toEqual(vRows);
    const refused = Object.entries(a.durum.ayrilan ?? {}).filter(([, x]) => x.neden === 'baska_birim');
    expect(refused.map(([k]) => k).sort()).toEqual(
      [`${u}|labels|atlas-kart`, `${u}|owners|${v}`, `${u}|sources|atlas-kart`, `${u}|statements|ekstre-1`].sort(),
    );

    // Removing A from U takes nothing of V with it.
    m.durum = await removeMember(m.p.client, m.durum, u, a.p.email);
    await sync(a);
    expect(cardsOf(a.data)).toEqual(cardsOf(before));
    expect(a.data.labels['atlas-kart']).toEqual(before.labels['atlas-kart']);
  });

  it('stops nobody with a payment of the wrong shape or a damaged ciphertext', async () => {
    const { a, b, unit } = await shared('muhasebeci');
    const key = b.durum.birimler[unit].anahtar;
    const good = payment(crypto.randomUUID());
    await b.p.client.upsert(
      'kayitlar',
      [
        {
          birim: unit,
          varlik: 'payments',
          id: 'bozuk-1',
          sifreli: await encryptRecord(key, unit, 'payments', 'bozuk-1', { id: 'bozuk-1', amount: 'çok' }),
          anahtar_surumu: 1,
          silindi: false,
        },
        { birim: unit, varlik: 'payments', id: 'bozuk-2', sifreli: 'v1.AAAA.BBBB', anahtar_surumu: 1, silindi: false },
        {
          birim: unit,
          varlik: 'payments',
          id: good.id,
          sifreli: await encryptRecord(key, unit, 'payments', good.id, good),
          anahtar_surumu: 1,
          silindi: false,
        },
      ],
      CONFLICT,
    );
    for (const d of [a, b]) {
      await sync(d);
      expect(d.data.portfolio.payments).toEqual([good]);
      expect(Object.keys(d.durum.ayrilan ?? {}).sort()).toEqual([`${unit}|payments|bozuk-1`, `${unit}|payments|bozuk-2`]);
      expect(Object.values(d.durum.ayrilan ?? {}).every((x) => x.neden === 'okunamadi')).toBe(true);
      // Set aside, not fetched again at every run.
      const pulled = (await sync(d)).alinan;
      expect(pulled).toBe(0);
    }
  });

  it("cannot change or delete a stored payment, and the owner's devices keep it", async () => {
    const { a, b, unit } = await shared('duzenleyici');
    const p = payment(crypto.randomUUID());
    a.data = { ...a.data, portfolio: { ...a.data.portfolio, payments: [p] } };
    await sync(a);
    await sync(b);
    const where = `kayitlar?birim=eq.${unit}&varlik=eq.payments&id=eq.${p.id}`;
    const key = b.durum.birimler[unit].anahtar;
    await b.p.client.rest(where, { method: 'PATCH', body: JSON.stringify({ silindi: true, sifreli: '-' }), tercih: 'return=minimal' });
    await b.p.client.rest(where, {
      method: 'PATCH',
      body: JSON.stringify({ sifreli: await encryptRecord(key, unit, 'payments', p.id, { ...p, amount: 1 }, 9) }),
      tercih: 'return=minimal',
    });
    await sync(a);
    expect(a.data.portfolio.payments).toEqual([p]);
  });
});

describe('a hostile server', () => {
  it('cannot take a member back to an older state of a record by writing its old ciphertext again', async () => {
    const { a, b, unit } = await shared('duzenleyici');
    const labelRow = () => server(`select sifreli from kayitlar where birim = '${unit}' and varlik = 'labels' and id = 'atlas-kart'`);
    const old = labelRow();
    a.data = { ...a.data, labels: { ...a.data.labels, 'atlas-kart': { ...a.data.labels['atlas-kart'], name: 'Yeni ad' } } };
    await sync(a);
    await sync(b);
    expect(b.data.labels['atlas-kart'].name).toBe('Yeni ad');
    // Without a stated base revision, as the server's own write it is.
    server(`update kayitlar set sifreli = '${old}', temel = null where birim = '${unit}' and varlik = 'labels' and id = 'atlas-kart'`);
    for (const d of [a, b]) {
      const r = await sync(d);
      expect(d.data.labels['atlas-kart'].name).toBe('Yeni ad');
      expect(r.eski).toBe(1);
    }
  });

  it('cannot delete a payment a device holds, nor forge a deletion of a record edited since', async () => {
    const { a, b, unit } = await shared('duzenleyici');
    const p = payment(crypto.randomUUID());
    a.data = { ...a.data, portfolio: { ...a.data.portfolio, payments: [p] } };
    await sync(a);
    await sync(b);
    server(`update kayitlar set silindi = true, sifreli = '-', temel = null where birim = '${unit}' and id in ('${p.id}', 'atlas-kart')`);
    await sync(b);
    expect(b.data.portfolio.payments).toEqual([p]);
    expect(b.data.labels['atlas-kart'].name).toBe('Atlas Bonus');
  });
});

describe('a stranger', () => {
  it("cannot keep a person from sharing a profile by taking up its id first", async () => {
    const [pa, eve] = await Promise.all([person('sahip'), person('onceden')]);
    const owner = crypto.randomUUID();
    // Eve learned the profile's id and makes it a unit of hers before A shares it.
    await eve.client.rest('birimler', { method: 'POST', body: JSON.stringify({ id: owner, olusturan: eve.id }), tercih: 'return=minimal' });
    await eve.client.rest('uyelikler', {
      method: 'POST',
      body: JSON.stringify({ birim: owner, eposta: eve.email, kullanici: eve.id, rol: 'sahip' }),
      tercih: 'return=minimal',
    });
    const a = device(pa);
    const started = await startSharing(pa.client, card(owner), a.durum);
    a.data = started.data;
    a.durum = started.durum;
    const now = a.data.portfolio.owners![0].id;
    expect(now).not.toBe(owner);
    expect(a.data.portfolio.cards![0].owner_id).toBe(now);
    await sync(a);
    expect(await eve.client.rest(`kayitlar?select=id&birim=eq.${owner}`)).toEqual([]);
    expect((await rowsOf(a, now)).map((r) => r.varlik)).toContain('sources');
  });
});
