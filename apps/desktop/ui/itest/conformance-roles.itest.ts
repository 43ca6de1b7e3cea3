// The access rules from outside the product's client: the protocols' general-purpose client,
// signed in as each role, tries what the role must not do.
import { beforeAll, describe, expect, it } from 'vitest';
import { signedIn } from './support/general';
import { recordRow as record } from './support/standin';

type Who = Awaited<ReturnType<typeof signedIn>>;
type Role = 'duzenleyici' | 'muhasebeci' | 'goruntuleyici';

const TABLES = ['profiller', 'profil_kurtarma', 'birimler', 'uyelikler', 'kayitlar'] as const;

async function profile(w: Who) {
  expect((await w.sb.from('profiller').insert({ kullanici: w.id, eposta: w.email, acik_anahtar: 'A' })).error).toBeNull();
  expect((await w.sb.from('profil_kurtarma').insert({ kullanici: w.id, paket: 'v1.p' })).error).toBeNull();
}

async function unitOf(owner: Who): Promise<string> {
  const id = crypto.randomUUID();
  expect((await owner.sb.from('birimler').insert({ id, olusturan: owner.id })).error).toBeNull();
  const first = { birim: id, eposta: owner.email, kullanici: owner.id, rol: 'sahip', sarili_anahtar: 'v1.k', anahtar_surumu: 1 };
  expect((await owner.sb.from('uyelikler').insert(first)).error).toBeNull();
  return id;
}

