// Takes every main screen from the real window at 1280×800 and 1024×680 in both themes, with
// the demonstration portfolio written into a fresh vault.
//   node screenshots.mjs APP_BINARY WORK_DIR RECORDS_JSON OUT_DIR
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { sleep } from './harness.mjs';
import { settledText, startWindow } from './ui/window.mjs';

const [binary, work, recordsFile, out] = process.argv.slice(2);
rmSync(work, { recursive: true, force: true });
mkdirSync(out, { recursive: true });
const win = await startWindow(binary, join(work, 'data', 'app.tessarin.desktop'), join(work, 'state'));
const SIZES = [
  [1280, 800],
  [1024, 680],
];
const THEMES = [
  ['koyu', 'Koyu'],
  ['acik', 'Açık'],
];
const TABS = ['Bugün', 'Ödemeler', 'Kartlar', 'Takvim', 'Analiz', 'Hareketler'];
// Drawers found through the search, some with one of their buttons pressed.
const LAYERS = [
  { file: 'ayrinti-doviz-kur', search: 'Mehmet', press: 'Kuru güncelle' },
  { file: 'ayrinti-altin', search: 'Zeynep' },
  { file: 'ayrinti-fatura-gecmis', search: 'Elektrik' },
  { file: 'ayrinti-kredi', search: 'İhtiyaç Kredisi' },
];
const OPEN_LAYER = `
  const { search, press } = arguments[0];
  const until = (test) => new Promise((resolve, reject) => {
    const start = Date.now();
    const tick = () => { const v = test(); if (v) return resolve(v); if (Date.now() - start > 5000) return reject(new Error('timed out')); setTimeout(tick, 50); };
    tick();
  });
  (async () => {
    const box = document.querySelector('[role=combobox][aria-label=Ara]');
    Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(box, search);
    box.dispatchEvent(new Event('input', { bubbles: true }));
    (await until(() => document.querySelector('[role=option]'))).click();
    const drawer = await until(() => document.querySelector('[role=dialog]'));
    if (press) [...drawer.querySelectorAll('button')].find((b) => b.textContent.trim() === press).click();
    await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(r, 300))));
    return 'ok';
  })().then(done, (e) => done(String(e)));`;
const CLOSE_LAYERS = `
  const closeAll = () => { const x = document.querySelector('[role=dialog] .modal-kapat'); if (x) { x.click(); setTimeout(closeAll, 100); } else done(1); };
  closeAll();`;
const slug = (s) => s.toLocaleLowerCase('tr').replace(/ö/g, 'o').replace(/ü/g, 'u').replace(/ğ/g, 'g').replace(/ı/g, 'i').replace(/ş/g, 's').replace(/ç/g, 'c').replace(/\W+/g, '-');

try {
  await settledText(win);
  const records = JSON.parse(readFileSync(recordsFile, 'utf8'));
  const written = await win.call(
    `window.__TESSARIN__.invoke('records_write', { upserts: arguments[0], deletes: [] }).then(() => done('ok'), (e) => done(JSON.stringify(e)));`,
    [records],
  );
  if (written !== 'ok') throw new Error(`records_write: ${written}`);
  await win.call(`localStorage.setItem('tessarin.kurulum', JSON.stringify({ adim: 0, bitti: true })); done(1);`);
  await win.run('location.reload();');
  await sleep(500);
  await settledText(win);
  let count = 0;
  for (const [w, h] of SIZES) {
    await win.wd('POST', `/session/${win.session}/window/rect`, { width: w, height: h });
    for (const [theme, label] of THEMES) {
      await win.run(`document.querySelector('[role=radio][aria-label="${label}"]').click();`);
      for (const tab of TABS) {
        await win.call(
          `[...document.querySelectorAll('nav button')].find((b) => (b.getAttribute('aria-label') || b.textContent) === arguments[0]).click();
           requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(() => done(1), 150)));`,
          [tab],
        );
        const png = await win.screenshot();
        const file = join(out, `${theme}-${w}x${h}-${slug(tab)}.png`);
        writeFileSync(file, Buffer.from(png, 'base64'));
        count += 1;
      }
      for (const layer of LAYERS) {
        const shown = await win.call(OPEN_LAYER, [layer]);
        if (shown !== 'ok') throw new Error(`${layer.file}: ${shown}`);
        const png = await win.screenshot();
        writeFileSync(join(out, `${theme}-${w}x${h}-${layer.file}.png`), Buffer.from(png, 'base64'));
        count += 1;
        await win.call(CLOSE_LAYERS);
      }
    }
  }
  console.log(`${count} screenshots in ${out}`);
} finally {
  await win.close();
}
