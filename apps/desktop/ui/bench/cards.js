// The Cards and Analysis screens on the large benchmark portfolio: the models in node, then in
// Chromium the time from typing into the calculator's amount field to the ranking painted.
// Run with a served preview build: PELUNDO_PREVIEW_URL=http://127.0.0.1:PORT/ npx tsx bench/cards.ts
import { chromium } from '@playwright/test';
import { makeContext } from '../engine/rules';
import { advisorModel, billsSummary, cutDayTable, debtTrend, oneriler, overviewModel, ownerUsage, } from '../engine/views';
import { GENERATED_TODAY, generatePortfolio } from './generate';
import { describePortfolio, timeEach } from './timing';
const ctx = makeContext(GENERATED_TODAY);
const data = generatePortfolio();
describePortfolio(data.portfolio);
// A fresh copy each run, so nothing worked out for an earlier run is reused.
const fresh = () => ({ ...data, portfolio: { ...data.portfolio } });
const analysis = (d) => {
    overviewModel(d, ctx);
    debtTrend(d, ctx);
    ownerUsage(d, ctx);
    billsSummary(d, ctx);
};
timeEach('advisor ranking, first on the data', 9, fresh, (d) => advisorModel(d, ctx, { amount: 5_000_000 }));
let amount = 0;
timeEach('advisor ranking, per keystroke', 31, () => undefined, () => advisorModel(data, ctx, { amount: ++amount * 100 }));
timeEach('cut-day table', 9, fresh, (d) => cutDayTable(d, ctx));
timeEach('analysis screen models', 9, fresh, analysis);
timeEach('suggestions', 9, fresh, (d) => oneriler(d, ctx));
const url = process.env.PELUNDO_PREVIEW_URL;
if (url) {
    const ROUNDS = Number(process.env.ROUNDS ?? 15);
    const browser = await chromium.launch({
        executablePath: process.env.PELUNDO_CHROMIUM ?? '/usr/bin/chromium',
        args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'],
    });
    const page = await browser.newPage({ viewport: { width: 1280, height: 800 } });
    await page.goto(`${url}?fixture=buyuk`);
    await page.getByRole('navigation', { name: 'Ana menü' }).getByRole('button', { name: 'Kartlar', exact: true }).click();
    const field = page.locator('#hesaplayici input').first();
    await field.waitFor();
    const times = [];
    for (let r = 0; r < ROUNDS; r++) {
        // One more digit, set as a keystroke would; resolves at the first frame after the ranking changed.
        times.push((await field.evaluate(`new Promise((resolve) => {
          const input = document.querySelector('#hesaplayici input');
          const list = document.querySelector('#hesaplayici');
          const t = performance.now();
          const watch = new MutationObserver(() => {
            watch.disconnect();
            requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - t)));
          });
          watch.observe(list, { childList: true, subtree: true, characterData: true, attributes: true });
          const set = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
          set.call(input, input.value.length > 5 ? '1' : input.value + '${(r % 9) + 1}');
          input.dispatchEvent(new Event('input', { bubbles: true }));
        })`)));
    }
    const sorted = [...times].sort((a, b) => a - b);
    console.log(`typing an amount to the ranking painted: ${sorted[sorted.length >> 1].toFixed(1)} ms (worst ${sorted.at(-1).toFixed(1)} ms, median of ${ROUNDS}; goal below 50 ms)`);
    await browser.close();
}
