// Faults of sharing in ordinary use, each between several devices against the stand-in.
import { describe, expect, it } from 'vitest';
import { itemId, moveOwner, purgeRecord, trashRecord, type AppData } from '../engine';
import {
  card,
  device,
  loan,
  edit,
  join,
  payment,
  payments,
  people,
  secondDevice,
  setRole,
  share,
  sync,
  today,
  withPayment,
  type Device,
} from './support/devices';
import type { BackendClient, RestSecenekleri } from '../sync/client';
import { listMembers, removeMember } from '../sync/members';

// A profile with a loan, an open monthly bill, a cheque and a card.
function atlas(owner: string): AppData {
  return {
    portfolio: {
      owners: [{ id: owner, name: 'Atlas Lojistik', color: '#4c7dff' }],
      loans: [loan(owner, 'atlas-kredi')],
      obligations: [
        {
          owner_id: owner,
          id: 'atlas-kira',
          kind: 'recurring',
          source_id: null,
          amount: 25_000_00,
          first_date: '2025-01-05',
          frequency: 'monthly',
          count: null,
        },
        {
          owner_id: owner,
          id: 'atlas-cek',
          kind: 'cheque',
          source_id: null,
          amount: 9_000_00,
          first_date: '2026-11-20',
          frequency: 'monthly',
          count: 1,
        },
      ],
      cards: card(owner).portfolio.cards,
    },
    labels: { 'atlas-kart': { name: 'Atlas Bonus' }, 'atlas-kira': { name: 'Depo kirası' } },
  };
}

// A person's own profile with one bill of theirs, so that their default unit is their own.
function own(owner: string, name = 'Kişisel'): AppData {
  return {
    portfolio: {
      owners: [{ id: owner, name, color: null }],
      obligations: [
        {
          owner_id: owner,
          id: `${owner}-fatura`,
          kind: 'recurring',
          source_id: null,
          amount: 500_00,
          first_date: '2026-01-01',
          frequency: 'monthly',
          count: null,
        },
      ],
    },
    labels: {},
  };
}

async function twoPeople(rol: 'duzenleyici' | 'muhasebeci' | 'sahip' = 'duzenleyici') {
  const [pa, pb] = await people('yonetici', 'uye');
  const unit = crypto.randomUUID();
  const a = device(pa, atlas(unit));
  await share(a);
  const b = device(pb, own(crypto.randomUUID()));
  await share(b);
  await join(a, unit, b, rol);
  return { a, b, unit };
}

const label = (d: Device, id: string) => d.data.labels[id];

describe('sharing converges', () => {
  it('files a payment under the unit of what it pays, however far from its date', async () => {
    const { a, b } = await twoPeople();
    const ahead = payment(itemId({ kind: 'installment', id: 'atlas-kredi', n: 30 }));
    const overdue = payment(itemId({ kind: 'recurring', id: 'atlas-kira', date: '2025-02-05' }));
    const trashed = payment(itemId({ kind: 'installment', id: 'atlas-cek', n: 1 }));
    edit(b, (d) => withPayment(withPayment(withPayment(d, ahead), overdue), trashed));
    edit(b, (d) => trashRecord(d, 'atlas-cek', today));
    await sync(b);
    await sync(a);
    expect(payments(a)).toEqual([ahead.id, overdue.id, trashed.id].sort());
    expect(label(a, 'atlas-cek')?.silindi).toBe(today);
  });

  it("takes a lost unit's payments away with it, one whose debt is gone too", async () => {
    const { a, b, unit } = await twoPeople();
    const p = payment(itemId({ kind: 'recurring', id: 'atlas-kira', date: '2026-10-05' }));
    edit(b, (d) => withPayment(d, p));
    await sync(b);
    edit(a, (d) => purgeRecord(trashRecord(d, 'atlas-kira', today), 'atlas-kira'));
    await sync(a);
    await sync(b);
    expect(payments(b)).toEqual([p.id]);
    a.durum = await removeMember(a.p.client, a.durum, unit, b.p.email);
    await sync(b);
    await sync(b);
    expect(payments(b)).toEqual([]);
    const mine = b.data.portfolio.owners![0].id;
    expect(await b.p.client.rest(`kayitlar?select=id&birim=eq.${mine}&varlik=eq.payments`)).toEqual([]);
  });

  it('keeps the order of the profiles on each device and pushes nothing without a change', async () => {
    const { a, b, unit } = await twoPeople();
    const a2 = await secondDevice(a);
    await sync(a2);
    // The member lists their own profile first; the administrator's second device moves it.
    expect(b.data.portfolio.owners!.map((o) => o.id)[1]).toBe(unit);
    edit(a2, (d) => moveOwner(d, unit, 1));
    let pushed = 0;
    for (let round = 0; round < 6; round++) {
      for (const d of [a, b, a2]) pushed += (await sync(d)).gonderilen;
    }
    expect(pushed).toBe(0);
    expect(b.data.portfolio.owners!.map((o) => o.id)[1]).toBe(unit);
    expect(a.data.portfolio.owners!.map((o) => o.id)[0]).toBe(unit);
  });

  it('sets back a pending change that a lowered role may not send, and says so', async () => {
    const { a, b, unit } = await twoPeople();
    edit(b, (d) => ({ ...d, labels: { ...d.labels, 'atlas-kart': { name: 'Benim adım' } } }));
    await setRole(a, unit, b, 'goruntuleyici');
    const r = await sync(b);
    expect(r.gonderilemeyen).toBe(1);
    expect(label(b, 'atlas-kart')?.name).toBe('Atlas Bonus');
    await sync(a);
    expect(label(a, 'atlas-kart')?.name).toBe('Atlas Bonus');
    expect((await sync(b)).gonderilemeyen).toBe(0);
  });

  it('never lets a co-administrator remove the creator, and keeps a lost own profile as a copy', async () => {
    const { a, b, unit } = await twoPeople('sahip');
    await sync(b);
    await expect(removeMember(b.p.client, b.durum, unit, a.p.email)).rejects.toThrow(
      'Profili oluşturan kişi çıkarılamaz.',
    );
    expect((await listMembers(a.p.client, unit)).map((m) => m.eposta)).toContain(a.p.email);

    // Should the unit be lost all the same, its records stay with the creator.
    await b.p.client.rest(`uyelikler?birim=eq.${unit}&eposta=eq.${encodeURIComponent(a.p.email)}`, {
      method: 'DELETE',
      tercih: 'return=minimal',
    });
    const r = await sync(a);
    expect(r.korunan).toEqual(['Atlas Lojistik']);
    const owner = a.data.portfolio.owners!.find((o) => o.name === 'Atlas Lojistik')!;
    expect(owner.id).not.toBe(unit);
    expect(a.data.portfolio.loans!.map((l) => [l.id, l.owner_id])).toEqual([
      ['atlas-kredi', owner.id],
    ]);
    expect(a.durum.birimler[owner.id]?.rol).toBe('sahip');
    await sync(a);
    expect(a.data.portfolio.loans).toHaveLength(1);
  });

  it('keeps a trashed record in the trash when an older offline edit arrives, until a restore', async () => {
    const { a } = await twoPeople();
    const a2 = await secondDevice(a);
    await sync(a2);
    edit(a2, (d) => ({
      ...d,
      labels: { ...d.labels, 'atlas-kart': { ...d.labels['atlas-kart'], name: 'Yeni ad' } },
    }));
    edit(a, (d) => trashRecord(d, 'atlas-kart', today));
    await sync(a);
    await sync(a2);
    await sync(a);
    for (const d of [a, a2])
      expect(label(d, 'atlas-kart')).toMatchObject({ name: 'Yeni ad', silindi: today });
  });
});

