// Calendar paint times in Chromium on the large benchmark portfolio of the preview build
// (?fixture=buyuk): from a press on the month arrow, the two-week arrow, the list switch or a
// filter chip to the next frame painted with the change. Wall time grows with whatever else
// the machine runs, so each step also prints the page's main-thread CPU time per press (thread
// time of its tasks, from a trace). Run with a served preview:
//   PELUNDO_PREVIEW_URL=http://127.0.0.1:PORT/ npx tsx bench/calendar.ts
import { chromium } from '@playwright/test';
// Controls are found once: finding them by role and name on every press would cost more than
// the press.
const handle = async (l) => (await l.elementHandle());
const url = process.env.PELUNDO_PREVIEW_URL ?? 'http://127.0.0.1:4173/';
const ROUNDS = Number(process.env.ROUNDS ?? 12);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const worst = (xs) => Math.max(...xs);
// Presses the control and resolves with the time from the press to the first frame painted
// after the change shows.
async function pressToPaint(control, change) {
    return control.evaluate((button, c) => new Promise((resolve) => {
        const t = performance.now();
        const ready = () => {
            const el = document.querySelector(c.selector);
            if (!el)
                return false;
            if (c.is !== undefined)
                return el.textContent === c.is;
            if (c.not !== undefined)
                return el.textContent !== c.not;
            return true;
        };
        const frame = () => requestAnimationFrame(() => setTimeout(() => resolve(performance.now() - t)));
        const watch = new MutationObserver(() => {
            if (ready()) {
                watch.disconnect();
                frame();
            }
        });
        watch.observe(document.body, { childList: true, subtree: true, characterData: true, attributes: true });
        button.click();
    }), change);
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
const runs = new Map();
const cpu = new Map();
const add = (name, ms) => runs.set(name, [...(runs.get(name) ?? []), ms]);
/** Runs the steps under a trace and records the renderer main thread's CPU time per step. */
async function traced(name, browser, page, steps) {
    await browser.startTracing(page, { categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline'] });
    await steps();
    const events = JSON.parse((await browser.stopTracing()).toString()).traceEvents;
    const main = events.find((e) => e.name === 'thread_name' && e.args?.name === 'CrRendererMain');
    const busy = events
        .filter((e) => main && e.pid === main.pid && e.tid === main.tid && e.name === 'RunTask' && e.ph === 'X')
        .reduce((sum, e) => sum + (e.tdur ?? 0), 0);
    cpu.set(name, busy / 1000 / ROUNDS);
}
const months = [await handle(page.getByRole('button', { name: 'Sonraki ay' })), await handle(page.getByRole('button', { name: 'Önceki ay' }))];
const text = (selector) => page.evaluate((s) => document.querySelector(s)?.textContent ?? null, selector);
await traced('month arrow', browser, page, async () => {
    for (let r = 0; r < ROUNDS; r++) {
        const before = await text('.ay-basligi');
        add('month arrow', await pressToPaint(months[r % 2], { selector: '.ay-basligi', not: before }));
    }
});
const chips = page.getByRole('group', { name: 'Süzgeç' });
const chip = { Tümü: await handle(chips.getByRole('button', { name: 'Tümü' })), Ödemeler: await handle(chips.getByRole('button', { name: 'Ödemeler' })) };
await traced('filter chip (month)', browser, page, async () => {
    for (let r = 0; r < ROUNDS; r++) {
        const name = r % 2 ? 'Tümü' : 'Ödemeler';
        add('filter chip (month)', await pressToPaint(chip[name], { selector: '.suzgec [aria-pressed=true]', is: name }));
    }
});
await page.getByRole('radio', { name: '2 Hafta' }).click();
const ranges = [await handle(page.getByRole('button', { name: 'Sonraki iki hafta' })), await handle(page.getByRole('button', { name: 'Önceki iki hafta' }))];
await traced('two-week arrow', browser, page, async () => {
    for (let r = 0; r < ROUNDS; r++) {
        const before = await text('.aralik-basligi');
        add('two-week arrow', await pressToPaint(ranges[r % 2], { selector: '.aralik-basligi', not: before }));
    }
});
// The switch's radios stay in place across views; each step is timed by itself.
const list = await handle(page.getByRole('radio', { name: 'Liste' }));
const month = await handle(page.getByRole('radio', { name: 'Ay' }));
const listTimes = [];
const monthTimes = [];
await traced('switch to list (60 days)', browser, page, async () => {
    for (let r = 0; r < ROUNDS; r++) {
        listTimes.push(await pressToPaint(list, { selector: '.liste-basligi' }));
        monthTimes.push(await pressToPaint(month, { selector: '.ay-basligi' }));
    }
});
runs.set('switch to list (60 days)', listTimes);
runs.set('switch to month', monthTimes);
// One trace held both steps: its CPU time is shown once, for the pair.
cpu.set('switch to month', NaN);
console.log(`calendar on the large benchmark portfolio, press to paint (median and worst of ${ROUNDS}):`);
for (const [name, xs] of runs)
    console.log(`  ${name.padEnd(26)} ${median(xs).toFixed(0).padStart(4)} ms  (worst ${worst(xs).toFixed(0).padStart(4)} ms)` +
        (Number.isNaN(cpu.get(name))
            ? '  (CPU counted with the list)'
            : `  main-thread CPU ${cpu.get(name).toFixed(0).padStart(4)} ms per press${name.startsWith('switch') ? ' and back' : ''}`));
await browser.close();
