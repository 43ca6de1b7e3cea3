// Bounded load on the loopback stand-in: legitimate requests while slow connections and large
// unauthenticated bodies arrive. Run through scripts/backend-load.sh; prints figures only.
import { readFileSync } from 'node:fs';
import { open, slowClients } from '../itest/support/attack';
import { config, person } from '../itest/support/standin';

const pid = process.env.STANDIN_PID;
const rssMiB = () =>
  pid ? Number(/VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${pid}/status`, 'utf8'))?.[1] ?? 0) / 1024 : NaN;
const sleep = (ms: number) => new Promise((r) => setTimeout(r, ms));

const ali = await person('yuk');

// Sequential legitimate reads for `ms`: how many were answered and the slowest answer.
async function legit(ms: number): Promise<{ served: number; failed: number; maxMs: number }> {
  const until = Date.now() + ms;
  let served = 0;
  let failed = 0;
  let maxMs = 0;
  while (Date.now() < until) {
    const t = performance.now();
    try {
      await ali.client.rest('kayitlar?select=id&limit=1');
      served++;
    } catch {
      failed++;
    }
    maxMs = Math.max(maxMs, performance.now() - t);
  }
  return { served, failed, maxMs };
}

const show = (label: string, r: { served: number; failed: number; maxMs: number }, extra = '') =>
  console.log(`${label}: ${r.served} requests served, ${r.failed} failed, slowest ${r.maxMs.toFixed(1)} ms${extra}`);

show('no attack, 3 s', await legit(3000));

const slow = await slowClients(64, '127.0.0.2', 1000);
await sleep(1000);
show('64 slow connections (one header byte a second), 12 s', await legit(12000), `; closed by the server at the 10 s head limit: ${slow.closed()} of 64`);
slow.stop();

// Past the per-address cap, extra connections from one address are turned away at once.
const flood = await slowClients(200, '127.0.0.3', 1000);
await sleep(1000);
show('200 slow connections from one address, 3 s', await legit(3000), `; turned away: ${flood.closed()} of 200`);
flood.stop();

// Eight 31 MiB bodies at once with a broken token, each sent in full by the client.
const before = rssMiB();
const body = Buffer.alloc(31 * 1024 * 1024, 'a');
const uploads = Array.from({ length: 8 }, async () => {
  const s = await open('127.0.0.4');
  s.on('error', () => {});
  s.write(
    `POST /rest/v1/kayitlar HTTP/1.1\r\nHost: x\r\napikey: ${config.anahtar}\r\nAuthorization: Bearer bozuk\r\n` +
      `Content-Type: application/json\r\nContent-Length: ${body.length}\r\n\r\n`,
  );
  s.write(body);
  await new Promise((r) => s.once('close', r));
});
const during = await legit(2000);
await Promise.race([Promise.all(uploads), sleep(10_000)]);
show('eight 31 MiB unauthenticated bodies, 2 s', during, `; stand-in memory ${before.toFixed(0)} MiB before, ${rssMiB().toFixed(0)} MiB after`);
process.exit(0);
