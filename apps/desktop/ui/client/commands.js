import { hostCommand } from './invoke';
// Host calls made straight from the screens, outside the store's queue: the host's own
// lock orders them against queued work.
export function revealRecoveryKey(call = hostCommand) {
    return call('recovery_reveal');
}
export async function confirmRecoveryKeySaved(call = hostCommand) {
    await call('recovery_confirm_saved');
}
export async function saveTemplateFile(path, metin, call = hostCommand) {
    await call('sablon_kaydet', { path, metin });
}
export async function exportBackup(path, call = hostCommand) {
    await call('backup_export', { path });
}
export function renewRecoveryKey(call = hostCommand) {
    return call('recovery_renew');
}
export async function openWithRecoveryKey(recoveryKey, call = hostCommand) {
    await call('recovery_open', { recoveryKey });
}
export async function restoreBackup(path, recoveryKey, call = hostCommand) {
    await call('backup_restore', recoveryKey === null ? { path } : { path, recoveryKey });
}
/** The system's file chooser for a ".tsb" file: its absolute path, or null when cancelled. */
export function chooseBackupFile(call = hostCommand) {
    return call('backup_choose_file');
}
// True when the desktop took the notification; false when it has no notification service.
export function showNotification(notice, call = hostCommand) {
    return call('notification_show', { ...notice });
}
