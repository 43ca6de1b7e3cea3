// Random interleavings of three devices (two of the administrator, one of a member) against the
// stand-in, checked at every quiet point: the same records everywhere, every payment once, no
// deleted record back, nothing out of the trash unless somebody restored it.
// PELUNDO_SYNC_SEEDS and PELUNDO_SYNC_STEPS make it longer (scripts/fuzz-long.sh).
import { expect, it } from 'vitest';
import {
  canonicalJson,
  itemId,
  moveOwner,
  purgeRecord,
  restoreRecord,
  trashRecord,
  type AppData,
  type Obligation,
  type Payment,
} from '../engine';
import type { BackendClient } from '../sync/client';
import { GonderimKesildi } from '../sync/cycle';
import { agHatasi } from '../sync/errors';
import { writeGuard } from '../sync/guard';
import {
  ctx,
  device,
  loan,
  join,
  people,
  secondDevice,
  setRole,
  share,
  sync,
  today,
  type Device,
} from './support/devices';
import { inviteMember, acceptInvitation, removeMember } from '../sync/members';
import { sharedRecords } from '../sync/order';
import type { Rol } from '../sync/roles';

const SEEDS = (process.env.PELUNDO_SYNC_SEEDS ?? '1,2,3,4,5,6,7,8').split(',').map(Number);
const STEPS = Number(process.env.PELUNDO_SYNC_STEPS ?? 300);
const QUIET_EVERY = 40;

// mulberry32: a small seeded generator, so that a failing seed runs again the same way.
function random(seed: number) {
  let a = seed >>> 0;
  const next = () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return {
    next,
    int: (n: number) => Math.floor(next() * n),
    pick: <T>(list: readonly T[]): T => list[Math.floor(next() * list.length)],
  };
}

interface Actor extends Device {
  name: string;
  offline: number;
  failNext: boolean;
}

// The next upload of the device is stored by the server but its answer is lost.
function flaky(a: Actor): BackendClient {
  const client = a.p.client;
  const upsert = client.upsert.bind(client);
  return Object.assign(Object.create(client) as BackendClient, {
    rest: client.rest.bind(client),
    upsert: async (...args: Parameters<BackendClient['upsert']>) => {
      const r = await upsert(...args);
      if (a.failNext) {
        a.failNext = false;
        throw agHatasi();
      }
      return r;
    },
  });
}

const bill = (owner: string, id: string, amount: number): Obligation => ({
  owner_id: owner,
  id,
  kind: 'recurring',
  source_id: null,
  amount,
  first_date: '2025-01-05',
  frequency: 'monthly',
  count: null,
});

function start(owner: string): AppData {
  return {
    portfolio: {
      owners: [{ id: owner, name: 'Atlas Lojistik', color: null }],
      loans: [loan(owner, 'kredi')],
      obligations: [bill(owner, 'fatura-0', 100_00), bill(owner, 'fatura-1', 200_00)],
    },
    labels: { 'fatura-0': { name: 'Kira' }, 'fatura-1': { name: 'Elektrik' } },
  };
}

const own = (owner: string): AppData => ({
  portfolio: {
    owners: [{ id: owner, name: 'Kişisel', color: null }],
    obligations: [bill(owner, `${owner}-b`, 1)],
  },
  labels: {},
});

// The records of the unit a device holds, as canonical text.
function unitRecords(d: Device, unit: string): string[] {
  const held = new Set(
    Object.keys(d.durum.gonderilen)
      .filter((k) => k.startsWith(`${unit}|`))
      .map((k) => k.slice(unit.length + 1)),
  );
  return sharedRecords(d.data)
    .filter((r) => held.has(`${r.entity}|${r.id}`))
    .map((r) => `${r.entity}|${r.id}|${canonicalJson(r.data)}`)
    .sort();
}

