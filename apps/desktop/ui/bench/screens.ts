// Paint times of the screens in Chromium on the large benchmark portfolio of the preview build
// (?fixture=buyuk): from navigation to the Today screen painted, and from a tab press to the
// next screen painted. Run: bash scripts/bench-screens.sh
import { chromium, type Page } from '@playwright/test';

const url = process.env.PELUNDO_PREVIEW_URL ?? 'http://127.0.0.1:4173/';
const ROUNDS = Number(process.env.ROUNDS ?? 5);
const TABS = ['Ödemeler', 'Kartlar', 'Takvim', 'Analiz', 'Hareketler', 'Bugün'];

const median = (xs: number[]) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// Resolves with the time of the first frame painted after an h1 with this text appears.
const paintedAfter = (page: Page, heading: string) =>
  page.evaluate(
    (h) =>
      new Promise<number>((resolve) => {
        const ready = () =>
          [...document.querySelectorAll('h1')].some((e) => e.textContent === h);
        const frame = () => requestAnimationFrame(() => setTimeout(() => resolve(performance.now())));
        if (ready()) return frame();
        const watch = new MutationObserver(() => {
          if (!ready()) return;
          watch.disconnect();
          frame();
        });
        watch.observe(document.body, { childList: true, subtree: true, characterData: true });
      }),
    heading,
  );

const browser = await chromium.launch({
  executablePath: process.env.PELUNDO_CHROMIUM ?? '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'],
});
const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
for (const fixture of ['buyuk', '']) {
  const start: number[] = [];
  const tabs = new Map<string, number[]>(TABS.map((t) => [t, []]));
  for (let r = 0; r < ROUNDS; r++) {
    await page.goto(fixture ? `${url}?fixture=${fixture}` : url, { waitUntil: 'commit' });
    start.push(await paintedAfter(page, 'Bugün'));
    for (const tab of TABS) {
      const nav = page.getByRole('navigation', { name: 'Ana menü' }).getByRole('button', { name: tab, exact: true });
      await nav.waitFor();
      const painted = paintedAfter(page, tab);
      const pressed = await nav.evaluate((b) => {
        const t = performance.now();
        (b as HTMLButtonElement).click();
        return t;
      });
      tabs.get(tab)!.push((await painted) - pressed);
    }
  }
  console.log(`${fixture ? 'large benchmark portfolio' : 'demonstration portfolio'} (median of ${ROUNDS}):`);
  console.log(`  navigation → Today painted  ${median(start).toFixed(0)} ms`);
  for (const [tab, xs] of tabs) console.log(`  tab → ${tab.padEnd(11)} painted  ${median(xs).toFixed(0)} ms`);
}
await browser.close();
