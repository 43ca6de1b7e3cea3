// The first day in the real window: a loan running since June entered with its paid
// installments, and a dollar debt given its rate in the drawer; both written to the vault and
// read back the same after a restart.
//   node firstday.e2e.mjs APP_BINARY WORK_DIR
// Expects DISPLAY and a reachable, unlocked Secret Service. Prints "N passed, N failed" last.
import { mkdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { check, expectEqual, fail, finish, sleep } from '../harness.mjs';
import { FORM_PAGE, records, restartWindow, settledText, startWindow, untilPage } from './window.mjs';

const [binary, work] = process.argv.slice(2);
rmSync(work, { recursive: true, force: true });
const vaultDir = join(work, 'data', 'app.tessarin.desktop');
const webviewDir = join(work, 'state');
mkdirSync(work, { recursive: true });

const until = untilPage;
const step = (win, body) => win.run(`${body}; return true;`);
const dialogIs = (win, title) => until(win, `__f.dialog() === ${JSON.stringify(title)}`, `dialog "${title}"`);
const infoIs = (win, label, text) =>
  until(win, `__f.info(${JSON.stringify(label)}) === ${JSON.stringify(text)}`, `"${label}" to read "${text}"`);

async function openRecord(win, name) {
  if (await win.run(`return !!document.querySelector('[role=dialog]')`)) {
    await step(win, `document.querySelector('[role=dialog] .modal-kapat').click()`);
    await until(win, `!document.querySelector('[role=dialog]')`, 'the layer to close');
  }
  await step(win, `__f.search(${JSON.stringify(name)})`);
  await until(win, `document.querySelector('[role=option]')`, 'a search result');
  await step(win, `document.querySelector('[role=option]').click()`);
  await dialogIs(win, name);
}

async function restart(win, windows) {
  const again = await restartWindow(win, binary, vaultDir, webviewDir, windows);
  await again.run(FORM_PAGE);
  return again;
}

const windows = [];
let loanId;
let today;
try {
  let win = await startWindow(binary, vaultDir, webviewDir);
  windows.push(win);
  await settledText(win);
  await win.run(`localStorage.setItem('tessarin.kurulum', JSON.stringify({ adim: 0, bitti: true })); return true;`);
  await win.run(`location.reload(); return true;`);
  await sleep(300);
  await settledText(win);
  await win.run(FORM_PAGE);
  // Istanbul's date, as the page takes it (Node reads it the same way with full ICU).
  today = new Intl.DateTimeFormat('en-CA', { timeZone: 'Europe/Istanbul' }).format(new Date());

  await check('a loan running since June is entered with 4 installments paid', async () => {
    await step(win, `__f.button('Ekle')`);
    await dialogIs(win, 'Ne eklemek istersin?');
    await step(win, `__f.tile('Kredi')`);
    await dialogIs(win, 'Kredi ekle');
    await step(win, `__f.button('Akbank')`);
    await step(win, `__f.set('taksit', '1.200')`);
    await step(win, `__f.set('ilk', '2026-06-20')`);
    await step(win, `__f.set('sayi', '24')`);
    await step(win, `__f.set('odenen', '4')`);
    await step(win, `__f.submit()`);
    await dialogIs(win, 'Akbank kredisi');
    await infoIs(win, 'Taksitler', '4 / 24 ödendi');
    const stored = await records(win);
    loanId = stored.find((r) => r.entity === 'obligations' && r.data.kind === 'loan').id;
    const marks = stored.filter((r) => r.entity === 'payments' && r.data.kind === 'mark_paid');
    // each dated on its own installment's day
    expectEqual(marks.map((r) => r.data.paid_on).sort().join(), '2026-06-20,2026-07-20,2026-08-20,2026-09-20', 'marker dates');
    expectEqual(marks.length, 4, 'marker count');
    expectEqual(marks.every((r) => r.id.startsWith(`${loanId}|paid|`)), true, 'markers named after the loan');
  });

  await check('a dollar debt without a rate gets one in its drawer', async () => {
    await step(win, `document.querySelector('[role=dialog] .modal-kapat').click()`);
    await until(win, `!document.querySelector('[role=dialog]')`, 'the drawer to close');
    await step(win, `__f.button('Ekle')`);
    await dialogIs(win, 'Ne eklemek istersin?');
    await step(win, `__f.tile('Kişiye borç')`);
    await dialogIs(win, 'Kişiye borç ekle');
    await step(win, `__f.set('kime', 'Mehmet')`);
    await step(win, `__f.set('birim', 'USD')`);
    await step(win, `__f.set('tutar', '1.500')`);
    await step(win, `__f.button('Vadesiz')`);
    await step(win, `__f.submit()`);
    await dialogIs(win, 'Mehmet');
    await infoIs(win, 'TL karşılığı', 'Kur eksik');
    await step(win, `__f.button('Kuru güncelle')`);
    await until(win, `[...document.querySelectorAll('[role=dialog] label')].some((l) => l.textContent === '1 USD (₺)')`, 'the rate field');
    await step(win, `__f.byLabel('1 USD (₺)', '41,50')`);
    await step(win, `[...__f.scope().querySelectorAll('.ic-form button[type=submit]')].pop().click()`);
    await infoIs(win, 'TL karşılığı', '≈ ₺62.250,00');
    const rate = (await records(win)).find((r) => r.entity === 'fx_rates');
    expectEqual(
      JSON.stringify([rate?.data.unit, rate?.data.rate_try, rate?.data.as_of, rate?.data.source]),
      JSON.stringify(['USD', 4150, today, 'user']),
      'stored rate',
    );
  });

  await check('after a restart both read back the same', async () => {
    win = await restart(win, windows);
    await openRecord(win, 'Akbank kredisi');
    await infoIs(win, 'Taksitler', '4 / 24 ödendi');
    await step(win, `__f.button('Düzenle')`);
    await dialogIs(win, 'Kredi düzenle');
    expectEqual(await win.run(`return __f.value('odenen')`), '4', 'paid count text');
    const before = await records(win);
    await step(win, `__f.submit()`);
    await dialogIs(win, 'Akbank kredisi');
    const after = await records(win);
    const paid = (list) => JSON.stringify(list.filter((r) => r.entity === 'payments').map((r) => r.id).sort());
    expectEqual(paid(after), paid(before), 'an untouched save writes no payment');
    await openRecord(win, 'Mehmet');
    await infoIs(win, 'TL karşılığı', '≈ ₺62.250,00');
    await until(win, `__f.info('Kullanılan kur')?.startsWith('1 USD = ₺41,50 · ')`, 'the rate text');
  });
} catch (error) {
  fail(error);
} finally {
  for (const w of windows) await w.close();
}
finish();
