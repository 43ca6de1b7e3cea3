// The write paths of the payment layers in the real window, on a fresh vault: a card and its
// statement, a payment, its undo, the payment again; after a restart the vault holds the first
// payment, one reversal of it and one live payment, and the screens show the period paid.
//   node payments.e2e.mjs APP_BINARY WORK_DIR
// Expects DISPLAY and a reachable, unlocked Secret Service. Prints "N passed, N failed" last.
import { mkdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { check, expectEqual, fail, finish, sleep } from '../harness.mjs';
import { inPage, settledText, startWindow } from './window.mjs';

const [binary, work] = process.argv.slice(2);
rmSync(work, { recursive: true, force: true });
const vaultDir = join(work, 'data', 'app.tessarin.desktop');
const webviewDir = join(work, 'state');
mkdirSync(work, { recursive: true });

const CARD = 'Pencere Kartı';
const IN_USE = 'Pelundo başka bir pencerede açık';

// Page helpers: press a shortcut, type into a field the way a person does, press a button by
// its text, and wait until a condition holds. React reads typed values through the native setter.
const HELPERS = `
  const q = (sel, root = document) => root.querySelector(sel);
  const dialog = () => q('[role="dialog"][aria-modal="true"]');
  const key = (k) => window.dispatchEvent(new KeyboardEvent('keydown', { key: k, ctrlKey: true, bubbles: true }));
  const type = (el, value) => {
    const setter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
    setter.call(el, value);
    el.dispatchEvent(new Event('input', { bubbles: true }));
  };
  const byText = (text, root = document) =>
    [...root.querySelectorAll('button')].find((b) => b.textContent.trim() === text || b.textContent.includes(text));
  // The window may still be wiring its shortcuts right after the first paint: press until open.
  const openQuick = (k) => until(() => { if (!dialog()) key(k); return dialog(); });
  const labelled = (text) => {
    const label = [...dialog().querySelectorAll('label')].find((l) => l.textContent.trim() === text);
    return label && document.getElementById(label.htmlFor);
  };
`;

const page = (win, body) => inPage(win, HELPERS, body);

async function restart(windows) {
  let win;
  let text = IN_USE;
  // The closed window's process may still hold the vault for a moment.
  for (let attempt = 0; attempt < 10 && text.includes(IN_USE); attempt += 1) {
    if (attempt > 0) await sleep(500);
    win = await startWindow(binary, vaultDir, webviewDir);
    windows.push(win);
    text = await settledText(win);
    if (text.includes(IN_USE)) await win.close();
  }
  return win;
}

const payments = (win) =>
  win.call(`window.__TESSARIN__.invoke('records_list', {}).then(
     (r) => done((r.records ?? r).filter((x) => x.entity === 'payments').map((x) => x.data)),
     (e) => done('ERROR ' + e.message))`);

const windows = [];
try {
  let win;
  await check('a fresh vault gets a card', async () => {
    win = await startWindow(binary, vaultDir, webviewDir);
    windows.push(win);
    await settledText(win);
    const written = await win.call(
      `window.__TESSARIN__.invoke('records_write', {
         upserts: [
           { entity: 'sources', id: 'kart1', data: { type: 'card', limit: 5000000, parent_card_id: null,
             tax_profile: null, min_payment_bp: null, inactive: false } },
           { entity: 'card_terms', id: 'kart1|terms|start', data: { source_id: 'kart1', statement_day: 5,
             due_rule: 'offset_days', due_value: 10, valid_from: null } },
           { entity: 'labels', id: 'kart1', data: { name: '${CARD}', last4: '4242' } },
         ],
         deletes: [],
       }).then(() => done('ok'), (e) => done(e.message));`,
    );
    expectEqual(written, 'ok', 'records_write');
    await win.close();
    win = await restart(windows);
  });

  await check('the statement form saves a statement', async () => {
    const result = await page(
      win,
      `await openQuick('e');
       const row = await until(() => [...document.querySelectorAll('.hizli-satir')].find((r) => r.textContent.includes('${CARD}')));
       row.click();
       const amount = await until(() => labelled('Dönem borcu'));
       type(amount, '1.000');
       byText('Kaydet', dialog()).click();
       await until(() => !dialog());
       return 'saved';`,
    );
    if (result !== 'saved') throw new Error(`${result}; page shows: ${await win.run("return [...document.querySelectorAll('h1,h2,[role=dialog] h2')].map((h) => h.textContent).join(' | ') + ' || ' + document.body.textContent.slice(0, 400);")}`);
  });

  const pay = `{
    await openQuick('d');
    const row = await until(() => [...document.querySelectorAll('.hizli-satir')].find((r) => r.textContent.includes('${CARD}')));
    row.click();
    const save = await until(() => byText('Ödemeyi kaydet', dialog()));
    await until(() => dialog().querySelector('input[type=radio]:checked')?.value === 'tamami');
    save.click();
    await until(() => dialog().querySelector('[role=status]')?.textContent === 'Ödeme kaydedildi');
    dialog().querySelector('.modal-kapat').click();
    await until(() => !dialog());
  }`;

  await check('a payment, its undo and the payment again', async () => {
    const result = await page(
      win,
      `${pay}
       const undo = await until(() => byText('Geri al', q('.geri-al-alani')));
       undo.click();
       await until(() => !q('.geri-al'));
       await new Promise((r) => setTimeout(r, 300));
       ${pay}
       return 'paid twice';`,
    );
    expectEqual(result, 'paid twice', 'payment path');
    const stored = await payments(win);
    expectEqual(stored.length, 3, 'payment records before the restart');
  });

  await check('after a restart: one live payment, one reversal, the period paid', async () => {
    await win.close();
    win = await restart(windows);
    const stored = await payments(win);
    const reversals = stored.filter((p) => p.kind === 'reversal');
    const cancelled = new Set(reversals.map((r) => r.reverses));
    const live = stored.filter((p) => p.kind !== 'reversal' && !cancelled.has(p.id));
    expectEqual(reversals.length, 1, 'reversals');
    expectEqual(live.length, 1, 'live payments');
    expectEqual([live[0].kind, live[0].amount], ['full', 100000], 'live payment');
    expectEqual(stored.length, 3, 'payment records');
    if (!stored.some((p) => p.id === reversals[0].reverses)) throw new Error('the reversed payment is gone from the vault');

    const shown = await page(
      win,
      `await openQuick('d');
       const listed = [...document.querySelectorAll('.hizli-satir')].map((r) => r.textContent);
       dialog().querySelector('.modal-kapat').click();
       await until(() => !dialog());
       key('k');
       const search = q('input[role=combobox]');
       type(search, '${CARD}');
       const option = await until(() => q('[role=option]'));
       option.click();
       const section = await until(() =>
         dialog() && [...dialog().querySelectorAll('section')].find((x) => x.querySelector('h3')?.textContent === 'Ödeme geçmişi'));
       const history = [...section.querySelectorAll('li')];
       return { listed, history: history.map((li) => [li.textContent, li.className]) };`,
    );
    if (typeof shown === 'string') throw new Error(shown);
    // Later periods are offered as estimates; the entered, paid one is not offered at all.
    if (shown.listed.some((t) => t.includes(CARD) && !t.includes('yaklaşık')))
      throw new Error(`the paid period is still offered: ${JSON.stringify(shown.listed)}`);
    const texts = shown.history.map(([t]) => t);
    const muted = shown.history.filter(([, c]) => c.includes('soluk-satir')).length;
    expectEqual(shown.history.length, 3, `history rows ${JSON.stringify(texts)}`);
    expectEqual(muted, 2, 'muted rows (the reversal and the reversed payment)');
    if (!texts.some((t) => t.includes('Tamamı ödendi') && !t.includes('geri alındı')))
      throw new Error(`no live payment in the history: ${JSON.stringify(texts)}`);
  });
} catch (error) {
  fail(error);
} finally {
  for (const w of windows) await w.close();
}
finish();
