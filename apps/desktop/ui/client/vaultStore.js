import { canonicalJson, diffRecords, fromRecords, toRecords } from '../engine/model';
import { hostCommand } from './invoke';
import { serialQueue } from './queue';
import { DESKTOP_KIND } from './store';
const LOCAL = 'yerel';
function canonical(record) {
    return {
        entity: record.entity,
        id: record.id,
        data: JSON.parse(canonicalJson(record.data)),
    };
}
// The store of the desktop window. It remembers the records the vault holds (as last read
// or written) and sends only what changed; load, saves and local reads and writes run one at
// a time, in the order they were asked for.
export function createVaultStore(call = hostCommand) {
    const enqueue = serialQueue();
    let known = [];
    const load = () => enqueue(async () => {
        if ((await call('vault_status')) === 'new')
            await call('vault_create');
        await call('vault_open');
        const records = await call('records_list');
        known = records.map(canonical);
        return fromRecords(known);
    });
    const save = (data) => enqueue(async () => {
        // The diff compares canonical forms itself: only what is sent is written out again.
        const records = toRecords(data);
        const { upserts, deletes } = diffRecords(known, records);
        if (upserts.length === 0 && deletes.length === 0)
            return;
        await call('records_write', { upserts: upserts.map(canonical), deletes });
        known = [...records, ...known.filter((r) => r.entity === LOCAL)];
    });
    // Reads wait their turn too: one issued right after load() or a write sees its result.
    const oku = (key) => enqueue(async () => {
        const record = known.find((r) => r.entity === LOCAL && r.id === key);
        const v = record?.data.v;
        return v === undefined ? null : v;
    });
    const yaz = (key, value) => enqueue(async () => {
        const record = canonical({ entity: LOCAL, id: key, data: { v: value ?? null } });
        await call('records_write', { upserts: [record], deletes: [] });
        known = [...known.filter((r) => !(r.entity === LOCAL && r.id === key)), record];
    });
    return { kind: DESKTOP_KIND, load, save, yerel: { oku, yaz } };
}
