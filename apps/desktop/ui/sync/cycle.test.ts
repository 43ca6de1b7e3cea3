import { describe, expect, it } from 'vitest';
import {
  itemId,
  makeContext,
  toRecords,
  type AppData,
  type Obligation,
  type Payment,
} from '../engine';
import type { BackendClient } from './client';
import { ILK_DURUM, startSharing, syncOnce, type EsitlemeDurumu } from './cycle';
import { FakeBackend } from '../test-support/fakeBackend';
import { writeGuard } from './guard';
import { generateIdentity, type Kimlik } from './keys';
import {
  acceptInvitation,
  declineInvitation,
  describeInvitation,
  inviteMember,
  listMembers,
  removeMember,
} from './members';
import { recordsByOwner } from './owners';

const ctx = makeContext('2026-11-14');

interface Person {
  client: BackendClient;
  durum: EsitlemeDurumu;
  data: AppData;
}

async function person(backend: FakeBackend, eposta: string, kimlik?: Kimlik): Promise<Person> {
  const client = backend.client(eposta);
  const own = kimlik ?? (await generateIdentity());
  if (!kimlik) {
    await client.rest('profiller', {
      method: 'POST',
      body: JSON.stringify({
        kullanici: client.oturum!.kullanici.id,
        eposta,
        acik_anahtar: own.acik,
      }),
    });
  }
  return { client, durum: { ...ILK_DURUM, kimlik: own }, data: { portfolio: {}, labels: {} } };
}

async function sync(p: Person) {
  const r = await syncOnce(p.client, p.data, p.durum, ctx);
  p.data = r.data;
  p.durum = r.durum;
  return r;
}

async function share(p: Person, data: AppData) {
  const r = await startSharing(p.client, data, p.durum);
  p.data = r.data;
  p.durum = r.durum;
}

const bill = (id: string, owner: string, amount = 100_000): Obligation => ({
  owner_id: owner,
  id,
  kind: 'recurring',
  source_id: null,
  amount,
  first_date: '2026-11-20',
  frequency: 'monthly',
  count: 3,
});

const bills = (n: number, owner = 'kisisel'): AppData => ({
  portfolio: {
    owners: [{ id: owner, name: 'Kişisel', color: null }],
    obligations: Array.from({ length: n }, (_, i) => bill(`fatura-${i}`, owner)),
  },
  labels: {},
});

const kiraPayment = (id: string, amount: number): Payment => ({
  id,
  target_type: 'obligation_item',
  target_id: itemId({ kind: 'recurring', id: 'kira', date: '2026-11-20' }),
  paid_on: '2026-11-20',
  kind: 'full',
  amount,
});

function obligation(data: AppData, id: string) {
  return data.portfolio.obligations?.find((o) => o.id === id);
}

// A shares a profile with a bill, invites B with `rol`, and B accepts.
async function twoPeople(rol: 'duzenleyici' | 'muhasebeci' | 'goruntuleyici' = 'duzenleyici') {
  const backend = new FakeBackend();
  const a = await person(backend, 'a@ornek.com');
  await share(a, {
    portfolio: {
      owners: [{ id: 'kisisel', name: 'Atlas', color: null }],
      obligations: [bill('kira', 'kisisel')],
    },
    labels: { kira: { name: 'Kira' } },
  });
  await sync(a);
  const unit = a.data.portfolio.owners![0].id;
  await inviteMember(a.client, unit, ' B@Ornek.com ', rol);
  const b = await person(backend, 'b@ornek.com');
  const invited = await sync(b);
  expect(invited.davetler).toEqual([
    { birim: unit, rol, davet_eden: a.client.oturum!.kullanici.id },
  ]);
  b.durum = await acceptInvitation(b.client, b.durum, unit);
  await sync(a); // delivers B's key
  await sync(b);
  return { backend, a, b, unit };
}

