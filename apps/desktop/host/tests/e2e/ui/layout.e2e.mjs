// Texts that must be read whole in the real window at its fixed widths (1280 and its minimum,
// 1024), with the demonstration portfolio: the deck strips' last four digits, the card faces'
// names, the calendar cells' item names (a long one may end in an ellipsis, never after two
// letters). The window's fonts and layout are WebKit's, which cut texts the browser preview
// shows whole.
//   node layout.e2e.mjs APP_BINARY WORK_DIR
// Expects DISPLAY and a reachable, unlocked Secret Service. Prints "N passed, N failed" last.
import { execFileSync } from 'node:child_process';
import { mkdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { check, expectEqual, fail, finish } from '../harness.mjs';
import { settledText, startWindow } from './window.mjs';

const [binary, work] = process.argv.slice(2);
rmSync(work, { recursive: true, force: true });
mkdirSync(work, { recursive: true });
const ui = fileURLToPath(new URL('../../../../ui/', import.meta.url));

// Each element of the selector whose text its box cuts (wider, or taller, than it shows).
const CLIPPED = `
  const [selector, minWidth] = arguments;
  return [...document.querySelectorAll(selector)]
    .filter((el) => (el.scrollWidth > el.clientWidth && el.clientWidth < minWidth) || el.scrollHeight > el.clientHeight)
    .map((el) => el.textContent + ' ' + el.scrollWidth + 'x' + el.scrollHeight + ' in ' + el.clientWidth + 'x' + el.clientHeight);`;

const showTab = (win, tab) =>
  win.call(
    `[...document.querySelectorAll('nav button')].find((b) => (b.getAttribute('aria-label') || b.textContent) === arguments[0]).click();
     requestAnimationFrame(() => requestAnimationFrame(() => done(1)));`,
    [tab],
  );

let win;
try {
  await check('the demonstration portfolio is written and shown', async () => {
    win = await startWindow(binary, join(work, 'data', 'app.tessarin.desktop'), join(work, 'state'));
    await settledText(win);
    const records = JSON.parse(execFileSync(join(ui, 'node_modules/.bin/tsx'), ['e2e/demo-records.ts'], { cwd: ui, encoding: 'utf8' }));
    const written = await win.call(
      `window.__TESSARIN__.invoke('records_write', { upserts: arguments[0], deletes: [] }).then(() => done('ok'), (e) => done(JSON.stringify(e)));`,
      [records],
    );
    expectEqual(written, 'ok', 'records_write');
    await win.call(`localStorage.setItem('tessarin.kurulum', JSON.stringify({ adim: 0, bitti: true })); done(1);`);
    await win.run('location.reload();');
    await settledText(win);
  });

  for (const [width, height] of [
    [1280, 800],
    [1024, 680],
  ]) {
    await check(`at ${width}: the deck strips show their last four digits, the card faces their texts`, async () => {
      await win.wd('POST', `/session/${win.session}/window/rect`, { width, height });
      await showTab(win, 'Kartlar');
      const numbers = await win.run(`return [...document.querySelectorAll('.deste-serit-no')].map((el) => el.textContent);`);
      if (numbers.length === 0 || !numbers.every((t) => /^•••• \d{4}$/.test(t))) throw new Error(`strip numbers ${numbers}`);
      expectEqual(await win.run(CLIPPED, ['.deste-serit-kimlik, .deste-serit-no', Infinity]), [], 'cut strip texts');
      expectEqual(await win.run(CLIPPED, ['.kart-yuzu .kart-banka, .kart-ad > span, .kart-ad > small', Infinity]), [], 'cut face texts');
    });

    await check(`at ${width}: the calendar's cells show their item names`, async () => {
      await showTab(win, 'Takvim');
      expectEqual(await win.run(CLIPPED, ['.takvim-izgara .kalem-ad', 48]), [], 'names cut short');
      expectEqual(await win.run(CLIPPED, ['.hafta-gunu', Infinity]), [], 'weekday names cut');
    });
  }
} catch (error) {
  fail(error);
} finally {
  await win?.close();
}
finish();