async function scenario(seed: number) {
  const rnd = random(seed);
  const [pa, pb] = await people(`yonetici${seed}`, `uye${seed}`);
  const unit = crypto.randomUUID();
  const a1: Actor = { ...device(pa, start(unit)), name: 'a1', offline: 0, failNext: false };
  await share(a1);
  const a2: Actor = { ...(await secondDevice(a1)), name: 'a2', offline: 0, failNext: false };
  await sync(a2);
  const b: Actor = {
    ...device(pb, own(crypto.randomUUID())),
    name: 'b',
    offline: 0,
    failNext: false,
  };
  await share(b);
  await join(a1, unit, b, 'duzenleyici');
  const actors = [a1, a2, b];
  let removed = false;
  let nextId = 2;
  let current = 0;

  const payments = new Map<string, Actor>(); // payment id → the device it was made on
  const dropped = new Set<string>();
  const purged = new Set<string>();
  const trashed = new Set<string>(); // trashed by somebody, restored by nobody since
  const trashedBy = new Map<string, Actor>();
  const contested = new Set<string>();
  const purgedBy = new Map<string, Actor>();
  const log: string[] = [];

  // What the device knows of its role: a change made before it hears of a new one is allowed
  // on the device and set back at its next run.
  const holds = (d: Actor) => !!d.durum.birimler[unit];
  const rolOf = (d: Actor) => (owner: string) => d.durum.birimler[owner]?.rol ?? 'sahip';

  // A change as the screens make it: refused by the guard when the role does not allow it.
  const change = (d: Actor, f: (data: AppData) => AppData): boolean => {
    if (!holds(d)) return false;
    const next = f(d.data);
    if (next === d.data || writeGuard(d.data, next, ctx, rolOf(d))) return false;
    d.data = next;
    return true;
  };

  // `sync` works on the object it is given; runs go through this to write back to the actor.
  const syncActor = async (d: Actor) => {
    if (d.offline > 0) return null;
    const view: Device = { p: { ...d.p, client: flaky(d) }, durum: d.durum, data: d.data };
    const had = new Set((d.data.portfolio.payments ?? []).map((p) => p.id));
    try {
      const r = await sync(view);
      d.durum = view.durum;
      d.data = view.data;
      const now = new Set((d.data.portfolio.payments ?? []).map((p) => p.id));
      for (const id of had) if (!now.has(id) && payments.get(id) === d) dropped.add(id);
      // A trash mark that was set back with the device's other changes was never made.
      if (r.gonderilemeyen > 0) {
        log.push(`${d.name} set back ${r.gonderilemeyen}`);
        // A device that lost the unit has its unsent changes dropped with it.
        const gone = !holds(d);
        for (const [id, by] of trashedBy)
          if (by === d && (gone || !d.data.labels[id]?.silindi)) trashed.delete(id);
        for (const [id, by] of purgedBy)
          if (by === d && (gone || d.data.labels[id])) purged.delete(id);
      }
      return r;
    } catch (e) {
      if (e instanceof GonderimKesildi) d.durum = e.durum;
      return null;
    }
  };

  const live = (d: Actor) =>
    (d.data.portfolio.obligations ?? []).filter(
      (o) => o.owner_id === unit && !d.data.labels[o.id]?.silindi,
    );

  const ops: [number, (d: Actor) => Promise<string | null> | string | null][] = [
    [
      30,
      async (d) => {
        const r = await syncActor(d);
        return r ? `sync +${r.gonderilen} -${r.alinan}` : null;
      },
    ],
    [
      10,
      (d) => {
        const o = rnd.pick(live(d));
        if (!o) return null;
        const name = `ad-${rnd.int(1000)}`;
        return change(d, (x) => ({
          ...x,
          labels: { ...x.labels, [o.id]: { ...x.labels[o.id], name } },
        }))
          ? `rename ${o.id}`
          : null;
      },
    ],
    [
      8,
      (d) => {
        const o = rnd.pick(live(d));
        if (!o) return null;
        const amount = 1 + rnd.int(100_000);
        return change(d, (x) => ({
          ...x,
          portfolio: {
            ...x.portfolio,
            obligations: x.portfolio.obligations!.map((e) =>
              e.id === o.id ? { ...e, amount } : e,
            ),
          },
        }))
          ? `amount ${o.id}`
          : null;
      },
    ],
    [
      5,
      (d) => {
        const id = `fatura-${nextId}`;
        if (
          !change(d, (x) => ({
            ...x,
            portfolio: {
              ...x.portfolio,
              obligations: [...(x.portfolio.obligations ?? []), bill(unit, id, 5_00)],
            },
          }))
        )
          return null;
        nextId++;
        return `add ${id}`;
      },
    ],
    [
      5,
      (d) => {
        const o = rnd.pick(live(d));
        if (!o || !change(d, (x) => trashRecord(x, o.id, today))) return null;
        trashed.add(o.id);
        trashedBy.set(o.id, d);
        return `trash ${o.id}`;
      },
    ],
    [
      3,
      (d) => {
        const id = rnd.pick([...trashed].filter((t) => d.data.labels[t]?.silindi));
        if (!id || !change(d, (x) => restoreRecord(x, id, today))) return null;
        // Until everybody has seen it, a trash elsewhere is concurrent with it: either wins.
        contested.add(id);
        trashed.delete(id);
        return `restore ${id}`;
      },
    ],
    [
      2,
      (d) => {
        const id = rnd.pick([...trashed].filter((t) => d.data.labels[t]?.silindi));
        if (!id || !change(d, (x) => purgeRecord(x, id))) return null;
        purged.add(id);
        purgedBy.set(id, d);
        trashed.delete(id);
        return `purge ${id}`;
      },
    ],
    [
      8,
      (d) => {
        // Only what the device holds can be paid: an instalment of the loan far ahead, or a
        // monthly bill's item from long overdue to this month.
        const loan = d.data.portfolio.loans?.some((l) => l.id === 'kredi');
        const bills = live(d);
        const target =
          loan && (bills.length === 0 || rnd.next() < 0.5)
            ? itemId({ kind: 'installment', id: 'kredi', n: 1 + rnd.int(36) })
            : bills.length > 0
              ? itemId({
                  kind: 'recurring',
                  id: rnd.pick(bills).id,
                  date: `202${5 + rnd.int(2)}-${String(1 + rnd.int(10)).padStart(2, '0')}-05`,
                })
              : null;
        if (!target) return null;
        const p: Payment = {
          id: `odeme-${seed}-${current}`,
          target_type: 'obligation_item',
          target_id: target,
          paid_on: today,
          kind: 'full',
          amount: 1_00,
        };
        if (
          !change(d, (x) => ({
            ...x,
            portfolio: { ...x.portfolio, payments: [...(x.portfolio.payments ?? []), p] },
          }))
        )
          return null;
        payments.set(p.id, d);
        return `pay ${p.target_id.slice(0, 8)}`;
      },
    ],
    [
      3,
      (d) => {
        const owners = d.data.portfolio.owners ?? [];
        if (owners.length < 2) return null;
        d.data = moveOwner(d.data, rnd.pick(owners).id, rnd.pick([-1, 1]));
        return 'order';
      },
    ],
    [
      3,
      (d) => {
        d.offline = 1 + rnd.int(4);
        return `offline ${d.offline}`;
      },
    ],
    [
      2,
      (d) => {
        d.failNext = true;
        return 'fail next upload';
      },
    ],
    [
      3,
      async () => {
        if (removed || a1.offline > 0) return null;
        const next = rnd.pick<Rol>(['duzenleyici', 'muhasebeci', 'goruntuleyici']);
        await setRole(a1, unit, b, next);
        return `role ${next}`;
      },
    ],
    [
      1,
      async () => {
        if (a1.offline > 0) return null;
        if (!removed) {
          a1.durum = await removeMember(a1.p.client, a1.durum, unit, b.p.email);
          removed = true;
          return 'remove member';
        }
        await inviteMember(a1.p.client, unit, b.p.email, 'duzenleyici');
        await syncActor(a1);
        b.offline = 0;
        await syncActor(b);
        b.durum = await acceptInvitation(b.p.client, b.durum, unit);
        removed = false;
        return 'invite again';
      },
    ],
  ];
  const total = ops.reduce((s, [w]) => s + w, 0);

  const quiet = async (step: number) => {
    log.push(`quiet ${step}`);
    for (const d of actors) d.offline = 0;
    for (const d of actors) d.failNext = false;
    let settled = false;
    for (let round = 0; round < 8 && !settled; round++) {
      settled = true;
      for (const d of actors) {
        const r = await syncActor(d);
        if (!r) throw new Error(`${d.name} could not synchronise`);
        if (r.gonderilen > 0 || r.alinan > 0) settled = false;
      }
    }
    const where = `seed ${seed}, step ${step}: ${log.slice(-(Number(process.env.PELUNDO_SYNC_LOG) || 12)).join('; ')}`;
    expect(settled, `never settled, ${where}`).toBe(true);
    const holding = actors.filter(holds);
    const first = unitRecords(holding[0], unit);
    for (const d of holding.slice(1))
      expect(unitRecords(d, unit), `${d.name}, ${where}`).toEqual(first);
    for (const d of holding) {
      const ids = (d.data.portfolio.payments ?? []).map((p) => p.id);
      expect(new Set(ids).size, `doubled payment on ${d.name}, ${where}`).toBe(ids.length);
      for (const [id, maker] of payments) {
        if (dropped.has(id)) continue;
        expect(
          ids,
          `payment ${id} of ${maker.name} lost on ${d.name}, filed as ${Object.keys(maker.durum.gonderilen).find((k) => k.endsWith(`|payments|${id}`))}, ${where}`,
        ).toContain(id);
      }
      for (const id of purged)
        expect(d.data.labels[id], `${id} back on ${d.name}, ${where}`).toBeUndefined();
      for (const id of [...trashed].filter((t) => !contested.has(t))) {
        if (d.data.labels[id])
          expect(
            d.data.labels[id].silindi,
            `${id} out of the trash on ${d.name}, ${where}`,
          ).toBeTruthy();
      }
    }
    contested.clear();
  };

  for (let step = 1; step <= STEPS; step++) {
    current = step;
    const d = rnd.pick(actors);
    let roll = rnd.int(total);
    const op = ops.find(([w]) => (roll -= w) < 0)![1];
    const did = await op(d);
    if (did) log.push(`${d.name} ${did}`);
    for (const x of actors) if (x !== d && x.offline > 0 && did?.startsWith('sync')) x.offline--;
    if (step % QUIET_EVERY === 0) await quiet(step);
  }
  await quiet(STEPS);
}

for (const seed of SEEDS) {
  it(`converges for seed ${seed}`, () => scenario(seed), 600_000);
}