describe('turning sharing on', () => {
  it('gives "kisisel" a UUID, rewrites every reference and makes one unit per owner', async () => {
    const backend = new FakeBackend();
    const a = await person(backend, 'a@ornek.com');
    await share(a, {
      portfolio: {
        owners: [
          { id: 'kisisel', name: 'Kişisel', color: null },
          { id: 'atlas', name: 'Atlas', color: null },
        ],
        cards: [
          {
            owner_id: 'kisisel',
            account: {
              source_id: 'bonus',
              limit: null,
              parent_card_id: null,
              terms: [],
              statements: [],
            },
          },
        ],
        loans: [],
        obligations: [bill('kira', 'kisisel'), bill('depo', 'atlas')],
      },
      labels: { bonus: { name: 'Bonus', unit_id: 'kisisel' } },
    });
    const text = JSON.stringify(a.data);
    expect(text).not.toMatch(/"kisisel"|"atlas"/);
    const [kisisel, atlas] = a.data.portfolio.owners!.map((o) => o.id);
    expect(a.data.portfolio.cards![0].owner_id).toBe(kisisel);
    expect(a.data.labels.bonus.unit_id).toBe(kisisel);
    expect(obligation(a.data, 'depo')!.owner_id).toBe(atlas);
    expect(backend.tables.birimler.map((b) => b.id)).toEqual([kisisel, atlas]);
    expect(backend.tables.uyelikler.map((m) => [m.birim, m.rol, m.anahtar_surumu])).toEqual([
      [kisisel, 'sahip', 1],
      [atlas, 'sahip', 1],
    ]);
    expect(a.durum.acik).toBe(true);
    expect(Object.keys(a.durum.birimler)).toEqual([kisisel, atlas]);
  });

  it('refuses to start without an identity', async () => {
    const backend = new FakeBackend();
    await expect(startSharing(backend.client('a@ornek.com'), bills(1), ILK_DURUM)).rejects.toThrow(
      'Önce kimlik hazırlanmalı.',
    );
  });
});

describe('units of records', () => {
  it('puts a payment with the owner of the debt it pays and a record of no debt with the default', () => {
    const data: AppData = {
      portfolio: {
        owners: [
          { id: 'o1', name: 'Bir', color: null },
          { id: 'o2', name: 'İki', color: null },
        ],
        obligations: [bill('kira', 'o2')],
        payments: [kiraPayment('p1', 100_000)],
        fx_rates: [{ unit: 'USD', rate_try: 3_400, as_of: '2026-11-01', source: 'user' }],
      },
      labels: {},
    };
    const unresolved = new Set<string>();
    const groups = recordsByOwner(data, ctx, 'o1', unresolved);
    const keys = (o: string) => groups.get(o)!.map((r) => `${r.entity}|${r.id}`);
    expect(keys('o2')).toEqual(
      expect.arrayContaining(['owners|o2', 'obligations|kira', 'payments|p1']),
    );
    expect(keys('o1')).toEqual(expect.arrayContaining(['owners|o1', ...unresolved]));
    expect([...unresolved]).toEqual([expect.stringMatching(/^fx_rates\|/)]);
  });
});

