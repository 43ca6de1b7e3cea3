import { confirmRecoveryKeySaved, exportBackup, revealRecoveryKey, toVaultError } from '../../app/host';
// What the settings and the setup wizard ask of the host for the recovery key and the backup.
export const backupName = (today) => `Pelundo yedek ${today}.tsb`;
/** The error as the screens write it: its name, a colon and its message. */
export const errorTextForm = (e) => String(toVaultError(e));
/** The key text, or null when the host refuses (the key was already marked saved). */
export async function revealKey() {
    try {
        return await revealRecoveryKey();
    }
    catch {
        return null;
    }
}
export { confirmRecoveryKeySaved };
/** Writes the encrypted backup into the user's Documents folder and gives its full path. */
export async function backupToDocuments(today) {
    const path = window.__TESSARIN__?.path;
    if (!path)
        throw new Error('no host');
    const target = await path.join(await path.documentDir(), backupName(today));
    await exportBackup(target);
    return target;
}
