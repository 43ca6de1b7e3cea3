// The interface's window tests share this: one WebKitWebDriver and one window of the
// automation build per call, and waiting for the page to settle.
import { spawn } from 'node:child_process';
import { dirname, join } from 'node:path';
import { freePort, sleep } from '../harness.mjs';

// One WebKitWebDriver per window, so two copies of the program can run side by side.
export async function startWindow(binary, vaultDir, webviewDir, extraArgs = []) {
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
  // When the program was asked for: the start-up benchmark's zero.
  const launchedAt = Date.now();
  const created = await wd('POST', '/session', {
    capabilities: {
      alwaysMatch: {
        'webkitgtk:browserOptions': { binary, args: ['--vault-dir', vaultDir, '--webview-dir', webviewDir, ...extraArgs] },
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
  /** Runs a script that ends by calling done(value); the value comes back. */
  const call = (body, args = []) =>
    runAsync(`const done = arguments[arguments.length - 1]; ${body}`, args);
  // With software painting WebKit answers a screenshot only after the page paints again, which
  // an idle page never does: a pixel in the corner is redrawn for a few frames first.
  const screenshot = async () => {
    await run(`const p = document.createElement('i');
      p.style.cssText = 'position:fixed;right:0;bottom:0;width:1px;height:1px;pointer-events:none;z-index:2147483647';
      document.documentElement.appendChild(p);
      let n = 0;
      const tick = () => {
        p.style.background = n++ % 2 ? 'rgba(0,0,0,0.01)' : 'rgba(0,0,0,0.02)';
        if (n < 30) requestAnimationFrame(tick); else p.remove();
      };
      requestAnimationFrame(tick);`);
    return wd('GET', `/session/${session}/screenshot`);
  };
  return { wd, session, run, runAsync, call, screenshot, close, launchedAt };
}

// The page's text once it has left the busy state: the shell, or the load failure.
export async function settledText(win) {
  for (let i = 0; i < 200; i += 1) {
    // A script sent while the first document is still being replaced is dropped with it.
    const text = await win
      .run(
        `const root = document.getElementById('root');
         if (!root || !root.firstChild || root.querySelector('[aria-busy="true"]')) return null;
         return root.innerText;`,
      )
      .catch((error) => {
        if (String(error).includes('unload')) return null;
        throw error;
      });
    if (text !== null) return text;
    await sleep(100);
  }
  throw new Error('the page did not finish loading');
}


// pelundo-cmd beside the window's binary, on a vault folder: one JSON request per line, one
// answer per line.
export async function pelundoCmd(binary, dir, requests) {
  const child = spawn(join(dirname(binary), 'pelundo-cmd'), ['--dir', dir], { stdio: ['pipe', 'pipe', 'inherit'] });
  let out = '';
  child.stdout.on('data', (d) => (out += d));
  for (const r of requests) child.stdin.write(`${JSON.stringify(r)}\n`);
  child.stdin.end();
  await new Promise((resolve) => child.on('close', resolve));
  return out.trim().split('\n').map((line) => JSON.parse(line));
}

/** The vault's records through pelundo-cmd, once a closed window's process has let go of it. */
export async function listRecords(binary, dir) {
  let answer;
  for (let attempt = 0; attempt < 20; attempt += 1) {
    if (attempt > 0) await sleep(500);
    const [opened, listed] = await pelundoCmd(binary, dir, [
      { cmd: 'vault_open', args: {} },
      { cmd: 'records_list', args: {} },
    ]);
    answer = listed;
    if (opened.error?.code !== 'in_use') break;
  }
  if (!Array.isArray(answer.ok)) throw new Error(`records_list: ${JSON.stringify(answer).slice(0, 300)}`);
  return answer.ok;
}

// Page helpers, defined by running PAGE first: press a button by its label or text (never one
// under an inert layer, never a disabled one), type into a field found by its label's text or
// its aria-label.
export const PAGE = `
  window.__t = {
    button(name) {
      const all = [...document.querySelectorAll('button')].filter((b) => !b.closest('[inert]'));
      const b = all.find((x) => (x.getAttribute('aria-label') ?? x.textContent.trim()) === name);
      if (!b) throw new Error('no button ' + name);
      if (b.disabled) throw new Error('disabled button ' + name);
      b.click();
    },
    type(label, value) {
      const field = [...document.querySelectorAll('label')].find((l) => l.textContent === label)?.control
        ?? document.querySelector('[aria-label="' + label + '"]');
      if (!field) throw new Error('no field ' + label);
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(field, value);
      field.dispatchEvent(new Event('input', { bubbles: true }));
    },
  };`;
// A closed layer gives the frame back on the next turn of the page's event loop, which a
// command sent right after the close can overtake: a missing button is looked for again briefly.
export async function press(win, name) {
  for (let i = 0; ; i += 1) {
    try {
      return await win.run(`${PAGE} window.__t.button(${JSON.stringify(name)});`);
    } catch (error) {
      if (i >= 20 || !String(error).includes('no button')) throw error;
      await sleep(100);
    }
  }
}
export const type = (win, label, value) =>
  win.run(`${PAGE} window.__t.type(${JSON.stringify(label)}, ${JSON.stringify(value)});`);

/** The text of the first element the selector finds, once the predicate holds for it. */
export async function waitText(win, selector, predicate, what) {
  let last = null;
  for (let i = 0; i < 150; i += 1) {
    last = await win.run(`return document.querySelector(${JSON.stringify(selector)})?.textContent ?? null;`);
    if (last !== null && predicate(last)) return last;
    await sleep(100);
  }
  throw new Error(`${what}: last seen ${JSON.stringify(last)}`);
}

/** The vault's records as the page's bridge lists them, or {error}. */
export const records = (win) =>
  win.call(`window.__TESSARIN__.invoke('records_list', {}).then(done, (e) => done({ error: e }));`);

/** A JSON value with object keys in order: the host and the page write fields in their own order. */
export const canonical = (v) =>
  Array.isArray(v)
    ? v.map(canonical)
    : v && typeof v === 'object'
      ? Object.fromEntries(Object.keys(v).sort().map((k) => [k, canonical(v[k])]))
      : v;

/**
 * Runs page code that may wait: the body sees `args`, `until(test, ms)` (resolves with the
 * test's first truthy value, rejects after ms) and whatever `helpers` defines, and returns a
 * value or a promise of one; a thrown error comes back as "ERROR <message>".
 */
export const inPage = (win, helpers, body, args = []) =>
  win.call(
    `const args = arguments;
     const until = (test, ms = 10000) => new Promise((resolve, reject) => {
       const start = Date.now();
       const tick = () => {
         let v; try { v = test(); } catch { v = null; }
         if (v) return resolve(v);
         if (Date.now() - start > ms) return reject(new Error('timed out: ' + test));
         setTimeout(tick, 50);
       };
       tick();
     });
     ${helpers}
     Promise.resolve().then(async () => { ${body} }).then(done, (e) => done('ERROR ' + e.message));`,
    args,
  );
