// Paint times of the screens in Chromium on the large benchmark portfolio of the preview build
// (?fixture=buyuk): from navigation to the Today screen painted, and from a tab press to the
// next screen painted. Run: bash scripts/bench-screens.sh
import { chromium } from '@playwright/test';
import { CHROMIUM } from '../e2e/chromium';
const url = process.env.PELUNDO_PREVIEW_URL ?? 'http://127.0.0.1:4173/';
const ROUNDS = Number(process.env.ROUNDS ?? 5);
const TABS = ['Ödemeler', 'Kartlar', 'Takvim', 'Analiz', 'Hareketler', 'Bugün'];
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
// In the page: optionally presses a navigation button, then resolves with the time from the
// press (or from navigation start) to the first frame painted after the screen's heading
// changed; NaN after 20 s. A string, so the bundler's helpers never reach the page.
const painted = (page, tab) => page.evaluate(`new Promise((resolve) => {
    const heading = () => document.querySelector('main h1')?.textContent ?? null;
    const before = ${tab === null ? 'null' : 'heading()'};
    const ready = () => heading() !== null && heading() !== before;
    let t0 = 0;
    const frame = () => requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - t0)));
    setTimeout(() => resolve(NaN), 20000);
    const watch = new MutationObserver(() => {
      if (!ready()) return;
      watch.disconnect();
      frame();
    });
    watch.observe(document, { childList: true, subtree: true, characterData: true });
    ${tab === null
    ? 'if (ready()) { watch.disconnect(); frame(); }'
    : `const button = [...document.querySelectorAll('nav button')].find((b) => (b.getAttribute('aria-label') || b.textContent) === ${JSON.stringify(tab)});
           t0 = performance.now();
           button.click();`}
  })`);
const browser = await chromium.launch(CHROMIUM);
const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
for (const fixture of ['buyuk', '']) {
    const start = [];
    const tabs = new Map(TABS.map((t) => [t, []]));
    for (let r = 0; r < ROUNDS; r++) {
        await page.goto(fixture ? `${url}?fixture=${fixture}` : url, { waitUntil: 'commit' });
        start.push(await painted(page, null));
        for (const tab of TABS) {
            await page.locator('main h1').waitFor();
            tabs.get(tab).push(await painted(page, tab));
        }
    }
    console.log(`${fixture ? 'large benchmark portfolio' : 'demonstration portfolio'} (median of ${ROUNDS}):`);
    console.log(`  navigation → Today painted  ${median(start).toFixed(0)} ms`);
    for (const [tab, xs] of tabs)
        console.log(`  tab → ${tab.padEnd(11)} painted  ${median(xs).toFixed(0)} ms`);
}
await browser.close();
