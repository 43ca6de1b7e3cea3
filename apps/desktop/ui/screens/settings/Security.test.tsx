// @vitest-environment jsdom
import { cleanup, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it } from 'vitest';
import { Root } from '../../app/Root';
import { createMemoryStore } from '../../test-support/renderApp';
import { DESKTOP_KIND } from '../../app/host';

// The desktop security panels against a host that refuses: the fixed explanation and the
// error's text form, with nothing else changed.
// Answers given in turn per command: "!code" refuses with that code.
function desktop(refusals: Record<string, string>, answers: Record<string, unknown[]> = {}) {
  const calls: [string, unknown][] = [];
  window.__TESSARIN__ = {
    invoke: async (command, args) => {
      calls.push([command, args]);
      if (refusals[command]) throw { code: refusals[command], message: 'host text' };
      const answer = answers[command]?.shift();
      if (typeof answer === 'string' && answer.startsWith('!'))
        throw { code: answer.slice(1), message: 'x' };
      if (answer !== undefined) return answer;
      return command === 'recovery_reveal' ? 'ABCD-EFGH-IJKL-MNOP-QRST-UVWX' : null;
    },
    path: { documentDir: async () => '/home/deniz/Belgeler', join: async (...p) => p.join('/') },
  };
  const inner = createMemoryStore({ portfolio: {}, labels: {} });
  const loads = { n: 0 };
  const store = {
    ...inner,
    kind: DESKTOP_KIND,
    load: () => {
      loads.n += 1;
      return inner.load();
    },
  } as const;
  return { calls, store, loads };
}

