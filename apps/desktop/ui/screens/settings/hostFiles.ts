import { confirmRecoveryKeySaved, exportBackup, revealRecoveryKey, toVaultError } from '../../app/host';

// What the settings and the setup wizard ask of the host for the recovery key and the backup.

export const backupName = (today: string) => `Pelundo yedek ${today}.tsb`;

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

/** Writes the encrypted backup into the user's Documents folder and gives its full path. */
export async function backupToDocuments(today: string): Promise<string> {
  const path = window.__TESSARIN__?.path;
  if (!path) throw new Error('no host');
  const target = await path.join(await path.documentDir(), backupName(today));
  await exportBackup(target);
  return target;
}