describe('sharing converges through rotations and retries', () => {
  const rename = (d: Device, name: string) =>
    edit(d, (x) => ({
      ...x,
      labels: { ...x.labels, 'atlas-kart': { ...x.labels['atlas-kart'], name } },
    }));

  // The client of `d` with a step run before the first request that matches.
  function before(
    d: Device,
    match: (yol: string, method: string) => boolean,
    step: () => Promise<unknown>,
  ) {
    const client = d.p.client;
    let armed = true;
    const hook = async (yol: string, method: string) => {
      if (armed && match(yol, method)) {
        armed = false;
        await step();
      }
    };
    const rest = client.rest.bind(client);
    const upsert = client.upsert.bind(client);
    d.p = {
      ...d.p,
      client: Object.assign(Object.create(client) as BackendClient, {
        rest: async (yol: string, o?: RestSecenekleri) => {
          await hook(yol, o?.method ?? 'GET');
          return rest(yol, o);
        },
        upsert: async (t: string, rows: readonly object[], c?: string) => {
          await hook(t, 'UPSERT');
          return upsert(t, rows, c);
        },
      }),
    };
  }

  it('keeps an edit pushed by another device of the administrator while a member is removed', async () => {
    const { a, b, unit } = await twoPeople();
    const a2 = await secondDevice(a);
    await sync(a2);
    // The other device pushes after the rows were read, before they are written back.
    before(
      a,
      (_y, m) => m === 'UPSERT',
      async () => {
        rename(a2, 'Sırasında');
        expect((await sync(a2)).gonderilen).toBe(1);
      },
    );
    a.durum = await removeMember(a.p.client, a.durum, unit, b.p.email);
    for (const d of [a2, a]) await sync(d);
    const a3 = await secondDevice(a);
    await sync(a3);
    for (const d of [a, a2, a3]) expect(label(d, 'atlas-kart')?.name).toBe('Sırasında');
  });

  it('encrypts a push again with the new key when the key moved on during the run', async () => {
    const { a, b, unit } = await twoPeople();
    const a2 = await secondDevice(a);
    await sync(a2);
    rename(a2, 'Yeni anahtarla');
    // The member is removed after the other device read its memberships, before it pushes.
    before(
      a2,
      (_y, m) => m === 'UPSERT',
      async () => {
        a.durum = await removeMember(a.p.client, a.durum, unit, b.p.email);
      },
    );
    expect((await sync(a2)).gonderilen).toBe(1);
    await sync(a);
    const a3 = await secondDevice(a);
    await sync(a3);
    for (const d of [a, a2, a3]) expect(label(d, 'atlas-kart')?.name).toBe('Yeni anahtarla');
  });

  it('does not let a retried upload overwrite a newer edit made on what it stored', async () => {
    const { a, b } = await twoPeople();
    rename(b, 'Üyenin adı');
    // The upload is stored, but its answer is lost.
    const upsert = b.p.client.upsert.bind(b.p.client);
    let lose = true;
    b.p = {
      ...b.p,
      client: Object.assign(Object.create(b.p.client) as BackendClient, {
        rest: b.p.client.rest.bind(b.p.client),
        upsert: async (t: string, rows: readonly object[], c?: string) => {
          const r = await upsert(t, rows, c);
          if (lose) {
            lose = false;
            throw new Error('bağlantı koptu');
          }
          return r;
        },
      }),
    };
    await expect(sync(b)).rejects.toThrow('bağlantı koptu');
    await sync(a);
    expect(label(a, 'atlas-kart')?.name).toBe('Üyenin adı');
    rename(a, 'Yöneticinin adı');
    await sync(a);
    for (const d of [b, a, b]) await sync(d);
    for (const d of [a, b]) expect(label(d, 'atlas-kart')?.name).toBe('Yöneticinin adı');
  });
});
