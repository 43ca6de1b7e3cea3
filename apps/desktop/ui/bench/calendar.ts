// Calendar paint times in Chromium on the large benchmark portfolio of the preview build
// (?fixture=buyuk): from a press on the month arrow, the two-week arrow, the list switch or a
// filter chip to the next frame painted with the change. Run with a served preview:
//   PELUNDO_PREVIEW_URL=http://127.0.0.1:PORT/ npx tsx bench/calendar.ts
import { chromium, type Locator } from '@playwright/test';

const url = process.env.PELUNDO_PREVIEW_URL ?? 'http://127.0.0.1:4173/';
const ROUNDS = Number(process.env.ROUNDS ?? 12);
const median = (xs: number[]) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const worst = (xs: number[]) => Math.max(...xs);

/** What marks the change: a text that differs from before, or an element present. */
type Change = { selector: string; not?: string | null; is?: string };

// Presses the control and resolves with the time from the press to the first frame painted
// after the change shows.
async function pressToPaint(control: Locator, change: Change): Promise<number> {
  await control.waitFor();
  return control.evaluate(
    (button, c) =>
      new Promise<number>((resolve) => {
        const t = performance.now();
        const ready = () => {
          const el = document.querySelector(c.selector);
          if (!el) return false;
          if (c.is !== undefined) return el.textContent === c.is;
          if (c.not !== undefined) return el.textContent !== c.not;
          return true;
        };
        const frame = () =>
          requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - t)));
        const watch = new MutationObserver(() => {
          if (ready()) {
            watch.disconnect();
            frame();
          }
        });
        watch.observe(document.body, { childList: true, subtree: true, characterData: true, attributes: true });
        (button as HTMLElement).click();
      }),
    change,
  );
}

const browser = await chromium.launch({
  executablePath: process.env.PELUNDO_CHROMIUM ?? '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'],
});
const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
// tsx names the functions it passes to the page with a helper the page lacks.
await page.addInitScript('window.__name = (f) => f;');
await page.goto(`${url}?fixture=buyuk`);
await page.getByRole('navigation', { name: 'Ana menü' }).getByRole('button', { name: 'Takvim', exact: true }).click();
const title = page.locator('.ay-basligi');
await title.waitFor();

const runs = new Map<string, number[]>();
const add = (name: string, ms: number) => runs.set(name, [...(runs.get(name) ?? []), ms]);
for (let r = 0; r < ROUNDS; r++) {
  const arrow = r % 2 ? 'Önceki ay' : 'Sonraki ay';
  const before = await title.textContent();
  add('month arrow', await pressToPaint(page.getByRole('button', { name: arrow }), { selector: '.ay-basligi', not: before }));
}
const chips = page.getByRole('group', { name: 'Süzgeç' });
for (let r = 0; r < ROUNDS; r++) {
  const chip = r % 2 ? 'Tümü' : 'Ödemeler';
  add('filter chip (month)', await pressToPaint(chips.getByRole('button', { name: chip }), { selector: '.suzgec [aria-pressed=true]', is: chip }));
}
await page.getByRole('radio', { name: '2 Hafta' }).click();
for (let r = 0; r < ROUNDS; r++) {
  const arrow = r % 2 ? 'Önceki iki hafta' : 'Sonraki iki hafta';
  const before = await page.locator('.aralik-basligi').textContent();
  add('two-week arrow', await pressToPaint(page.getByRole('button', { name: arrow }), { selector: '.aralik-basligi', not: before }));
}
for (let r = 0; r < ROUNDS; r++) {
  add('switch to list (60 days)', await pressToPaint(page.getByRole('radio', { name: 'Liste' }), { selector: '.liste-basligi' }));
  add('switch to month', await pressToPaint(page.getByRole('radio', { name: 'Ay' }), { selector: '.ay-basligi' }));
}
console.log(`calendar on the large benchmark portfolio (median and worst of ${ROUNDS}):`);
for (const [name, xs] of runs) console.log(`  ${name.padEnd(26)} ${median(xs).toFixed(0).padStart(4)} ms  (worst ${worst(xs).toFixed(0)} ms)`);
await browser.close();
