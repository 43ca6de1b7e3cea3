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

/** New files in a user folder, all or none; `data` is the content in base64. */
export async function saveDocuments(
  files: readonly { path: string; data: string }[],
  call: CommandCall = hostCommand,
): Promise<void> {
  await call('documents_save', { files });
}

export async function exportBackup(path: string, call: CommandCall = hostCommand): Promise<void> {
  await call('backup_export', { path });
}

export interface RenewedKey {
  recoveryKey: string;
  backupSaved: boolean;
}

export function renewRecoveryKey(call: CommandCall = hostCommand): Promise<RenewedKey> {
  return call<RenewedKey>('recovery_renew');
}

export async function openWithRecoveryKey(
  recoveryKey: string,
  call: CommandCall = hostCommand,
): Promise<void> {
  await call('recovery_open', { recoveryKey });
}

export async function restoreBackup(
  path: string,
  recoveryKey: string | null,
  call: CommandCall = hostCommand,
): Promise<void> {
  await call('backup_restore', recoveryKey === null ? { path } : { path, recoveryKey });
}

/** The system's file chooser for a ".tsb" file: its absolute path, or null when cancelled. */
export function chooseBackupFile(call: CommandCall = hostCommand): Promise<string | null> {
  return call<string | null>('backup_choose_file');
}

export interface Notice {
  id: string;
  title: string;
  body: string;
  // Opened in the window when the notification is clicked.
  target: string;
}

// True when the notification server took the notification; otherwise the host answers an
// error ("unsupported_platform" when there is no notification service).
export function showNotification(
  notice: Notice,
  call: CommandCall = hostCommand,
): Promise<boolean> {
  return call<boolean>('notification_show', { ...notice });
}
