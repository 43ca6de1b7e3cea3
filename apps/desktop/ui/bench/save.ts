// The save path per change, at the large benchmark portfolio and at about 10,000 records: the
// vault store's work before it calls the host (which answers at once here), for one new
// payment, one statement edited and one label renamed; beside it the full comparison that
// turns all the data into records and compares every one. Run: npx tsx bench/save.ts
import { canonicalJson, diffRecords, toRecords } from '../engine/model';
import type { AppData, StoredRecord } from '../engine/model';
import { createVaultStore } from '../client/vaultStore';
import type { CommandCall } from '../client/invoke';
import { generatePortfolio } from './generate';

const RUNS = 15;
const median = (xs: number[]) => [...xs].sort((a, b) => a - b)[xs.length >> 1];

const CHANGES: Record<string, (d: AppData, n: number) => AppData> = {
  'new payment': (d, n) => ({
    ...d,
    portfolio: {
      ...d.portfolio,
      payments: [
        ...(d.portfolio.payments ?? []),
        {
          id: `bench-${n}`,
          target_type: 'statement',
          target_id: 'x',
          paid_on: '2026-11-01',
          kind: 'partial',
          amount: n,
        },
      ],
    },
  }),
  'statement edited': (d, n) => {
    const cards = d.portfolio.cards ?? [];
    const i = n % cards.length;
    const a = cards[i].account;
    const statements = (a.statements ?? []).map((s, j) =>
      j === 0 ? { ...s, statement_amount: 1000 + n } : s,
    );
    const card = { ...cards[i], account: { ...a, statements } };
    return {
      ...d,
      portfolio: { ...d.portfolio, cards: cards.map((c, j) => (j === i ? card : c)) },
    };
  },
  'label renamed': (d, n) => {
    const id = Object.keys(d.labels)[n % Object.keys(d.labels).length];
    return { ...d, labels: { ...d.labels, [id]: { ...d.labels[id], name: `Ad ${n}` } } };
  },
};

async function measure(size: string, data: AppData) {
  const records = JSON.parse(JSON.stringify(toRecords(data))) as StoredRecord[];
  console.log(`${size}: ${records.length} records`);
  const call = (async (command: string) => {
    if (command === 'vault_status') return 'ready';
    if (command === 'records_list') return records;
    return null;
  }) as CommandCall;
  for (const [name, change] of Object.entries(CHANGES)) {
    const store = createVaultStore(call);
    let d = await store.load();
    await store.save(d);
    let known = toRecords(d);
    const store_: number[] = [];
    const full: number[] = [];
    for (let n = 0; n < RUNS; n++) {
      d = change(d, n);
      let t = performance.now();
      await store.save(d);
      store_.push(performance.now() - t);
      t = performance.now();
      const now = toRecords(d);
      const { upserts } = diffRecords(known, now);
      upserts.forEach((u) => canonicalJson(u.data));
      known = now;
      full.push(performance.now() - t);
    }
    console.log(
      `  ${name.padEnd(18)} from the change ${median(store_).toFixed(2)} ms, full comparison ${median(full).toFixed(2)} ms (medians of ${RUNS})`,
    );
  }
}

await measure('large benchmark portfolio', generatePortfolio());
await measure('10,000 records', generatePortfolio({ cards: 100, statements: 48, paymentYears: 6 }));
