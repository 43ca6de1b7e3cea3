// The pelundo-cmd requests that create and open a vault and write a benchmark portfolio into
// it, one per line: npx tsx bench/vaultRecords.ts empty|large|10000 > requests
import { toRecords } from '../engine/model';
import { generatePortfolio, type GenerateOptions } from './generate';

const SIZES: Record<string, GenerateOptions | null> = {
  empty: null,
  large: {},
  // About 10,000 records: more cards, a year more of statements and payments.
  '10000': { cards: 100, statements: 48, paymentYears: 6 },
};

const size = process.argv[2] ?? 'large';
if (!(size in SIZES)) throw new Error(`unknown size ${size}`);
const options = SIZES[size];
const requests: unknown[] = [
  { cmd: 'vault_create', args: {} },
  { cmd: 'vault_open', args: {} },
];
if (options) {
  const upserts = toRecords(generatePortfolio(options));
  requests.push({ cmd: 'records_write', args: { upserts, deletes: [] } });
  console.error(`${size}: ${upserts.length} records`);
}
for (const r of requests) console.log(JSON.stringify(r));
