import { describe, expect, it } from 'vitest';
import {
  chooseBackupFile,
  confirmRecoveryKeySaved,
  exportBackup,
  openWithRecoveryKey,
  renewRecoveryKey,
  restoreBackup,
  revealRecoveryKey,
  saveDocuments,
  saveTemplateFile,
} from './commands';
import type { CommandCall } from './invoke';

describe('thin host callers', () => {
  it('send their command with its arguments', async () => {
    const sent: unknown[] = [];
    const call = (async (command: string, args?: Record<string, unknown>) => {
      sent.push(args === undefined ? [command] : [command, args]);
      if (command === 'recovery_renew') return { recoveryKey: 'WXYZ-1234', backupSaved: true };
      return command === 'recovery_reveal' ? 'ABCD-EFGH' : null;
    }) as CommandCall;
    expect(await revealRecoveryKey(call)).toBe('ABCD-EFGH');
    await confirmRecoveryKeySaved(call);
    await saveTemplateFile('/home/u/Belgeler/Pelundo aktarma şablonu.csv', 'a;b\n', call);
    await saveDocuments([{ path: '/home/u/a.xlsx', data: 'AA==' }], call);
    await exportBackup('/home/u/yedek.tsb', call);
    expect(await renewRecoveryKey(call)).toEqual({ recoveryKey: 'WXYZ-1234', backupSaved: true });
    await openWithRecoveryKey('abcd efgh', call);
    await restoreBackup('/home/u/yedek.tsb', null, call);
    await restoreBackup('/home/u/yedek.tsb', 'ABCD', call);
    expect(await chooseBackupFile(call)).toBeNull();
    expect(sent).toEqual([
      ['recovery_reveal'],
      ['recovery_confirm_saved'],
      ['sablon_kaydet', { path: '/home/u/Belgeler/Pelundo aktarma şablonu.csv', metin: 'a;b\n' }],
      ['documents_save', { files: [{ path: '/home/u/a.xlsx', data: 'AA==' }] }],
      ['backup_export', { path: '/home/u/yedek.tsb' }],
      ['recovery_renew'],
      ['recovery_open', { recoveryKey: 'abcd efgh' }],
      // Without a key the argument is left out, not sent as an empty text.
      ['backup_restore', { path: '/home/u/yedek.tsb' }],
      ['backup_restore', { path: '/home/u/yedek.tsb', recoveryKey: 'ABCD' }],
      ['backup_choose_file'],
    ]);
  });
});