async function openSettings(store: Parameters<typeof Root>[0]['store']) {
  const user = userEvent.setup();
  render(<Root store={store} />);
  await screen.findByRole('heading', { level: 1, name: 'Bugün' }, { timeout: 15_000 });
  await user.keyboard('{Escape}');
  await user.click(screen.getByRole('button', { name: 'Ayarlar' }));
  await screen.findByRole('dialog', { name: 'Ayarlar' }, { timeout: 15_000 }); // loads on first use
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
    const { calls, store } = desktop({
      recovery_reveal: 'recovery_key_hidden',
      backup_export: 'path_not_allowed',
    });
    const user = await openSettings(store);
    await user.click(screen.getByRole('button', { name: 'Kurtarma anahtarı: Göster' }));
    expect((await sheet().findByRole('status')).textContent).toBe(
      'Kurtarma anahtarı daha önce saklandığı için artık gösterilmiyor. Kaybettiysen aşağıdan yenisini üretebilirsin.',
    );
    await user.click(screen.getByRole('button', { name: 'Şifreli yedek: Göster' }));
    expect(sheet().queryByRole('status')).toBeNull();
    await user.click(screen.getByRole('button', { name: 'Yedek al' }));
    expect((await sheet().findByRole('status')).textContent).toBe(
      'Yedek alınamadı: VaultError: Bu konum kullanılamaz. Bilgisayarınızdaki bir klasörü ve .tsb uzantılı bir dosyayı seçin.',
    );
    expect(calls.at(-1)).toEqual([
      'backup_export',
      {
        path: expect.stringMatching(
          /^\/home\/deniz\/Belgeler\/Pelundo yedek \d{4}-\d{2}-\d{2}\.tsb$/,
        ),
      },
    ]);
  }, 30_000);

  it('the key is shown, "Kaydettim" confirms and forgets it; the host is asked to mark it saved', async () => {
    const { calls, store } = desktop({});
    const user = await openSettings(store);
    await user.click(screen.getByRole('button', { name: 'Kurtarma anahtarı: Göster' }));
    expect(await screen.findByText('ABCD-EFGH-IJKL-MNOP-QRST-UVWX')).toBeTruthy();
    await user.click(screen.getByRole('button', { name: 'Kaydettim' }));
    expect((await sheet().findByRole('status')).textContent).toBe(
      'Kurtarma anahtarı saklandı olarak işaretlendi.',
    );
    expect(screen.queryByText('ABCD-EFGH-IJKL-MNOP-QRST-UVWX')).toBeNull();
    expect(calls.map(([c]) => c)).toContain('recovery_confirm_saved');
  }, 30_000);

  it('"Yeni anahtar üret" asks first, then shows the new key once with the same "Kaydettim"', async () => {
    const { calls, store } = desktop(
      { recovery_reveal: 'recovery_key_hidden' },
      {
        recovery_renew: [
          { recoveryKey: 'NEWK-EYAA-BBBB-CCCC-DDDD-EEEE', backupSaved: true },
          { recoveryKey: 'SECO-NDAA-BBBB-CCCC-DDDD-EEEE', backupSaved: false },
        ],
      },
    );
    const user = await openSettings(store);
    await user.click(screen.getByRole('button', { name: 'Kurtarma anahtarı: Göster' }));
    expect(sheet().getByText(/Daha önce alınmış yedekler ise eski anahtarla açılır/)).toBeTruthy();
    await user.click(sheet().getByRole('button', { name: 'Yeni anahtar üret' }));
    const ask = within(sheet().getByRole('alertdialog', { name: 'Yeni anahtar onayı' }));
    await user.click(ask.getByRole('button', { name: 'Vazgeç' }));
    expect(calls.map(([c]) => c)).not.toContain('recovery_renew');
    await user.click(sheet().getByRole('button', { name: 'Yeni anahtar üret' }));
    await user.click(sheet().getByRole('button', { name: 'Evet, üret' }));
    expect(await sheet().findByText('NEWK-EYAA-BBBB-CCCC-DDDD-EEEE')).toBeTruthy();
    expect(sheet().getByRole('status').textContent).toBe(
      'Yeni kurtarma anahtarı üretildi. Eski yedekler eski anahtarla açılmaya devam eder.',
    );
    await user.click(sheet().getByRole('button', { name: 'Kaydettim' }));
    expect((await sheet().findByRole('status')).textContent).toBe(
      'Kurtarma anahtarı saklandı olarak işaretlendi.',
    );
    expect(sheet().queryByText('NEWK-EYAA-BBBB-CCCC-DDDD-EEEE')).toBeNull();
    // Without its backup the result line says so.
    await user.click(sheet().getByRole('button', { name: 'Yeni anahtar üret' }));
    await user.click(sheet().getByRole('button', { name: 'Evet, üret' }));
    expect(await sheet().findByText('SECO-NDAA-BBBB-CCCC-DDDD-EEEE')).toBeTruthy();
    expect(sheet().getByRole('status').textContent).toMatch(
      /Yeni anahtarla yedek alınamadı; Şifreli yedek'ten bir yedek al\.$/,
    );
  }, 30_000);

  it('"Yedekten geri yükle": the chosen file confirmed, the key asked when needed, the data read again', async () => {
    const path = '/home/deniz/Belgeler/Pelundo yedek 2026-11-01.tsb';
    const { calls, store, loads } = desktop(
      {},
      { backup_choose_file: [path], backup_restore: ['!backup_needs_recovery_key', null] },
    );
    const user = await openSettings(store);
    const before = loads.n;
    await user.click(screen.getByRole('button', { name: 'Yedekten geri yükle: Göster' }));
    expect(sheet().getByText(/Şimdiki verin silinmez/)).toBeTruthy();
    await user.click(sheet().getByRole('button', { name: 'Yedek dosyası seç' }));
    const ask = within(await sheet().findByRole('alertdialog', { name: 'Geri yükleme onayı' }));
    expect(ask.getByText(path)).toBeTruthy();
    expect(calls.map(([c]) => c)).not.toContain('backup_restore');
    await user.click(ask.getByRole('button', { name: 'Geri yükle' }));
    const step = within(await sheet().findByRole('form', { name: 'Yedeğin kurtarma anahtarı' }));
    await user.type(step.getByLabelText('Yedeğin kurtarma anahtarı'), 'ABCDEFGHJKLMNPQRSTUVWXYZ');
    await user.click(step.getByRole('button', { name: 'Geri yükle' }));
    expect((await sheet().findByRole('status')).textContent).toBe(`Yedek geri yüklendi: ${path}`);
    expect(calls.filter(([c]) => c === 'backup_restore')).toEqual([
      ['backup_restore', { path }],
      ['backup_restore', { path, recoveryKey: 'ABCDEFGHJKLMNPQRSTUVWXYZ' }],
    ]);
    expect(loads.n).toBe(before + 1);
  }, 30_000);
});
