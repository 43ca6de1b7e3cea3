// Throughput of the sharing path against the local stand-in: request rate, chunked upload,
// paged pull and record encryption. Run by backend/bench.sh; prints one line per figure.
import { newUnitKey } from '../sync/keys';
import { decryptRecord, encryptRecord } from '../sync/records';
import { createUnit, person, type Row } from '../itest/support/standin';

async function timed(label: string, count: number, unit: string, run: () => Promise<void>): Promise<void> {
  const start = performance.now();
  await run();
  const ms = performance.now() - start;
  console.log(`${label}: ${((count * 1000) / ms).toFixed(0)} ${unit}/s (${count} in ${ms.toFixed(0)} ms)`);
}

const owner = await person('olcum');
const key = newUnitKey();
const unit = await createUnit(owner, key);
const data = { id: 'x', name: 'Bonus Platinum', statement_day: 12, due_rule: { kind: 'offset', days: 10 }, limit: 5000000 };

await timed('select requests, 8 in flight', 2000, 'req', async () => {
  const lanes = Array.from({ length: 8 }, async () => {
    for (let i = 0; i < 250; i++) await owner.client.rest(`birimler?select=id&id=eq.${unit}`);
  });
  await Promise.all(lanes);
});

const rows: object[] = [];
await timed('encryptRecord', 2000, 'records', async () => {
  for (let i = 0; i < 2000; i++) {
    const id = `kayit-${i}`;
    rows.push({ birim: unit, varlik: 'sources', id, sifreli: await encryptRecord(key, unit, 'sources', id, { ...data, id }), anahtar_surumu: 1, silindi: false });
  }
});

await timed('upsert in chunks of 200', 2000, 'rows', async () => {
  for (let i = 0; i < rows.length; i += 200) {
    await owner.client.upsert('kayitlar', rows.slice(i, i + 200), 'birim,varlik,id');
  }
});

const pulled: Row[] = [];
await timed('pull in pages of 500', 2000, 'rows', async () => {
  let cursor = 0;
  for (;;) {
    const page = await owner.client.rest<Row[]>(
      `kayitlar?select=varlik,id,sifreli,anahtar_surumu,silindi,surum&birim=eq.${unit}&surum=gt.${cursor}&order=surum.asc&limit=500`,
    );
    pulled.push(...page);
    if (page.length < 500) break;
    cursor = page[page.length - 1].surum;
  }
});

await timed('decryptRecord', pulled.length, 'records', async () => {
  for (const r of pulled) await decryptRecord(key, unit, r.varlik, r.id, r.sifreli);
});
