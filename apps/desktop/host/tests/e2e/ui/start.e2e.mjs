// The interface in the real window, through WebKitWebDriver: a first start creates and opens
// the vault and shows the Today screen empty; data written in one run is there after a restart;
// a second copy of the program shows only the load failure, or, as the product starts, brings the
// first window forward and ends.
//   node start.e2e.mjs APP_BINARY WORK_DIR
// Expects DISPLAY and a reachable, unlocked Secret Service. Prints "N passed, N failed" last.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { existsSync, mkdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { check, expectEqual, fail, finish, sleep } from '../harness.mjs';
import { settledText, startWindow } from './window.mjs';

const [binary, work] = process.argv.slice(2);
rmSync(work, { recursive: true, force: true });
const vaultDir = join(work, 'data', 'app.tessarin.desktop');
const webviewDir = join(work, 'state');
mkdirSync(work, { recursive: true });

const IN_USE =
  'Veri açılamadı. Pelundo başka bir pencerede açık. O pencereyi kullan ya da kapatıp yeniden dene.\n\nDestek için hata kodu: in_use';
const windows = [];
const last = (list) => list[list.length - 1];
try {
  let first;
  await check('a first start creates the vault and shows the Today screen with its empty states', async () => {
    first = await startWindow(binary, vaultDir, webviewDir);
    windows.push(first);
    const text = await settledText(first);
    for (const expected of [
      'Bugün',
      'İlk adımlar',
      '0 / 3 tamamlandı',
      'Önümüzdeki 7 günde ödeme yok.',
      'Bu hafta ödeme yok',
      'Kesim günü olan kart yok',
      'Kartlara limit ekle',
    ]) {
      if (!text.includes(expected)) throw new Error(`"${expected}" missing; page shows: ${text}`);
    }
    // The browser preview's demonstration portfolio never reaches a desktop vault.
    if (text.includes('İş Kartı') || text.includes('Önizleme')) throw new Error(`demonstration data shown: ${text}`);
    // The style sheet and the theme script arrive with their types: the frame is laid out.
    expectEqual(
      await first.run(`return [getComputedStyle(document.querySelector('.kabuk')).display, document.documentElement.dataset.theme];`),
      ['grid', 'dark'],
      'layout and theme',
    );
    expectEqual(existsSync(join(vaultDir, 'tessarin.db')), true, 'tessarin.db exists');
    expectEqual(existsSync(join(vaultDir, 'keys.json')), true, 'keys.json exists');
  });

  await check('a second copy of the program shows only the in-use failure', async () => {
    const second = await startWindow(binary, vaultDir, webviewDir);
    windows.push(second);
    expectEqual(await settledText(second), IN_USE, 'page text');
    expectEqual(await second.run(`return document.getElementById('root').children.length;`), 1, 'elements shown');
    await second.close();
  });

  await check('a second copy of the product brings the first window forward and ends', async () => {
    const dir = join(work, 'tek', 'app.tessarin.desktop');
    const state = join(work, 'tek-state');
    const args = ['--vault-dir', dir, '--webview-dir', state, '--single-instance'];
    const one = await startWindow(binary, dir, state, ['--single-instance']);
    windows.push(one);
    await settledText(one);
    const copy = spawn(binary, args, { stdio: ['ignore', 'pipe', 'inherit'] });
    let printed = '';
    copy.stdout.on('data', (chunk) => { printed += chunk; });
    // A copy that opened a window of its own would never end: it is stopped after a minute.
    const guard = setTimeout(() => copy.kill('SIGTERM'), 60_000);
    const [status] = await once(copy, 'exit');
    clearTimeout(guard);
    expectEqual(status, 0, `exit status (printed: ${printed})`);
    // The first window still answers, with its own page, not the in-use failure.
    const text = await settledText(one);
    if (!text.includes('Bugün') || text.includes('başka bir pencerede açık')) throw new Error(`first window shows: ${text}`);
    await one.close();
  });

  await check('data written in one run is there after a restart', async () => {
    const written = await first.runAsync(
      `const done = arguments[arguments.length - 1];
       window.__TESSARIN__.invoke('records_write', {
         upserts: [
           { entity: 'obligations', id: 'fatura', data: { kind: 'recurring', name: null, source_id: 'bank', unit: 'TRY',
             installment_amount: 45000, first_date: '2026-01-05', frequency: 'monthly', count: null, end_date: null,
             billed_count: null } },
           { entity: 'labels', id: 'fatura', data: { name: 'Doğalgaz' } },
         ],
         deletes: [],
       }).then(() => done('ok'), (e) => done(e));`,
    );
    expectEqual(written, 'ok', 'records_write');
    await first.close();
    // The closed window's process may still hold the vault for a moment.
    let text = IN_USE;
    for (let attempt = 0; attempt < 10 && text === IN_USE; attempt += 1) {
      if (attempt > 0) await sleep(500);
      const again = await startWindow(binary, vaultDir, webviewDir);
      windows.push(again);
      text = await settledText(again);
      if (text === IN_USE) await again.close();
    }
    const overview = await last(windows).runAsync(
      `const done = arguments[arguments.length - 1];
       [...document.querySelectorAll('nav button')].find((b) => b.textContent === 'Ödemeler').click();
       requestAnimationFrame(() => setTimeout(() => done(document.querySelector('main').innerText), 50));`,
    );
    if (!overview.includes('Doğalgaz') || !overview.includes('₺450')) throw new Error(`Ödemeler shows: ${overview}`);
  });
} catch (error) {
  fail(error);
} finally {
  for (const win of windows) await win.close();
}
finish();
