import { describe, expect, it } from 'vitest';
import { VAULT_ERROR_TEXTS, VaultError, toVaultError, vaultErrorText } from './errors';
import { invokeCommand } from './invoke';

describe('VaultError', () => {
  it('knows the 26 host codes and "unknown"', () => {
    expect(Object.keys(VAULT_ERROR_TEXTS)).toHaveLength(27);
  });

  it('carries the interface text, its name and its text form', () => {
    const err = new VaultError('in_use');
    expect(err.name).toBe('VaultError');
    expect(err.message).toBe(
      'Pelundo başka bir pencerede açık. O pencereyi kullan ya da kapatıp yeniden dene.',
    );
    expect(String(err)).toBe(`VaultError: ${vaultErrorText('in_use')}`);
    expect(err).toBeInstanceOf(Error);
  });

  it.each([
    [{ code: 'in_use', message: 'Tessarin başka bir pencerede açık.' }, 'in_use'],
    [{ code: 'already_exists', message: 'x' }, 'already_exists'],
    [{ code: 'xyz', message: 'x' }, 'unknown'],
    [{ code: 'toString' }, 'unknown'],
    [{ code: 7 }, 'unknown'],
    ['invalid args `deletes` for command `records_write`', 'unknown'],
    [null, 'unknown'],
    [undefined, 'unknown'],
    [new Error('boom'), 'unknown'],
  ])('toVaultError(%j) has code %s', (value, code) => {
    const err = toVaultError(value);
    expect(err.code).toBe(code);
    expect(err.message).toBe(VAULT_ERROR_TEXTS[code as keyof typeof VAULT_ERROR_TEXTS]);
  });

  it('returns a VaultError unchanged', () => {
    const err = new VaultError('db');
    expect(toVaultError(err)).toBe(err);
  });

  it('keeps the host message out of the text', () => {
    expect(toVaultError({ code: 'already_exists', message: 'Tessarin' }).message).toBe(
      'Bu bilgisayarda zaten bir Pelundo veri dosyası var.',
    );
  });
});

describe('invokeCommand', () => {
  it('passes name and arguments (default {}) and resolves with the result', async () => {
    const calls: unknown[] = [];
    const bridge = async (cmd: string, args: unknown) => {
      calls.push([cmd, args]);
      return cmd === 'vault_status' ? 'ready' : null;
    };
    await expect(invokeCommand('vault_status', undefined, { bridge })).resolves.toBe('ready');
    await invokeCommand('backup_export', { path: '/tmp/a.tsb' }, { bridge });
    expect(calls).toEqual([
      ['vault_status', {}],
      ['backup_export', { path: '/tmp/a.tsb' }],
    ]);
  });

  it.each([
    [{ code: 'locked', message: 'Veri kilitli.' }, 'locked'],
    ['command records_wirte not found', 'unknown'],
  ])('turns the rejection %j into VaultError %s', async (reason, code) => {
    const bridge = () => Promise.reject(reason);
    await expect(invokeCommand('records_list', {}, { bridge })).rejects.toMatchObject({
      name: 'VaultError',
      code,
    });
  });

  it('turns a throwing bridge and a missing bridge into "unknown"', async () => {
    const bridge = () => {
      throw new TypeError('bad');
    };
    await expect(invokeCommand('vault_open', {}, { bridge })).rejects.toMatchObject({
      code: 'unknown',
    });
    await expect(invokeCommand('vault_open')).rejects.toMatchObject({ code: 'unknown' });
  });
});
