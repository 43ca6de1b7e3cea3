import { hostBridge, type CommandArgs, type HostInvoke } from './bridge';
import { VaultError, toVaultError } from './errors';

// The host commands the interface calls. Locking has no caller here, so it is not nameable.
export type CommandName =
  | 'vault_status'
  | 'vault_create'
  | 'vault_open'
  | 'records_list'
  | 'records_write'
  | 'backup_export'
  | 'backup_restore'
  | 'backup_choose_file'
  | 'recovery_open'
  | 'recovery_renew'
  | 'recovery_reveal'
  | 'recovery_confirm_saved'
  | 'sablon_kaydet'
  | 'documents_save'
  | 'notification_show';

export interface InvokeOptions {
  // Stands in for the page's bridge (tests, diagnostics).
  bridge?: HostInvoke;
}

// The one way the page calls the host; callers only ever see VaultError.
export async function invokeCommand<T = unknown>(
  command: CommandName,
  args: CommandArgs = {},
  options: InvokeOptions = {},
): Promise<T> {
  const bridge = options.bridge ?? hostBridge();
  if (!bridge) throw new VaultError('unknown');
  try {
    return (await bridge(command, args)) as T;
  } catch (err) {
    throw toVaultError(err);
  }
}

// A command caller as the store uses it; the real one goes through the bridge.
export type CommandCall = <T = unknown>(command: CommandName, args?: CommandArgs) => Promise<T>;

export const hostCommand: CommandCall = (command, args) => invokeCommand(command, args);
