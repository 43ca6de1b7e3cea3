// Soak of the sync cycle on loopback: one device pushes 10,000 records of one unit, the
// user's second device pulls them. Prints both times and checks that nothing is lost or
// doubled. Run with scripts/bench-sharing.sh (it starts the backend stand-in).
import { itemId, makeContext, toRecords, type AppData, type Obligation } from '../engine';
import { ILK_DURUM, startSharing, syncOnce } from '../sync/cycle';
import { writeGuard } from '../sync/guard';
import { recordsByOwner } from '../sync/owners';
import { person } from '../itest/support/standin';

const N = 10_000;
const ctx = makeContext('2026-11-14');

const bill = (i: number, owner: string): Obligation => ({
  owner_id: owner,
  id: `fatura-${i}`,
  kind: 'recurring',
  source_id: null,
  amount: 10_000 + i,
  first_date: '2026-11-20',
  frequency: 'monthly',
  count: 12,
});

async function main() {
  const owner = crypto.randomUUID();
  const data: AppData = {
    portfolio: {
      owners: [{ id: owner, name: 'Yük testi', color: null }],
      obligations: Array.from({ length: N - 1 }, (_, i) => bill(i, owner)),
    },
    labels: {},
  };
  const sent = toRecords(data);
  const p = await person('yuk');
  // Time spent waiting for the server, apart from the client's own work.
  let network = 0;
  const timed =
    <A extends unknown[], R>(f: (...a: A) => Promise<R>) =>
    async (...a: A): Promise<R> => {
      const t0 = performance.now();
      try {
        return await f(...a);
      } finally {
        network += performance.now() - t0;
      }
    };
  // Rows of kayitlar that came down, to tell whether a run fetches the device's own rows.
  let downloaded = 0;
  const rest = timed(p.client.rest.bind(p.client)) as typeof p.client.rest;
  p.client.rest = (async (yol: string, o?: object) => {
    const r = await rest(yol, o);
    if (yol.startsWith('kayitlar?') && Array.isArray(r)) downloaded += r.length;
    return r;
  }) as typeof p.client.rest;
  p.client.upsert = timed(p.client.upsert.bind(p.client)) as typeof p.client.upsert;
  const started = await startSharing(p.client, data, { ...ILK_DURUM, kimlik: p.kimlik });

  let t = performance.now();
  const pushed = await syncOnce(p.client, started.data, started.durum, ctx);
  const push = performance.now() - t;
  const pushNetwork = network;
  network = 0;

  const second = { ...ILK_DURUM, kimlik: p.kimlik, acik: true };
  t = performance.now();
  const pulled = await syncOnce(p.client, { portfolio: {}, labels: {} }, second, ctx);
  const pull = performance.now() - t;
  const pullNetwork = network;

  downloaded = 0;
  t = performance.now();
  const again = await syncOnce(p.client, pushed.data, pushed.durum, ctx);
  const quiet = performance.now() - t;
  const ownRows = downloaded;

  const obligations = again.data.portfolio.obligations!;
  const edited: AppData = {
    ...again.data,
    portfolio: {
      ...again.data.portfolio,
      obligations: obligations.map((o, i) => (i === 7 ? { ...o, amount: 1 } : o)),
    },
  };
  t = performance.now();
  const one = await syncOnce(p.client, edited, again.durum, ctx);
  const oneRun = performance.now() - t;

  const median = (f: () => void) => {
    const times: number[] = [];
    for (let i = 0; i < 5; i++) {
      const t0 = performance.now();
      f();
      times.push(performance.now() - t0);
    }
    return times.sort((a, b) => a - b)[2];
  };
  const other = crypto.randomUUID();
  const shared: AppData = {
    ...edited,
    portfolio: {
      ...edited.portfolio,
      owners: [...edited.portfolio.owners!, { id: other, name: 'Diğer', color: null }],
    },
  };
  const changedOnce: AppData = {
    ...shared,
    portfolio: {
      ...shared.portfolio,
      obligations: shared.portfolio.obligations!.map((o, i) => (i === 9 ? { ...o, amount: 2 } : o)),
    },
  };
  const grouping = median(() => recordsByOwner(shared, ctx, owner));
  // Payments of every kind of target, each filed by what it pays.
  const paid: AppData = {
    ...shared,
    portfolio: {
      ...shared.portfolio,
      payments: Array.from({ length: 2_000 }, (_, i) => ({
        id: `odeme-${i}`,
        target_type: 'obligation_item' as const,
        target_id: itemId({ kind: 'recurring', id: `fatura-${i}`, date: '2027-03-20' }),
        paid_on: '2026-11-14',
        kind: 'full' as const,
        amount: 100,
      })),
    },
  };
  const groupingPaid = median(() => recordsByOwner(paid, ctx, owner));
  const guard = median(() =>
    writeGuard(shared, changedOnce, ctx, (o) => (o === owner ? 'muhasebeci' : 'sahip')),
  );

  const got = toRecords(pulled.data);
  const keys = new Set(got.map((r) => `${r.entity}|${r.id}`));
  const ok =
    pushed.gonderilen === N &&
    got.length === sent.length &&
    keys.size === got.length &&
    sent.every((r) => keys.has(`${r.entity}|${r.id}`)) &&
    pulled.data.portfolio.obligations!.every((o) => o.amount === 10_000 + Number(o.id.slice(7)));
  console.log(`records                ${N}`);
  const s = (ms: number) => `${(ms / 1000).toFixed(2)} s`;
  console.log(
    `push (one device)      ${s(push)}   (${pushed.gonderilen} rows; waiting for the server ${s(pushNetwork)})`,
  );
  console.log(
    `pull (second device)   ${s(pull)}   (${pulled.alinan} records; waiting for the server ${s(pullNetwork)})`,
  );
  console.log(
    `run right after push   ${s(quiet)}   (${ownRows} rows downloaded, ${again.gonderilen} pushed)`,
  );
  console.log(`run, one change        ${s(oneRun)}   (${one.gonderilen} pushed)`);
  console.log(`grouping by owner      ${grouping.toFixed(1)} ms`);
  console.log(`  with 2,000 payments  ${groupingPaid.toFixed(1)} ms`);
  console.log(`write guard, 1 change  ${guard.toFixed(1)} ms`);
  console.log(`lost or doubled        ${ok ? 'none' : 'YES'}`);
  if (!ok) {
    const missing = sent.filter((r) => !keys.has(`${r.entity}|${r.id}`)).slice(0, 3);
    console.log({
      pushed: pushed.gonderilen,
      got: got.length,
      sent: sent.length,
      unique: keys.size,
      missing,
    });
  }
  if (!ok) process.exit(1);
}

void main();
