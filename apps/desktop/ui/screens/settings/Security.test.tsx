// @vitest-environment jsdom
import { cleanup, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it } from 'vitest';
import { Root } from '../../app/Root';
import { createMemoryStore } from '../../client/memoryStore';
import { DESKTOP_KIND } from '../../client/store';

// The desktop security panels against a host that refuses: the fixed explanation and the
// error's text form, with nothing else changed.
function desktop(refusals: Record<string, string>) {
  const calls: [string, unknown][] = [];
  window.__TESSARIN__ = {
    invoke: async (command, args) => {
      calls.push([command, args]);
      if (refusals[command]) throw { code: refusals[command], message: 'host text' };
      return command === 'recovery_reveal' ? 'ABCD-EFGH-IJKL-MNOP-QRST-UVWX' : null;
    },
    path: { documentDir: async () => '/home/deniz/Belgeler', join: async (...p) => p.join('/') },
  };
  const store = { ...createMemoryStore({ portfolio: {}, labels: {} }), kind: DESKTOP_KIND } as const;
  return { calls, store };
}

async function openSettings(store: Parameters<typeof Root>[0]['store']) {
  const user = userEvent.setup();
  render(<Root store={store} />);
  await screen.findByRole('heading', { level: 1, name: 'Bugün' }, { timeout: 15_000 });
  await user.keyboard('{Escape}');
  await user.click(screen.getByRole('button', { name: 'Ayarlar' }));
  return user;
}

const sheet = () => within(screen.getByRole('dialog', { name: 'Ayarlar' }));

afterEach(() => {
  cleanup();
  delete window.__TESSARIN__;
  localStorage.clear();
});

describe('security panels in the desktop application', () => {
  it('a refused reveal shows the fixed explanation; a failed backup its error text', async () => {
    const { calls, store } = desktop({ recovery_reveal: 'recovery_key_hidden', backup_export: 'path_not_allowed' });
    const user = await openSettings(store);
    await user.click(screen.getByRole('button', { name: 'Kurtarma anahtarı: Göster' }));
    expect((await sheet().findByRole('status')).textContent).toBe(
      'Kurtarma anahtarı daha önce saklandığı için artık gösterilmiyor. Yenisini üretmek yedekleri etkiler; ileride buradan yapılacak.',
    );
    await user.click(screen.getByRole('button', { name: 'Şifreli yedek: Göster' }));
    expect(sheet().queryByRole('status')).toBeNull();
    await user.click(screen.getByRole('button', { name: 'Yedek al' }));
    expect((await sheet().findByRole('status')).textContent).toBe(
      'Yedek alınamadı: VaultError: Bu konum kullanılamaz. Bilgisayarınızdaki bir klasörü ve .tsb uzantılı bir dosyayı seçin.',
    );
    expect(calls.at(-1)).toEqual([
      'backup_export',
      { path: expect.stringMatching(/^\/home\/deniz\/Belgeler\/Pelundo yedek \d{4}-\d{2}-\d{2}\.tsb$/) },
    ]);
  }, 30_000);

  it('the key is shown, "Kaydettim" confirms and forgets it; the host is asked to mark it saved', async () => {
    const { calls, store } = desktop({});
    const user = await openSettings(store);
    await user.click(screen.getByRole('button', { name: 'Kurtarma anahtarı: Göster' }));
    expect(await screen.findByText('ABCD-EFGH-IJKL-MNOP-QRST-UVWX')).toBeTruthy();
    await user.click(screen.getByRole('button', { name: 'Kaydettim' }));
    expect((await sheet().findByRole('status')).textContent).toBe('Kurtarma anahtarı saklandı olarak işaretlendi.');
    expect(screen.queryByText('ABCD-EFGH-IJKL-MNOP-QRST-UVWX')).toBeNull();
    expect(calls.map(([c]) => c)).toContain('recovery_confirm_saved');
  }, 30_000);
});