describe('the cycle', () => {
  it('pushes 1,234 changed records in six requests of 200 and one of 34', async () => {
    const backend = new FakeBackend();
    const a = await person(backend, 'a@ornek.com');
    const data = bills(1_233);
    expect(toRecords(data)).toHaveLength(1_234);
    await share(a, data);
    const r = await sync(a);
    const uploads = backend.calls.filter((c) => c.table === 'kayitlar' && c.method === 'POST');
    expect(uploads.map((c) => c.rows)).toEqual([200, 200, 200, 200, 200, 200, 34]);
    expect(r.gonderilen).toBe(1_234);
    // Nothing changed since: the next run sends nothing and gives back the same data.
    const again = await sync(a);
    expect(again.gonderilen).toBe(0);
    expect(again.data).toBe(a.data);
  });

  it("pulls 1,000 rows in three reads on the user's second device, adopting their own unit", async () => {
    const backend = new FakeBackend();
    const a = await person(backend, 'a@ornek.com');
    await share(a, bills(999));
    await sync(a);
    const other = await person(backend, 'a@ornek.com', a.durum.kimlik!);
    other.durum = { ...other.durum, acik: true };
    const before = backend.count('GET', 'kayitlar');
    const r = await sync(other);
    expect(backend.count('GET', 'kayitlar') - before).toBe(3);
    expect(r.alinan).toBe(1_000);
    expect(r.davetler).toEqual([]);
    expect(other.data.portfolio.obligations).toHaveLength(999);
    expect(other.data.portfolio.owners).toEqual(a.data.portfolio.owners);
  });

  it("keeps an editor's local change over the server's and overwrites the server's in the same run", async () => {
    const { a, b } = await twoPeople();
    const set = (p: Person, amount: number) => {
      p.data = {
        ...p.data,
        portfolio: {
          ...p.data.portfolio,
          obligations: p.data.portfolio.obligations!.map((o) => ({ ...o, amount })),
        },
      };
    };
    set(b, 200_000);
    await sync(b);
    set(a, 300_000);
    const r = await sync(a);
    expect(obligation(a.data, 'kira')!.amount).toBe(300_000);
    expect(r.gonderilen).toBe(1);
    await sync(b);
    expect(obligation(b.data, 'kira')!.amount).toBe(300_000);
  });

  it('sends a payment once and never again, even when it changes locally', async () => {
    const { a, b, backend } = await twoPeople('muhasebeci');
    b.data = {
      ...b.data,
      portfolio: { ...b.data.portfolio, payments: [kiraPayment('p1', 100_000)] },
    };
    expect((await sync(b)).gonderilen).toBe(1);
    b.data = { ...b.data, portfolio: { ...b.data.portfolio, payments: [kiraPayment('p1', 5)] } };
    const pushes = backend.count('POST', 'kayitlar');
    expect((await sync(b)).gonderilen).toBe(0);
    expect(backend.count('POST', 'kayitlar')).toBe(pushes);
    await sync(a);
    expect(a.data.portfolio.payments).toEqual([kiraPayment('p1', 100_000)]);
  });

  it('carries deletions as tombstones and lets a viewer take the server version', async () => {
    const { a, b } = await twoPeople('goruntuleyici');
    a.data = { ...a.data, portfolio: { ...a.data.portfolio, obligations: [] } };
    await sync(a);
    // The viewer's own stray change does not win: the deletion arrives.
    b.data = {
      ...b.data,
      portfolio: {
        ...b.data.portfolio,
        obligations: [{ ...obligation(b.data, 'kira')!, amount: 1 }],
      },
    };
    const r = await sync(b);
    expect(r.gonderilen).toBe(0);
    expect(obligation(b.data, 'kira')).toBeUndefined();
  });
});

