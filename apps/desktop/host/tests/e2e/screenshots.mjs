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
    }
  }
  console.log(`${count} screenshots in ${out}`);
} finally {
  await win.close();
}
