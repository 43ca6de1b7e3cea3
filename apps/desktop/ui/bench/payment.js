// Time from pressing "Ödemeyi kaydet" on a payment to the Today screen showing it (its row gone
// from "Yaklaşan ödemeler", painted), on the large benchmark portfolio of the preview build.
// Run after building and serving the preview as scripts/bench-screens.sh does:
//   PELUNDO_PREVIEW_URL=http://127.0.0.1:PORT/ npx tsx bench/payment.ts
import { chromium } from '@playwright/test';
import { CHROMIUM } from '../e2e/chromium';
const url = process.env.PELUNDO_PREVIEW_URL ?? 'http://127.0.0.1:4173/';
const ROUNDS = Number(process.env.ROUNDS ?? 5);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
// In the page: opens the first "Ödendi" of the upcoming panel, then times the save. A string,
// so the bundler's helpers never reach the page.
const SAVE = `new Promise((resolve) => {
  const rows = () => [...document.querySelectorAll('.yaklasan li')].map((li) => li.textContent);
  const li = [...document.querySelectorAll('.yaklasan li')].find((x) => x.querySelector('.dugme.odendi'));
  const text = li.textContent;
  li.querySelector('.dugme.odendi').click();
  const go = () => {
    const save = [...document.querySelectorAll('[role=dialog] button')].find((b) => b.textContent === 'Ödemeyi kaydet');
    if (!save) return requestAnimationFrame(go);
    setTimeout(() => resolve(NaN), 20000);
    const watch = new MutationObserver(() => {
      if (rows().includes(text)) return;
      watch.disconnect();
      requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - t0)));
    });
    watch.observe(document, { childList: true, subtree: true, characterData: true });
    const t0 = performance.now();
    save.click();
  };
  go();
})`;
const browser = await chromium.launch(CHROMIUM);
const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
for (const fixture of ['buyuk', '']) {
    const times = [];
    for (let r = 0; r < ROUNDS; r++) {
        await page.goto(fixture ? `${url}?fixture=${fixture}` : url);
        await page.locator('.yaklasan .dugme.odendi').first().waitFor();
        times.push((await page.evaluate(SAVE)));
    }
    const name = fixture ? 'large benchmark portfolio' : 'demonstration portfolio';
    console.log(`${name}: "Ödemeyi kaydet" → Today shows the payment ${median(times).toFixed(0)} ms (median of ${ROUNDS}; all: ${times.map((t) => t.toFixed(0)).join(', ')})`);
}
await browser.close();
