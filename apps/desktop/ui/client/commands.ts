import { hostCommand, type CommandCall } from './invoke';

// Host calls made straight from the screens, outside the store's queue: the host's own
// lock orders them against queued work.

export function revealRecoveryKey(call: CommandCall = hostCommand): Promise<string> {
  return call<string>('recovery_reveal');
}

export async function confirmRecoveryKeySaved(call: CommandCall = hostCommand): Promise<void> {
  await call('recovery_confirm_saved');
}

export async function saveTemplateFile(
  path: string,
  metin: string,
  call: CommandCall = hostCommand,
): Promise<void> {
  await call('sablon_kaydet', { path, metin });
}

export async function exportBackup(path: string, call: CommandCall = hostCommand): Promise<void> {
  await call('backup_export', { path });
}
