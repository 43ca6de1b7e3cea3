import type { RecordKey, StoredRecord } from '../engine/model';
import { VaultError, toVaultError, type VaultErrorCode } from '../client/errors';
import type { CommandCall, CommandName } from '../client/invoke';

export interface FakeHost {
  call: CommandCall;
  // Every call made, in order, with its arguments.
  log: { command: CommandName; args: Record<string, unknown> }[];
  records: Map<string, StoredRecord>;
  status: 'new' | 'ready';
  // The next call of that command fails with the code, once.
  failNext(command: CommandName, code: VaultErrorCode): void;
}

const key = (r: RecordKey) => `${r.entity}|${r.id}`;

// A stand-in for the host's record commands, for store tests.
export function fakeHost(initial: StoredRecord[] = []): FakeHost {
  const failures = new Map<CommandName, VaultErrorCode>();
  const host: FakeHost = {
    log: [],
    records: new Map(initial.map((r) => [key(r), structuredClone(r)])),
    status: initial.length ? 'ready' : 'new',
    failNext: (command, code) => failures.set(command, code),
    call: async <T>(command: CommandName, args: Record<string, unknown> = {}): Promise<T> => {
      host.log.push({ command, args: structuredClone(args) });
      const code = failures.get(command);
      if (code) {
        failures.delete(command);
        throw toVaultError({ code, message: 'host' });
      }
      switch (command) {
        case 'vault_status':
          return host.status as T;
        case 'vault_create':
          host.status = 'ready';
          return null as T;
        case 'vault_open':
          return null as T;
        case 'records_list':
          return [...host.records.values()].map((r) => structuredClone(r)) as T;
        case 'records_write': {
          const { upserts, deletes } = args as { upserts: StoredRecord[]; deletes: RecordKey[] };
          for (const r of upserts) host.records.set(key(r), structuredClone(r));
          for (const d of deletes) host.records.delete(key(d));
          return null as T;
        }
        default:
          throw new VaultError('unknown');
      }
    },
  };
  return host;
}
