// Drives the real window through WebKitWebDriver: title, bridge round trip, content policy,
// navigation lock, window size, and the framework's own not-found error.
//   node desktop.e2e.mjs APP_BINARY WORK_DIR
// Expects DISPLAY to be set. Prints one line per check and "N passed, N failed" last.
import { spawn, spawnSync } from 'node:child_process';
import { existsSync, lstatSync, mkdirSync, readdirSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, join } from 'node:path';
import { check, expectEqual, fail, finish, freePort, sleep } from './harness.mjs';

const [binary, work] = process.argv.slice(2);
const vaultDir = join(work, 'data', 'app.tessarin.desktop');
const webviewDir = join(work, 'state');
mkdirSync(work, { recursive: true });

// A foreign origin the page must not reach: it counts every request it gets.
let foreignHits = 0;
const foreign = createServer((req, res) => {
  foreignHits += 1;
  res.writeHead(200, { 'Content-Type': 'text/javascript', 'Access-Control-Allow-Origin': '*' });
  res.end('window.__foreignRan = true;');
});
await new Promise((resolve) => foreign.listen(0, '127.0.0.1', resolve));
const foreignUrl = `http://127.0.0.1:${foreign.address().port}`;

const driverPort = await freePort();
const driver = spawn('WebKitWebDriver', [`--port=${driverPort}`], { stdio: ['ignore', 'ignore', 'inherit'] });
const base = `http://127.0.0.1:${driverPort}`;

