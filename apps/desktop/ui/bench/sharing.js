// Soak of the sync cycle on loopback: one device pushes 10,000 records of one unit, the
// user's second device pulls them. Prints both times and checks that nothing is lost or
// doubled. Run with scripts/bench-sharing.sh (it starts the backend stand-in).
import { makeContext, toRecords } from '../engine';
import { ILK_DURUM, startSharing, syncOnce } from '../sync/cycle';
import { person } from '../sync/itest/standin';
const N = 10_000;
const ctx = makeContext('2026-11-14');
const bill = (i, owner) => ({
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
    const data = {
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
    const timed = (f) => async (...a) => {
        const t0 = performance.now();
        try {
            return await f(...a);
        }
        finally {
            network += performance.now() - t0;
        }
    };
    p.client.rest = timed(p.client.rest.bind(p.client));
    p.client.upsert = timed(p.client.upsert.bind(p.client));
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
    const got = toRecords(pulled.data);
    const keys = new Set(got.map((r) => `${r.entity}|${r.id}`));
    const ok = pushed.gonderilen === N &&
        got.length === sent.length &&
        keys.size === got.length &&
        sent.every((r) => keys.has(`${r.entity}|${r.id}`)) &&
        pulled.data.portfolio.obligations.every((o) => o.amount === 10_000 + Number(o.id.slice(7)));
    console.log(`records                ${N}`);
    const s = (ms) => `${(ms / 1000).toFixed(2)} s`;
    console.log(`push (one device)      ${s(push)}   (${pushed.gonderilen} rows; waiting for the server ${s(pushNetwork)})`);
    console.log(`pull (second device)   ${s(pull)}   (${pulled.alinan} records; waiting for the server ${s(pullNetwork)})`);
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
    if (!ok)
        process.exit(1);
}
void main();
