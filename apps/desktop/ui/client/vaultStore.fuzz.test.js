import fc from 'fast-check';
import { describe, expect } from 'vitest';
import { RecordShapeError } from '../engine/model';
import { property } from '../fuzz/property';
import { VaultError, toVaultError } from './errors';
import { createVaultStore } from './vaultStore';
const ENTITIES = ['sources', 'obligations', 'payments', 'labels', 'owners', 'holidays', 'fx_rates', 'rates', 'yerel', 'x'];
const listed = fc.array(fc.record({ entity: fc.constantFrom(...ENTITIES), id: fc.string({ maxLength: 4 }), data: fc.jsonValue({ maxDepth: 2 }) }), { maxLength: 8 });
// A host that answers the listing with `records` and records every write.
function host(records) {
    const writes = [];
    const call = (async (command, args) => {
        if (command === 'vault_status')
            return 'ready';
        if (command === 'records_list')
            return records;
        if (command === 'records_write')
            writes.push(args);
        return null;
    });
    return { call, writes };
}
describe('the vault store over listed records', () => {
    property('loads or raises RecordShapeError, and saving what it loaded writes nothing', 1500, fc.asyncProperty(listed, async (records) => {
        const h = host(records);
        const store = createVaultStore(h.call);
        let loaded;
        try {
            loaded = await store.load();
        }
        catch (e) {
            if (e instanceof RecordShapeError)
                return;
            throw e;
        }
        await store.save(loaded);
        expect(h.writes).toEqual([]);
    }));
    property('any rejection of a host command becomes a VaultError', 3000, fc.property(fc.anything(), (value) => {
        expect(toVaultError(value)).toBeInstanceOf(VaultError);
    }));
});
