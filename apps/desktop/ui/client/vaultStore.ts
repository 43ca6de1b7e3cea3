import {
  canonicalJson,
  changedEntities,
  diffRecords,
  entityRecords,
  fromRecords,
  toRecords,
} from '../engine/model';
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

function byEntity(records: readonly StoredRecord[]): Map<string, StoredRecord[]> {
  const groups = new Map<string, StoredRecord[]>();
  for (const r of records) {
    const group = groups.get(r.entity);
    if (group) group.push(r);
    else groups.set(r.entity, [r]);
  }
  return groups;
}

// The store of the desktop window. It remembers the records the vault holds (as last read
// or written) and sends only what changed; load, saves and local reads and writes run one at
// a time, in the order they were asked for.
export function createVaultStore(call: CommandCall = hostCommand): DataStore {
  const enqueue = serialQueue();
  // The vault's records by entity, device-local values apart. The host sends canonical data,
  // and the diff compares in canonical form whatever the order of members.
  let known = new Map<string, StoredRecord[]>();
  let local = new Map<string, StoredRecord>();
  // The data whose records `known` holds, once a save has made them the same; the next save
  // then looks only at the entities fed by the parts of the data that are new objects.
  let saved: AppData | null = null;

  const load = () =>
    enqueue(async () => {
      mark('acilis');
      if ((await call<string>('vault_status')) === 'new') await call('vault_create');
      await call('vault_open');
      mark('liste');
      const records = await call<StoredRecord[]>('records_list');
      mark('liste-geldi');
      known = byEntity(records);
      local = new Map((known.get(LOCAL) ?? []).map((r) => [r.id, r]));
      known.delete(LOCAL);
      saved = null;
      const data = fromRecords(records);
      mark('eslendi');
      return data;
    });

  const save = (data: AppData) =>
    enqueue(async () => {
      const entities = saved ? changedEntities(saved, data) : null;
      const records = entities ? entityRecords(data, entities) : toRecords(data);
      const before = entities
        ? [...entities].flatMap((e) => known.get(e) ?? [])
        : [...known.values()].flat();
      const { upserts, deletes } = diffRecords(before, records, { knownWritable: true });
      if (upserts.length > 0 || deletes.length > 0) {
        await call('records_write', { upserts: upserts.map(canonical), deletes });
        const groups = byEntity(records);
        if (!entities) known = groups;
        else
          for (const e of entities) {
            const group = groups.get(e);
            if (group) known.set(e, group);
            else known.delete(e);
          }
      }
      saved = data;
    });

  // Reads wait their turn too: one issued right after load() or a write sees its result.
  const oku = (key: string) =>
    enqueue(async (): Promise<JsonValue | null> => {
      const v = local.get(key)?.data.v;
      return v === undefined ? null : v;
    });

  const yaz = (key: string, value: JsonValue | undefined) =>
    enqueue(async () => {
      const record = canonical({ entity: LOCAL, id: key, data: { v: value ?? null } });
      await call('records_write', { upserts: [record], deletes: [] });
      local.set(key, record);
    });

  return { kind: DESKTOP_KIND, load, save, yerel: { oku, yaz } };
}
