// The interface in the real window, through WebKitWebDriver: a first start creates and opens
// the vault and shows the Today screen empty; data written in one run is there after a restart;
// a second copy of the program shows only the load failure.
//   node interface-data.e2e.mjs APP_BINARY WORK_DIR
// Expects DISPLAY and a reachable, unlocked Secret Service. Prints "N passed, N failed" last.
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { check, expectEqual, fail, finish, freePort, sleep } from './harness.mjs';

const [binary, work] = process.argv.slice(2);
rmSync(work, { recursive: true, force: true });
const vaultDir = join(work, 'data', 'app.tessarin.desktop');
const webviewDir = join(work, 'state');
mkdirSync(work, { recursive: true });

// One WebKitWebDriver per window, so two copies of the program can run side by side.
async function startDriver() {
  const port = await freePort();
  const process_ = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: ['ignore', 'ignore', 'inherit'] });
  const base = `http://127.0.0.1:${port}`;
  for (let i = 0; i < 100; i += 1) {
    try {
      await fetch(`${base}/status`);
      break;
    } catch {
      await sleep(100);
    }
  }
  const wd = async (method, path, body) => {
    const response = await fetch(base + path, {
      method,
      headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(60_000),
    });
    const json = await response.json();
    if (!response.ok) throw new Error(`${method} ${path}: ${JSON.stringify(json.value)}`);
    return json.value;
  };
  const created = await wd('POST', '/session', {
    capabilities: {
      alwaysMatch: {
        'webkitgtk:browserOptions': { binary, args: ['--vault-dir', vaultDir, '--webview-dir', webviewDir] },
      },
    },
  });
  const session = created.sessionId;
  const run = (script, args = []) => wd('POST', `/session/${session}/execute/sync`, { script, args });
  const runAsync = (script, args = []) => wd('POST', `/session/${session}/execute/async`, { script, args });
  const close = async () => {
    await wd('DELETE', `/session/${session}`).catch(() => {});
    process_.kill('SIGTERM');
  };
  return { run, runAsync, close };
}

// The page's text once it has left the busy state: the shell, or the load failure.
async function settledText(win) {
  for (let i = 0; i < 200; i += 1) {
    const text = await win.run(
      `const root = document.getElementById('root');
       if (!root || !root.firstChild || root.querySelector('[aria-busy="true"]')) return null;
       return root.innerText;`,
    );
    if (text !== null) return text;
    await sleep(100);
  }
  throw new Error('the page did not finish loading');
}

const IN_USE =
  'Veri açılamadı. VaultError: Pelundo başka bir pencerede açık. O pencereyi kullanın ya da kapatıp yeniden deneyin.';
const windows = [];
const last = (list) => list[list.length - 1];
try {
  let first;
  await check('a first start creates the vault and shows the Today screen with its empty states', async () => {
    first = await startDriver();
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
    expectEqual(existsSync(join(vaultDir, 'tessarin.db')), true, 'tessarin.db exists');
    expectEqual(existsSync(join(vaultDir, 'keys.json')), true, 'keys.json exists');
  });

  await check('a second copy of the program shows only the in-use failure', async () => {
    const second = await startDriver();
    windows.push(second);
    expectEqual(await settledText(second), IN_USE, 'page text');
    expectEqual(await second.run(`return document.getElementById('root').children.length;`), 1, 'elements shown');
    await second.close();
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
      const again = await startDriver();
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