describe('invitations and members', () => {
  it('merges nothing of an unaccepted invitation and removes the membership when declined', async () => {
    const backend = new FakeBackend();
    const a = await person(backend, 'a@ornek.com');
    await share(a, {
      portfolio: {
        owners: [{ id: 'kisisel', name: 'Atlas', color: null }],
        obligations: [bill('kira', 'kisisel')],
      },
      labels: {},
    });
    await sync(a);
    const unit = a.data.portfolio.owners![0].id;
    await inviteMember(a.client, unit, 'b@ornek.com', 'muhasebeci');
    const b = await person(backend, 'b@ornek.com');
    await sync(a);
    const r = await sync(b);
    expect(b.data).toEqual({ portfolio: {}, labels: {} });
    expect(b.durum.birimler).toEqual({});
    expect(await describeInvitation(b.client, r.davetler[0])).toMatchObject({
      davet_eden_eposta: 'a@ornek.com',
      rol: 'muhasebeci',
    });
    // Before B accepts, A learns nothing of B and delivers no key.
    expect(await listMembers(a.client, unit)).toContainEqual(
      expect.objectContaining({ eposta: 'b@ornek.com', durum: 'davetli' }),
    );
    await declineInvitation(b.client, unit);
    expect((await listMembers(a.client, unit)).map((m) => m.eposta)).toEqual(['a@ornek.com']);
    expect((await sync(b)).davetler).toEqual([]);
  });

  it('lists states, and a removed member loses the unit and its records at the next run', async () => {
    const { a, b, unit } = await twoPeople('muhasebeci');
    await inviteMember(a.client, unit, 'c@ornek.com', 'goruntuleyici');
    await expect(inviteMember(a.client, unit, 'c@ornek', 'goruntuleyici')).rejects.toThrow(
      'E-posta adresi geçersiz.',
    );
    expect(await listMembers(a.client, unit)).toEqual([
      { eposta: 'a@ornek.com', rol: 'sahip', durum: 'etkin', ben: true },
      { eposta: 'b@ornek.com', rol: 'muhasebeci', durum: 'etkin', ben: false },
      { eposta: 'c@ornek.com', rol: 'goruntuleyici', durum: 'davetli', ben: false },
    ]);
    expect(obligation(b.data, 'kira')).toBeDefined();
    await expect(removeMember(b.client, b.durum, unit, 'a@ornek.com')).rejects.toThrow(
      'Üyeyi yalnız yönetici çıkarabilir.',
    );

    a.durum = await removeMember(a.client, a.durum, unit, 'b@ornek.com');
    expect(a.durum.birimler[unit]).toMatchObject({ anahtar_surumu: 2, son_surum: 0 });
    const r = await sync(b);
    expect(b.durum.birimler).toEqual({});
    expect(b.data.portfolio.obligations ?? []).toEqual([]);
    expect(b.data.portfolio.owners ?? []).toEqual([]);
    expect(r.alinan).toBeGreaterThan(0);
    // The administrator reads everything back under the new key.
    const again = await sync(a);
    expect(again.alinan).toBe(0);
    expect(obligation(a.data, 'kira')).toBeDefined();
  });
});

describe('the write guard', () => {
  const data: AppData = {
    portfolio: {
      owners: [
        { id: 'o1', name: 'Atlas', color: null },
        { id: 'o2', name: 'Kişisel', color: null },
      ],
      obligations: [bill('kira', 'o1'), bill('aidat', 'o2')],
    },
    labels: {},
  };
  const change = (f: (p: AppData['portfolio']) => AppData['portfolio']) => ({
    ...data,
    portfolio: f(data.portfolio),
  });
  const edited = change((p) => ({
    ...p,
    obligations: [bill('kira', 'o1', 5), bill('aidat', 'o2')],
  }));
  const removed = change((p) => ({ ...p, obligations: [bill('aidat', 'o2')] }));
  const paid = change((p) => ({ ...p, payments: [kiraPayment('p1', 100_000)] }));
  const mine = change((p) => ({ ...p, obligations: [bill('kira', 'o1'), bill('aidat', 'o2', 7)] }));

  it.each([
    ['goruntuleyici', edited, 'Atlas profilinde rolün Görüntüleyici: değişiklik yapamazsın.'],
    ['goruntuleyici', paid, 'Atlas profilinde rolün Görüntüleyici: değişiklik yapamazsın.'],
    [
      'muhasebeci',
      edited,
      'Atlas profilinde rolün Muhasebeci: yalnız Ödendi işaretleyebilirsin, kayıt değiştiremezsin.',
    ],
    ['muhasebeci', removed, 'Atlas profilinde kayıt silme yetkin yok.'],
    ['muhasebeci', paid, null],
    ['goruntuleyici', mine, null],
    ['duzenleyici', edited, null],
  ] as const)('%s: %#', (rol, after, message) => {
    expect(writeGuard(data, after, ctx, (o) => (o === 'o1' ? rol : 'sahip'))).toBe(message);
  });
});
