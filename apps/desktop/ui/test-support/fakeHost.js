import { VaultError, toVaultError } from '../client/errors';
const key = (r) => `${r.entity}|${r.id}`;
// A stand-in for the host's record commands, for store tests.
export function fakeHost(initial = []) {
    const failures = new Map();
    const host = {
        log: [],
        records: new Map(initial.map((r) => [key(r), structuredClone(r)])),
        status: initial.length ? 'ready' : 'new',
        failNext: (command, code) => failures.set(command, code),
        call: async (command, args = {}) => {
            host.log.push({ command, args: structuredClone(args) });
            const code = failures.get(command);
            if (code) {
                failures.delete(command);
                throw toVaultError({ code, message: 'host' });
            }
            switch (command) {
                case 'vault_status':
                    return host.status;
                case 'vault_create':
                    host.status = 'ready';
                    return null;
                case 'vault_open':
                    return null;
                case 'records_list':
                    return [...host.records.values()].map((r) => structuredClone(r));
                case 'records_write': {
                    const { upserts, deletes } = args;
                    for (const r of upserts)
                        host.records.set(key(r), structuredClone(r));
                    for (const d of deletes)
                        host.records.delete(key(d));
                    return null;
                }
                default:
                    throw new VaultError('unknown');
            }
        },
    };
    return host;
}
