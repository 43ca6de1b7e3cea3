import { describe, expect, it } from 'vitest';
import {
  confirmRecoveryKeySaved,
  exportBackup,
  revealRecoveryKey,
  saveTemplateFile,
} from './commands';
import type { CommandCall } from './invoke';

describe('thin host callers', () => {
  it('send their command with its arguments', async () => {
    const sent: unknown[] = [];
    const call = (async (command: string, args?: Record<string, unknown>) => {
      sent.push(args === undefined ? [command] : [command, args]);
      return command === 'recovery_reveal' ? 'ABCD-EFGH' : null;
    }) as CommandCall;
    expect(await revealRecoveryKey(call)).toBe('ABCD-EFGH');
    await confirmRecoveryKeySaved(call);
    await saveTemplateFile('/home/u/Belgeler/Pelundo aktarma şablonu.csv', 'a;b\n', call);
    await exportBackup('/home/u/yedek.tsb', call);
    expect(sent).toEqual([
      ['recovery_reveal'],
      ['recovery_confirm_saved'],
      ['sablon_kaydet', { path: '/home/u/Belgeler/Pelundo aktarma şablonu.csv', metin: 'a;b\n' }],
      ['backup_export', { path: '/home/u/yedek.tsb' }],
    ]);
  });
});
