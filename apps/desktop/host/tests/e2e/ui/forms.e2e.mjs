// The add and edit forms write to the vault in the real window: a card and a loan added through
// their forms, the card edited, the stored records checked, and after a restart the edit forms
// show the same texts.
//   node forms.e2e.mjs APP_BINARY WORK_DIR
// Expects DISPLAY and a reachable, unlocked Secret Service. Prints "N passed, N failed" last.
import { mkdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { check, expectEqual, fail, finish, sleep } from '../harness.mjs';
import { FORM_PAGE, restartWindow, settledText, startWindow, untilPage } from './window.mjs';

const [binary, work] = process.argv.slice(2);
rmSync(work, { recursive: true, force: true });
const vaultDir = join(work, 'data', 'app.tessarin.desktop');
const webviewDir = join(work, 'state');
mkdirSync(work, { recursive: true });

const until = untilPage;

// Key order of stored objects is the store's own.
const sorted = (v) =>
  JSON.stringify(v, (_k, x) =>
    x && typeof x === 'object' && !Array.isArray(x) ? Object.fromEntries(Object.entries(x).sort(([a], [b]) => (a < b ? -1 : 1))) : x,
  );
const step = (win, body) => win.run(`${body}; return true;`);
const dialogIs = (win, title) => until(win, `__f.dialog() === ${JSON.stringify(title)}`, `dialog "${title}"`);

async function records(win) {
  return win.call(
    `window.__TESSARIN__.invoke('records_list', {}).then((r) => done(r), (e) => done({ error: String(e.message ?? e) }));`,
  );
}

async function open(win) {
  await settledText(win);
  // A first run opens the setup wizard; this test starts from a finished setup.
  await win.run(`localStorage.setItem('tessarin.kurulum', JSON.stringify({ adim: 0, bitti: true })); return true;`);
}

const windows = [];
let cardId;
let loanId;
try {
  let win = await startWindow(binary, vaultDir, webviewDir);
  windows.push(win);
  await open(win);
  await win.run(`location.reload(); return true;`);
  await sleep(300);
  await settledText(win);
  await win.run(FORM_PAGE);

  await check('a card added through its form is written to the vault', async () => {
    await step(win, `__f.button('Ekle')`);
    await dialogIs(win, 'Ne eklemek istersin?');
    await step(win, `__f.tile('Kart')`);
    await dialogIs(win, 'Kart ekle');
    await step(win, `__f.button('Garanti')`);
    await step(win, `__f.set('ad', 'Alışveriş')`);
    await step(win, `__f.set('kesim', '11')`);
    await step(win, `document.querySelector('.diger-dugme').click()`);
    await until(win, `document.getElementById('ek-limit')`, 'the limit field');
    await step(win, `__f.set('limit', '1.250,50')`);
    await step(win, `__f.set('son4', '4417')`);
    await step(win, `__f.set('faiz', '4,25')`);
    await step(win, `__f.submit()`);
    await dialogIs(win, 'Alışveriş');
    const stored = await records(win);
    const card = stored.find((r) => r.entity === 'sources' && r.data.type === 'card');
    if (!card) throw new Error(`no card record in ${JSON.stringify(stored.map((r) => r.entity))}`);
    cardId = card.id;
    expectEqual(
      sorted(card.data),
      sorted({ type: 'card', owner_id: 'kisisel', limit: 125050, parent_card_id: null, tax_profile: 'individual', min_payment_bp: null, inactive: false }),
      'card record',
    );
    const terms = stored.filter((r) => r.entity === 'card_terms' && r.data.source_id === cardId);
    expectEqual(
      sorted(terms.map((r) => [r.id, r.data])),
      sorted([[`${cardId}|terms|start`, { source_id: cardId, statement_day: 11, due_rule: 'offset_days', due_value: 10, valid_from: null }]]),
      'card terms',
    );
    const rate = stored.find((r) => r.entity === 'rates' && r.id.startsWith(`${cardId}|rate|`));
    expectEqual(rate?.data.rate_monthly_bp, 425, 'card rate');
    const label = stored.find((r) => r.entity === 'labels' && r.id === cardId);
    expectEqual(label?.data.name, 'Alışveriş', 'label name');
    expectEqual(label?.data.last4, '4417', 'last four');
    expectEqual(label?.data.bank_id, 'garanti', 'bank');
  });

  await check('a loan added through its form is written to the vault', async () => {
    await step(win, `document.querySelector('[role=dialog] .modal-kapat').click()`);
    await until(win, `!document.querySelector('[role=dialog]')`, 'the drawer to close');
    await step(win, `__f.button('Ekle')`);
    await dialogIs(win, 'Ne eklemek istersin?');
    await step(win, `__f.tile('Kredi')`);
    await dialogIs(win, 'Kredi ekle');
    await step(win, `__f.button('Akbank')`);
    await step(win, `__f.set('taksit', '2.500')`);
    await step(win, `__f.set('ilk', '2026-12-05')`);
    await step(win, `__f.set('sayi', '36')`);
    await step(win, `__f.submit()`);
    await dialogIs(win, 'Akbank kredisi');
    const stored = await records(win);
    const loan = stored.find((r) => r.entity === 'obligations' && r.data.kind === 'loan');
    if (!loan) throw new Error(`no loan record in ${JSON.stringify(stored.map((r) => r.entity))}`);
    loanId = loan.id;
    expectEqual(loan.data.count, 36, 'count');
    expectEqual(loan.data.first_date, '2026-12-05', 'first date');
    expectEqual(stored.find((r) => r.entity === 'labels' && r.id === loanId)?.data.name, 'Akbank kredisi', 'loan name');
  });

  await check('editing the card keeps its first terms and adds dated ones for a new statement day', async () => {
    await step(win, `document.querySelector('[role=dialog] .modal-kapat').click()`);
    await until(win, `!document.querySelector('[role=dialog]')`, 'the drawer to close');
    // Through the search: the card's name finds its detail drawer.
    await step(win, `(() => { const s = document.querySelector('[role=combobox][aria-label=Ara]');
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(s, 'Alışveriş');
      s.dispatchEvent(new Event('input', { bubbles: true })); })()`);
    await until(win, `document.querySelector('[role=option]')`, 'a search result');
    await step(win, `document.querySelector('[role=option]').click()`);
    await dialogIs(win, 'Alışveriş');
    await step(win, `__f.button('Düzenle')`);
    await dialogIs(win, 'Kartı düzenle');
    expectEqual(await win.run(`return __f.value('limit')`), '1250,5', 'limit text');
    await step(win, `__f.set('ad', 'Alışveriş Gold')`);
    await step(win, `__f.set('kesim', '15')`);
    await step(win, `__f.submit()`);
    await dialogIs(win, 'Alışveriş Gold');
    const stored = await records(win);
    const terms = stored
      .filter((r) => r.entity === 'card_terms' && r.data.source_id === cardId)
      .map((r) => `${r.data.statement_day}/${r.data.valid_from}`)
      .sort();
    expectEqual(terms.length, 2, 'two terms');
    expectEqual(terms[0], '11/null', 'the first terms kept');
    if (!/^15\/\d{4}-\d{2}-\d{2}$/.test(terms[1])) throw new Error(`new terms: ${terms[1]}`);
  });

  await check('after a restart the edit forms show the saved values', async () => {
    win = await restartWindow(win, binary, vaultDir, webviewDir, windows);
    await win.run(FORM_PAGE);
    await step(win, `(() => { const s = document.querySelector('[role=combobox][aria-label=Ara]');
      Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set.call(s, 'Akbank');
      s.dispatchEvent(new Event('input', { bubbles: true })); })()`);
    await until(win, `document.querySelector('[role=option]')`, 'a search result');
    await step(win, `document.querySelector('[role=option]').click()`);
    await dialogIs(win, 'Akbank kredisi');
    await step(win, `__f.button('Düzenle')`);
    await dialogIs(win, 'Kredi düzenle');
    expectEqual(await win.run(`return __f.value('taksit')`), '2500', 'installment text');
    expectEqual(await win.run(`return __f.value('ilk')`), '2026-12-05', 'first date text');
    expectEqual(await win.run(`return __f.value('sayi')`), '36', 'count text');
    const before = JSON.stringify(await records(win));
    await step(win, `__f.submit()`);
    await dialogIs(win, 'Akbank kredisi');
    const after = await records(win);
    const loan = (list) => JSON.stringify(list.filter((r) => r.entity !== 'labels' && (r.id === loanId || r.id.startsWith(`${loanId}|`))));
    expectEqual(loan(after), loan(JSON.parse(before)), 'an untouched save keeps the loan records');
  });
} catch (error) {
  fail(error);
} finally {
  for (const w of windows) await w.close();
}
finish();
