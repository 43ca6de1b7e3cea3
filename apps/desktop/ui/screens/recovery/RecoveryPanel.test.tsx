// @vitest-environment jsdom
import { cleanup, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it } from 'vitest';
import { AppProvider } from '../../app/AppProvider';
import { type DataStore, DESKTOP_KIND, VaultError } from '../../app/host';
import { createMemoryStore } from '../../test-support/renderApp';
import { LoadFailureView } from './RecoveryPanel';

const KEY = 'ABCD-EFGH-JKLM-NPQR-STUV-WXYZ';

// A desktop store whose first load fails with the given error, and a host that answers the
// recovery commands from a table (a code refuses; anything else is the result).
function setup(failure: unknown, answers: Record<string, unknown[]> = {}) {
  const calls: [string, Record<string, unknown>][] = [];
  window.__TESSARIN__ = {
    invoke: async (command, args) => {
      calls.push([command, args]);
      const answer = answers[command]?.shift() ?? null;
      if (typeof answer === 'string' && answer.startsWith('!'))
        throw { code: answer.slice(1), message: 'x' };
      return answer;
    },
  };
  const inner = createMemoryStore({ portfolio: {}, labels: {} });
  let loads = 0;
  const store: DataStore = {
    ...inner,
    kind: DESKTOP_KIND,
    load: async () => {
      loads += 1;
      if (loads === 1) throw failure;
      return inner.load();
    },
  };
  render(
    <AppProvider store={store} failure={LoadFailureView}>
      <p>hazır</p>
    </AppProvider>,
  );
  return { calls, loads: () => loads, user: userEvent.setup() };
}

afterEach(() => {
  cleanup();
  delete window.__TESSARIN__;
});

const panel = () => screen.queryByRole('region', { name: 'Verine yeniden ulaş' });
const keyField = () => screen.getByLabelText('Kurtarma anahtarı') as HTMLInputElement;

describe('the recovery panel under the load failure', () => {
  it.each<[string, unknown, boolean]>([
    ['device_key_failed', new VaultError('device_key_failed'), true],
    ['keys_missing', new VaultError('keys_missing'), true],
    ['keys_corrupt', new VaultError('keys_corrupt'), true],
    ['db_missing', new VaultError('db_missing'), true],
    ['db_key_wrong', new VaultError('db_key_wrong'), true],
    ['in_use', new VaultError('in_use'), false],
    ['db_too_new', new VaultError('db_too_new'), false],
    ['not a vault error', new Error('bozuk'), false],
  ])(
    '%s: the exact failure text, with a panel only where there is a way out',
    async (_, failure, shown) => {
      setup(failure);
      const text = await screen.findByText(/^Veri açılamadı\./);
      expect(text.textContent).toBe(`Veri açılamadı. ${String(failure)}`);
      expect(panel() !== null).toBe(shown);
    },
  );

  it('opens with the key typed with or without hyphens, forgets it, then loads as at start', async () => {
    const { calls, loads, user } = setup(new VaultError('device_key_failed'));
    await screen.findByText(/^Veri açılamadı\./);
    const open = screen.getByRole('button', {
      name: 'Kurtarma anahtarıyla aç',
    }) as HTMLButtonElement;
    await user.type(keyField(), 'abcd efgh jklm npqr stuv wxy');
    expect(open.disabled).toBe(true);
    await user.type(keyField(), 'z');
    expect(open.disabled).toBe(false);
    await user.click(open);
    await screen.findByText('hazır');
    expect(calls).toEqual([['recovery_open', { recoveryKey: 'abcd efgh jklm npqr stuv wxyz' }]]);
    expect(loads()).toBe(2);
  });

  it('a wrong key shows its text under the field, which is emptied; nothing is loaded', async () => {
    const { loads, user } = setup(new VaultError('device_key_failed'), {
      recovery_open: ['!recovery_key_wrong'],
    });
    await screen.findByText(/^Veri açılamadı\./);
    await user.type(keyField(), KEY);
    await user.click(screen.getByRole('button', { name: 'Kurtarma anahtarıyla aç' }));
    expect((await screen.findByRole('alert')).textContent).toBe(
      'Kurtarma anahtarı bu veriyi açmıyor.',
    );
    expect(keyField().value).toBe('');
    expect(keyField().getAttribute('aria-invalid')).toBe('true');
    expect(loads()).toBe(1);
  });

  it('restores a chosen backup, asking for the key only when the host needs it', async () => {
    const { calls, user } = setup(new VaultError('keys_missing'), {
      backup_choose_file: [null, '/home/deniz/Belgeler/Pelundo yedek 2026-11-14.tsb'],
      backup_restore: ['!backup_needs_recovery_key', '!recovery_key_wrong', null],
    });
    await screen.findByText(/^Veri açılamadı\./);
    const restoreButton = () => screen.getByRole('button', { name: 'Yedekten geri yükle' });
    // Cancelling the chooser restores nothing.
    await user.click(restoreButton());
    await user.click(restoreButton());
    const step = within(await screen.findByRole('form', { name: 'Yedeğin kurtarma anahtarı' }));
    expect(step.getByText('/home/deniz/Belgeler/Pelundo yedek 2026-11-14.tsb')).toBeTruthy();
    const field = step.getByLabelText('Yedeğin kurtarma anahtarı') as HTMLInputElement;
    await user.type(field, KEY);
    await user.click(step.getByRole('button', { name: 'Geri yükle' }));
    expect((await step.findByRole('alert')).textContent).toBe(
      'Kurtarma anahtarı bu veriyi açmıyor.',
    );
    expect(field.value).toBe('');
    await user.type(field, KEY.toLowerCase());
    await user.click(step.getByRole('button', { name: 'Geri yükle' }));
    await screen.findByText('hazır');
    const path = '/home/deniz/Belgeler/Pelundo yedek 2026-11-14.tsb';
    expect(calls).toEqual([
      ['backup_choose_file', {}],
      ['backup_choose_file', {}],
      ['backup_restore', { path }],
      ['backup_restore', { path, recoveryKey: KEY }],
      ['backup_restore', { path, recoveryKey: KEY.toLowerCase() }],
    ]);
  });

  it('a refused chooser or a damaged backup shows its text under the button', async () => {
    const { user } = setup(new VaultError('db_missing'), {
      backup_choose_file: ['!in_use', '/tmp/x.tsb'],
      backup_restore: ['!backup_corrupt'],
    });
    await screen.findByText(/^Veri açılamadı\./);
    await user.click(screen.getByRole('button', { name: 'Yedekten geri yükle' }));
    expect((await screen.findByRole('alert')).textContent).toMatch(/^Pelundo başka bir pencerede/);
    await user.click(screen.getByRole('button', { name: 'Yedekten geri yükle' }));
    expect((await screen.findByRole('alert')).textContent).toBe(
      'Yedek dosyası bozuk ya da bir Pelundo yedeği değil.',
    );
  });
});
