import { confirmRecoveryKeySaved, exportBackup, revealRecoveryKey, toVaultError } from '../../app/host';

// What the settings and the setup wizard ask of the host for the recovery key and the backup.

/** The file name of the n-th attempt of the day: the plain name first, then " (n)" before ".tsb". */
export const backupName = (today: string, attempt = 1) =>
  attempt <= 1 ? `Pelundo yedek ${today}.tsb` : `Pelundo yedek ${today} (${attempt}).tsb`;

const ATTEMPTS = 50;

/** The error as the screens write it: the person's text, never the error's class name. */
export const errorTextForm = (e: unknown) => toVaultError(e).message;

/** The key text, or null when the host refuses (the key was already marked saved). */
export async function revealKey(): Promise<string | null> {
  try {
    return await revealRecoveryKey();
  } catch {
    return null;
  }
}

export { confirmRecoveryKeySaved };

/**
 * Writes the encrypted backup into the user's Documents folder under the day's first free name
 * (an earlier backup of the day stays) and gives its full path.
 */
export async function backupToDocuments(today: string): Promise<string> {
  const path = window.__TESSARIN__?.path;
  if (!path) throw new Error('no host');
  const dir = await path.documentDir();
  for (let n = 1; ; n++) {
    const target = await path.join(dir, backupName(today, n));
    try {
      await exportBackup(target, { newFile: true });
      return target;
    } catch (e) {
      if (n >= ATTEMPTS || toVaultError(e).code !== 'already_exists') throw e;
    }
  }
}
