// @vitest-environment jsdom
import { afterEach, describe, expect, it } from 'vitest';
import { chooseStore } from './chooseStore';
afterEach(() => {
    delete window.__TESSARIN__;
});
describe('chooseStore', () => {
    it('uses the demonstration portfolio in memory without a host bridge', async () => {
        const store = chooseStore();
        expect(store.kind).toBe('memory');
        expect((await store.load()).labels.is.name).toBe('İş Kartı');
    });
    it('uses the vault through the bridge in the window', async () => {
        const calls = [];
        window.__TESSARIN__ = {
            invoke: async (command) => {
                calls.push(command);
                return command === 'vault_status' ? 'ready' : command === 'records_list' ? [] : null;
            },
        };
        const store = chooseStore();
        expect(store.kind).toBe('desktop');
        await store.load();
        expect(calls).toEqual(['vault_status', 'vault_open', 'records_list']);
    });
});
