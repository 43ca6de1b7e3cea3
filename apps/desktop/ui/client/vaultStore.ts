import { canonicalJson, diffRecords, fromRecords, toRecords } from '../engine/model';
import type { AppData, JsonObject, JsonValue, StoredRecord } from '../engine/model';
import { hostCommand, type CommandCall } from './invoke';
import { mark } from './marks';
import { serialQueue } from './queue';
import { DESKTOP_KIND, type DataStore } from './store';

const LOCAL = 'yerel';

function canonical(record: StoredRecord): StoredRecord {
  return {
    entity: record.entity,
    id: record.id,
    data: JSON.parse(canonicalJson(record.data)) as JsonObject,
  };
}

// The store of the desktop window. It remembers the records the vault holds (as last read
// or written) and sends only what changed; load, saves and local reads and writes run one at
// a time, in the order they were asked for.
export function createVaultStore(call: CommandCall = hostCommand): DataStore {
  const enqueue = serialQueue();
  let known: StoredRecord[] = [];

  const load = () =>
    enqueue(async () => {
      mark('acilis');
      if ((await call<string>('vault_status')) === 'new') await call('vault_create');
      await call('vault_open');
      mark('liste');
      const records = await call<StoredRecord[]>('records_list');
      mark('liste-geldi');
      known = records.map(canonical);
      mark('kanonik');
      const data = fromRecords(known);
      mark('eslendi');
      return data;
    });

  const save = (data: AppData) =>
    enqueue(async () => {
      // The diff compares canonical forms itself: only what is sent is written out again.
      const records = toRecords(data);
      const { upserts, deletes } = diffRecords(known, records);
      if (upserts.length === 0 && deletes.length === 0) return;
      await call('records_write', { upserts: upserts.map(canonical), deletes });
      known = [...records, ...known.filter((r) => r.entity === LOCAL)];
    });

  // Reads wait their turn too: one issued right after load() or a write sees its result.
  const oku = (key: string) =>
    enqueue(async (): Promise<JsonValue | null> => {
      const record = known.find((r) => r.entity === LOCAL && r.id === key);
      const v = record?.data.v;
      return v === undefined ? null : v;
    });

  const yaz = (key: string, value: JsonValue | undefined) =>
    enqueue(async () => {
      const record = canonical({ entity: LOCAL, id: key, data: { v: value ?? null } });
      await call('records_write', { upserts: [record], deletes: [] });
      known = [...known.filter((r) => !(r.entity === LOCAL && r.id === key)), record];
    });

  return { kind: DESKTOP_KIND, load, save, yerel: { oku, yaz } };
}
