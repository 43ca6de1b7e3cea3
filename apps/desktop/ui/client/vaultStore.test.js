import { describe, expect, it } from 'vitest';
import { fakeHost } from '../test-support/fakeHost';
import { createVaultStore } from './vaultStore';
const bill = (id, amount) => ({
    id,
    kind: 'recurring',
    source_id: 'bank',
    amount,
    first_date: '2026-01-05',
    frequency: 'monthly',
    count: null,
});
const data = (obligations, labels = {}) => ({
    portfolio: { obligations },
    labels,
});
const commands = (host) => host.log.map((c) => c.command);
const writes = (host) => host.log
    .filter((c) => c.command === 'records_write')
    .map((c) => {
    const { upserts, deletes } = c.args;
    return { upserts: upserts.map((u) => `${u.entity}/${u.id}`), deletes };
});
describe('vault store', () => {
    it('creates, opens and lists on a first start and loads empty data', async () => {
        const host = fakeHost();
        const store = createVaultStore(host.call);
        expect(store.kind).toBe('desktop');
        const loaded = await store.load();
        expect(commands(host)).toEqual(['vault_status', 'vault_create', 'vault_open', 'records_list']);
        expect(loaded.labels).toEqual({});
        expect(loaded.portfolio.obligations ?? []).toEqual([]);
    });
    it('opens an existing vault without creating it', async () => {
        const host = fakeHost([{ entity: 'labels', id: 'x', data: { name: 'X' } }]);
        const loaded = await createVaultStore(host.call).load();
        expect(commands(host)).toEqual(['vault_status', 'vault_open', 'records_list']);
        expect(loaded.labels).toEqual({ x: { name: 'X' } });
    });
    it('rejects the load with the VaultError of the failing step and retries nothing', async () => {
        const host = fakeHost();
        host.failNext('vault_open', 'in_use');
        await expect(createVaultStore(host.call).load()).rejects.toMatchObject({
            name: 'VaultError',
            code: 'in_use',
        });
        expect(commands(host)).toEqual(['vault_status', 'vault_create', 'vault_open']);
    });
    it('sends only what changed, and nothing for unchanged data or reordered label keys', async () => {
        const host = fakeHost();
        const store = createVaultStore(host.call);
        await store.load();
        await store.save(data([bill('a', 100)], { a: { name: 'A', category: 'Su' } }));
        await store.save(data([bill('a', 100)], { a: { category: 'Su', name: 'A' } }));
        await store.save(data([bill('a', 120), bill('b', 5)], { a: { category: 'Su', name: 'A' } }));
        await store.save(data([bill('b', 5)], { a: { category: 'Su', name: 'A' } }));
        expect(writes(host)).toEqual([
            { upserts: ['obligations/a', 'labels/a'], deletes: [] },
            { upserts: ['obligations/a', 'obligations/b'], deletes: [] },
            { upserts: [], deletes: [{ entity: 'obligations', id: 'a' }] },
        ]);
    });
    it('carries the changes of a failed save into the next one', async () => {
        const host = fakeHost();
        const store = createVaultStore(host.call);
        await store.load();
        host.failNext('records_write', 'db');
        await expect(store.save(data([bill('a', 100)]))).rejects.toMatchObject({ code: 'db' });
        await store.save(data([bill('a', 100), bill('b', 5)]));
        expect(writes(host)[1]).toEqual({ upserts: ['obligations/a', 'obligations/b'], deletes: [] });
        expect([...host.records.keys()].sort()).toEqual(['obligations|a', 'obligations|b']);
    });
    it('runs back-to-back saves one after another, each diffed against the one before', async () => {
        const host = fakeHost();
        let inFlight = 0;
        let overlapped = false;
        const slow = async (command, args) => {
            inFlight++;
            if (inFlight > 1)
                overlapped = true;
            await new Promise((r) => setTimeout(r, 5));
            try {
                return await host.call(command, args);
            }
            finally {
                inFlight--;
            }
        };
        const store = createVaultStore(slow);
        const loading = store.load();
        const first = store.save(data([bill('a', 100)]));
        const second = store.save(data([bill('a', 100), bill('b', 5)]));
        await Promise.all([loading, first, second]);
        expect(overlapped).toBe(false);
        expect(writes(host)).toEqual([
            { upserts: ['obligations/a'], deletes: [] },
            { upserts: ['obligations/b'], deletes: [] },
        ]);
    });
    it('never deletes payments', async () => {
        const payment = {
            id: 'p1',
            target_type: 'obligation_item',
            target_id: 'x',
            paid_on: '2026-11-01',
            kind: 'other',
            amount: 100,
        };
        const host = fakeHost();
        const store = createVaultStore(host.call);
        await store.load();
        await store.save({ portfolio: { payments: [payment] }, labels: {} });
        await store.save({ portfolio: { payments: [] }, labels: {} });
        expect(writes(host)).toEqual([{ upserts: ['payments/p1'], deletes: [] }]);
        expect(host.records.has('payments|p1')).toBe(true);
    });
});
describe('device-local values', () => {
    it('reads null for a missing key and for a stored null, which still leaves a record', async () => {
        const host = fakeHost();
        const store = createVaultStore(host.call);
        await store.load();
        expect(await store.yerel.oku('hic')).toBeNull();
        await store.yerel.yaz('bos', null);
        expect(await store.yerel.oku('bos')).toBeNull();
        expect(host.records.get('yerel|bos')).toEqual({
            entity: 'yerel',
            id: 'bos',
            data: { v: null },
        });
    });
    it('writes one upsert, reads back without the host, and survives every save', async () => {
        const host = fakeHost([{ entity: 'yerel', id: 'eski', data: { v: 1 } }]);
        const store = createVaultStore(host.call);
        await store.load();
        await store.yerel.yaz('oturum', { b: 2, a: [1, 'x'] });
        expect(writes(host)).toEqual([{ upserts: ['yerel/oturum'], deletes: [] }]);
        const calls = host.log.length;
        expect(await store.yerel.oku('oturum')).toEqual({ a: [1, 'x'], b: 2 });
        expect(host.log.length).toBe(calls);
        await store.save(data([bill('a', 1)]));
        await store.save(data([]));
        for (const w of writes(host))
            expect(w.deletes).not.toContainEqual(expect.objectContaining({ entity: 'yerel' }));
        expect(await store.yerel.oku('eski')).toBe(1);
        expect(await store.yerel.oku('oturum')).toEqual({ a: [1, 'x'], b: 2 });
        expect(host.records.has('yerel|eski')).toBe(true);
    });
    it('answers a read issued without waiting after load or a write with their result', async () => {
        const host = fakeHost([{ entity: 'yerel', id: 'k', data: { v: 'eski' } }]);
        const store = createVaultStore(host.call);
        void store.load();
        const afterLoad = store.yerel.oku('k');
        void store.yerel.yaz('k', 'yeni');
        const afterWrite = store.yerel.oku('k');
        expect([await afterLoad, await afterWrite]).toEqual(['eski', 'yeni']);
    });
    it('keeps the old value when the write fails', async () => {
        const host = fakeHost([{ entity: 'yerel', id: 'k', data: { v: 'eski' } }]);
        const store = createVaultStore(host.call);
        await store.load();
        host.failNext('records_write', 'locked');
        await expect(store.yerel.yaz('k', 'yeni')).rejects.toMatchObject({ code: 'locked' });
        expect(await store.yerel.oku('k')).toBe('eski');
    });
});