async function wd(method, path, body) {
  const response = await fetch(base + path, {
    method,
    headers: { 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(60_000),
  });
  const json = await response.json();
  if (!response.ok) throw new Error(`${method} ${path}: ${JSON.stringify(json.value)}`);
  return json.value;
}

let session = null;
const run = (script, args = []) => wd('POST', `/session/${session}/execute/sync`, { script, args });
const runAsync = (script, args = []) => wd('POST', `/session/${session}/execute/async`, { script, args });
// Calls the bridge and reports how the promise settled.
const invoke = (cmd, args) =>
  runAsync(
    `const done = arguments[arguments.length - 1];
     window.__TESSARIN__.invoke(arguments[0], arguments[1]).then(
       (value) => done({ resolved: value === undefined ? '(undefined)' : value }),
       (error) => done({ rejected: error }));`,
    [cmd, args ?? {}],
  );

try {
  for (let i = 0; i < 100; i += 1) {
    try {
      await fetch(`${base}/status`);
      break;
    } catch {
      await sleep(100);
    }
  }
  await check('a session starts the automation build', async () => {
    const created = await wd('POST', '/session', {
      capabilities: {
        alwaysMatch: {
          'webkitgtk:browserOptions': {
            binary,
            args: ['--vault-dir', vaultDir, '--webview-dir', webviewDir],
          },
        },
      },
    });
    session = created.sessionId;
    if (!session) throw new Error('no session id');
  });
  if (!session) throw new Error('no session: remaining checks skipped');

  // The page loads from the asset table; wait until the interface has rendered.
  for (let i = 0; i < 100; i += 1) {
    const ready = await run(`return document.readyState === 'complete' && !!document.getElementById('root')?.firstChild;`);
    if (ready) break;
    await sleep(100);
  }

  await check('the window is titled "Pelundo" and shows the interface', async () => {
    expectEqual(await wd('GET', `/session/${session}/title`), 'Pelundo', 'title');
    expectEqual(await run(`return location.href;`), 'pelundo://localhost/index.html', 'address');
    const rendered = await run(`return document.getElementById('root').children.length > 0;`);
    expectEqual(rendered, true, 'interface rendered');
  });

  await check('vault_status answers "new" while no vault exists', async () => {
    // The page's start-up asks to create the vault; without a device key store (no session
    // bus here) that fails, and no key file is left behind.
    expectEqual(await invoke('vault_status'), { resolved: 'new' }, 'vault_status');
    expectEqual(existsSync(join(vaultDir, 'keys.json')), false, 'keys.json exists');
  });

  await check('vault_lock answers null', async () => {
    expectEqual(await invoke('vault_lock'), { resolved: null }, 'vault_lock');
  });

  await check('an unknown command rejects with the plain not-found text', async () => {
    expectEqual(await invoke('vault_statu'), { rejected: 'command vault_statu not found' }, 'unknown command');
  });

  await check('the page can ask for the documents folder', async () => {
    const answer = await runAsync(
      `const done = arguments[arguments.length - 1];
       window.__TESSARIN__.path.documentDir().then((dir) => done(typeof dir === 'string' && dir.startsWith('/')), () => done(false));`,
    );
    expectEqual(answer, true, 'documentDir');
  });

  await check('a script from another origin is refused by the policy', async () => {
    const outcome = await runAsync(
      `const done = arguments[arguments.length - 1];
       const script = document.createElement('script');
       script.src = arguments[0] + '/foreign.js';
       script.onload = () => done('loaded');
       script.onerror = () => done('blocked');
       document.head.appendChild(script);`,
      [foreignUrl],
    );
    expectEqual(outcome, 'blocked', 'foreign script');
    expectEqual(await run(`return window.__foreignRan === true;`), false, 'foreign script ran');
  });

  await check('a connection to another origin is refused by the policy', async () => {
    const outcome = await runAsync(
      `const done = arguments[arguments.length - 1];
       fetch(arguments[0] + '/data').then(() => done('connected'), () => done('blocked'));`,
      [foreignUrl],
    );
    expectEqual(outcome, 'blocked', 'fetch');
    expectEqual(foreignHits, 0, 'requests that reached the foreign server');
  });

  await check('navigation away from our origin is refused', async () => {
    await run(`location.href = arguments[0] + '/page.html'; return null;`, [foreignUrl]);
    await sleep(700);
    expectEqual(await run(`return location.origin + location.pathname;`), 'pelundo://localhost/index.html', 'address');
    expectEqual(foreignHits, 0, 'requests that reached the foreign server');
  });

  await check("the web view's data folder and everything in it are the user's alone", async () => {
    await run(`localStorage.setItem('tessarin.deneme', 'x'); return null;`);
    const open = [];
    const walk = (p) => {
      const st = lstatSync(p);
      if (st.isSymbolicLink()) return;
      if ((st.mode & 0o077) !== 0) open.push(`${p} ${(st.mode & 0o777).toString(8)}`);
      if (st.isDirectory()) for (const name of readdirSync(p)) walk(join(p, name));
    };
    // The local storage file appears once the web process writes it.
    for (let i = 0; i < 100 && readdirSync(webviewDir, { recursive: true }).length < 3; i += 1) await sleep(100);
    walk(webviewDir);
    expectEqual(open, [], 'entries open to others');
  });

  await check('the window cannot be made smaller than 1024 x 680', async () => {
    await wd('POST', `/session/${session}/window/rect`, { width: 600, height: 400 });
    await sleep(300);
    const rect = await wd('GET', `/session/${session}/window/rect`);
    if (rect.width < 1024 || rect.height < 680) throw new Error(`window is ${rect.width} x ${rect.height}`);
  });
  await check('the product refuses to start without a data folder, showing no window', async () => {
    const product = join(dirname(binary), 'pelundo');
    const env = { ...process.env };
    delete env.HOME;
    delete env.XDG_DATA_HOME;
    const result = spawnSync(product, [], { env, encoding: 'utf8', timeout: 20_000 });
    expectEqual(result.status, 1, 'exit status');
    if (!result.stderr.includes('Pelundo başlatılamadı: kullanıcı veri klasörü bulunamadı')) {
      throw new Error(`message: ${result.stderr}`);
    }
  });

  await check('the product refuses to start without a display', async () => {
    const product = join(dirname(binary), 'pelundo');
    const env = { ...process.env };
    delete env.DISPLAY;
    delete env.WAYLAND_DISPLAY;
    const result = spawnSync(product, [], { env, encoding: 'utf8', timeout: 20_000 });
    expectEqual(result.status, 1, 'exit status');
    if (!result.stderr.includes('Pelundo başlatılamadı: ekran açılamadı')) throw new Error(`message: ${result.stderr}`);
  });
} catch (error) {
  fail(error);
} finally {
  if (session) await wd('DELETE', `/session/${session}`).catch(() => {});
  driver.kill('SIGTERM');
  foreign.close();
}
finish();