describe('each role through the general client', () => {
  let owner: Who;
  let stranger: Who;
  const members = {} as Record<Role, Who>;
  let unit: string;
  let other: string;

  beforeAll(async () => {
    const roles: Role[] = ['duzenleyici', 'muhasebeci', 'goruntuleyici'];
    const people = await Promise.all(['rol-sahip', 'rol-yabanci', ...roles.map((r) => `rol-${r}`)].map(signedIn));
    [owner, stranger] = people;
    roles.forEach((r, i) => (members[r] = people[i + 2]));
    await Promise.all(people.map(profile));
    unit = await unitOf(owner);
    other = await unitOf(owner);
    const seed = [record(unit, 'sources', 'kart'), record(unit, 'payments', 'odeme'), record(other, 'sources', 'kart')];
    expect((await owner.sb.from('kayitlar').insert(seed)).error).toBeNull();
    for (const r of roles) {
      const m = members[r];
      expect((await owner.sb.from('uyelikler').insert({ birim: unit, eposta: m.email, rol: r })).error).toBeNull();
      const accepted = await m.sb.from('uyelikler').update({ kullanici: m.id }).eq('birim', unit).eq('eposta', m.email).select('rol');
      expect(accepted.data).toEqual([{ rol: r }]);
    }
  });

  const stored = async () =>
    (await owner.sb.from('kayitlar').select('birim, varlik, id, sifreli, silindi, anahtar_surumu').order('surum')).data;
  const membership = async () =>
    (await owner.sb.from('uyelikler').select('birim, eposta, kullanici, rol, anahtar_surumu').order('olusturma')).data;

  it.each(['duzenleyici', 'muhasebeci', 'goruntuleyici'] as const)(
    'refuses a %s every write the role may not make',
    async (role) => {
      const { sb, id, email } = members[role];
      const [rows, memberships] = [await stored(), await membership()];
      const refused = (r: { status: number; error: unknown }, what: string) => {
        expect(r.error, what).not.toBeNull();
        expect(r.status, what).toBe(403);
      };
      // Refused outright or reaching no row: either way nothing changes.
      const untouched = (r: { data: unknown[] | null }, what: string) => expect(r.data ?? [], what).toEqual([]);

      if (role !== 'duzenleyici') {
        refused(await sb.from('kayitlar').insert(record(unit, 'sources', `yeni-${role}`)), 'insert');
        untouched(await sb.from('kayitlar').update({ sifreli: 'v1.ele' }).eq('birim', unit).eq('id', 'kart').select(), 'update');
      }
      if (role === 'goruntuleyici') refused(await sb.from('kayitlar').insert(record(unit, 'payments', 'yeni-odeme')), 'payment');
      // Nobody changes or deletes a stored payment, and no record is ever deleted.
      untouched(await sb.from('kayitlar').update({ sifreli: 'v1.ele', silindi: true }).eq('id', 'odeme').select(), 'payment update');
      refused(await sb.from('kayitlar').delete().eq('birim', unit), 'delete');
      // Another unit, and key versions other than the unit's.
      refused(
        await sb.from('kayitlar').upsert(record(other, 'sources', 'kart', { sifreli: 'v1.ele' }), { onConflict: 'birim,varlik,id' }),
        'upsert into another unit',
      );
      if (role !== 'goruntuleyici')
        refused(await sb.from('kayitlar').insert(record(unit, 'payments', `v9-${role}`, { anahtar_surumu: 9 })), 'key version');
      untouched(await sb.from('birimler').update({ anahtar_surumu: 5 }).eq('id', unit).select(), 'unit key version');
      // Memberships: no invitation, no role, no key, no removal, no account for others.
      refused(await sb.from('uyelikler').insert({ birim: unit, eposta: `x-${role}@deneme.example`, rol: 'sahip' }), 'invite');
      untouched(await sb.from('uyelikler').update({ rol: 'sahip' }).eq('birim', unit).eq('eposta', email).select(), 'own role');
      untouched(await sb.from('uyelikler').update({ sarili_anahtar: 'v1.ele', anahtar_surumu: 2 }).eq('birim', unit).select(), 'keys');
      untouched(await sb.from('uyelikler').delete().eq('birim', unit).eq('eposta', owner.email).select(), 'remove');
      // E-mail: a profile row always carries its account's address.
      await sb.from('profiller').update({ eposta: 'banka@guvenli.example' }).eq('kullanici', id);
      expect((await owner.sb.from('profiller').select('eposta').eq('kullanici', id)).data).toEqual([{ eposta: email }]);

      expect(await stored()).toEqual(rows);
      expect(await membership()).toEqual(memberships);
    },
  );

  it('lets a non-member read no row of any table but their own', async () => {
    const { sb, id } = stranger;
    for (const table of TABLES) {
      const own = table === 'profiller' || table === 'profil_kurtarma' ? [{ kullanici: id }] : [];
      const column = own.length ? 'kullanici' : table === 'birimler' ? 'id' : 'birim';
      const { data, error } = await sb.from(table).select(column);
      expect(error, table).toBeNull();
      expect(data, table).toEqual(own);
    }
  });
  it('refuses the administrator too what nobody may do', async () => {
    const { sb } = owner;
    const rows = await stored();
    const payment = await sb.from('kayitlar').update({ sifreli: 'v1.ele', silindi: true }).eq('id', 'odeme').select();
    expect(payment.data).toEqual([]);
    const moved = await sb.from('kayitlar').update({ birim: other }).eq('birim', unit).eq('id', 'kart');
    expect(moved.status).toBe(403);
    const linked = await sb.from('uyelikler').insert({ birim: unit, eposta: stranger.email, kullanici: stranger.id, rol: 'goruntuleyici' }).select('kullanici');
    expect(linked.data).toEqual([{ kullanici: null }]);
    const forced = await sb.from('uyelikler').update({ kullanici: stranger.id }).eq('birim', unit).eq('eposta', stranger.email);
    expect(forced.status).toBe(403);
    // Before the stranger accepts, nothing of them is visible; they see the invitation and
    // who sent it, nothing of the unit.
    expect((await sb.from('profiller').select('kullanici').eq('kullanici', stranger.id)).data).toEqual([]);
    expect((await stranger.sb.from('uyelikler').select('birim, kullanici')).data).toEqual([{ birim: unit, kullanici: null }]);
    expect((await stranger.sb.from('profiller').select('eposta').eq('kullanici', owner.id)).data).toEqual([{ eposta: owner.email }]);
    for (const table of ['birimler', 'kayitlar'] as const)
      expect((await stranger.sb.from(table).select('*')).data, table).toEqual([]);
    expect(await stored()).toEqual(rows);
  });

});
