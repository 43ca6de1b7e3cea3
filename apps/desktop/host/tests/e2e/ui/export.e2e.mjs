// "Dışa aktar" in the real window, and the way back: a vault filled through the import dialog
// is exported from the settings into the Documents folder (the workbook and a CSV per sheet;
// a second export takes the "(2)" names, the first files stay); the workbook, chosen in
// "Excel'den aktar" of a fresh vault, brings the same records back, and chosen once more
// finds them all already in the portfolio, to be skipped. pelundo-cmd then reads both vaults.
//   node export.e2e.mjs APP_BINARY WORK_DIR
// Expects DISPLAY, HOME of its own and a reachable, unlocked Secret Service. Prints
// "N passed, N failed" last.
import { existsSync, mkdirSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { homedir } from 'node:os';
import { join } from 'node:path';
import { check, expectEqual, fail, finish, sleep } from '../harness.mjs';
import { inPage, listRecords, settledText, startWindow } from './window.mjs';

const [binary, work] = process.argv.slice(2);
rmSync(work, { recursive: true, force: true });
mkdirSync(work, { recursive: true });
const documents = join(homedir(), 'Documents');
rmSync(documents, { recursive: true, force: true });

// One record of each kind the import covers.
const CSV = [
  'Tür;Banka;Ad;Son 4 hane;Limit;Dönem borcu;Asgari ödeme;Kesim günü;Son ödeme günü;Kredi tutarı;Taksit tutarı;Taksit sayısı;İlk taksit tarihi;Faiz oranı;Kişi;Para birimi',
  'Kredi kartı;Garanti BBVA;Bonus Şölen;1234;100.000;12.450,50;4.000;11;21;;;;;;;',
  'Kredi;İş Bankası;Ev kredisi;;;;;;;150.000;8.500;24;15.12.2026;3,29;;',
  'Düzenli ödeme;;Kira;;;15.000;;;5;;;;;;;',
  'Çek;Akbank;Çek 0012;;;40.000;;;;;;;20.12.2026;;;',
  'Kişiye borç;;;;;;;;;1.500;;;;;Ahmet;USD',
].join('\r\n');
const NAMES = ['Bonus Şölen', 'Ev kredisi', 'Kira', 'Çek 0012', 'Ahmet'];

const HELPERS = `
  const dialog = () => [...document.querySelectorAll('[role="dialog"][aria-modal="true"]')].pop();
  const button = (text, root = document) =>
    [...root.querySelectorAll('button')].find((b) => !b.closest('[inert]') && (b.textContent.trim() === text || b.textContent.trim().startsWith(text)));
  const counts = () => [...dialog().querySelectorAll('[role=status]')].find((e) => /^\\d+ hazır · /.test(e.textContent))?.textContent;
  const chooseFile = (base64, name) => {
    const input = dialog().querySelector('input[type=file]');
    const files = new DataTransfer();
    files.items.add(new File([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], name));
    input.files = files.files;
    input.dispatchEvent(new Event('change', { bubbles: true }));
  };
`;
const page = (win, body, args) => inPage(win, HELPERS, body, args);

async function freshWindow(name) {
  const vaultDir = join(work, name, 'data', 'app.tessarin.desktop');
  const win = await startWindow(binary, vaultDir, join(work, name, 'state'));
  await settledText(win);
  await win.run(`localStorage.setItem('tessarin.kurulum', JSON.stringify({ adim: 0, bitti: true })); location.reload(); return true;`);
  await sleep(300);
  await settledText(win);
  return { win, vaultDir };
}

/** Opens "Excel'den aktar", chooses the file and gives the preview's counts. */
async function importFile(win, bytes, name) {
  return page(
    win,
    `(await until(() => button('Ekle'))).click();
     (await until(() => button("Excel'den aktar", dialog()))).click();
     await until(() => button('Dosya seç', dialog()));
     chooseFile(args[0], args[1]);
     return await until(counts, 30000);`,
    [bytes.toString('base64'), name],
  );
}

async function addAndClose(win, n) {
  return page(
    win,
    `button('${n} kaydı ekle', dialog()).click();
     const status = await until(() => [...dialog().querySelectorAll('[role=status]')].find((e) => e.textContent.includes('eklendi')));
     const text = status.textContent.match(/^.*eklendi[^.]*\\./)[0];
     button('Tamam', dialog()).click();
     await until(() => !dialog());
     return text;`,
  );
}

// What must come back: names, and each record's amounts and dates, without ids and owners.
function summary(records) {
  const names = Object.fromEntries(records.filter((r) => r.entity === 'labels').map((r) => [r.id, r.data.name]));
  const pick = (entity, fields) =>
    records
      .filter((r) => r.entity === entity)
      .map((r) => [names[r.data.source_id ?? r.data.id] ?? names[r.id], ...fields.map((f) => r.data[f] ?? null)])
      .map((x) => JSON.stringify(x))
      .sort();
  return {
    names: Object.values(names).sort(),
    loans: pick('loans', ['principal', 'installment_amount', 'count', 'first_date']),
    obligations: pick('obligations', ['kind', 'amount', 'first_date']),
  };
}

const windows = [];
let workbook = null;
let before = null;
try {
  const first = await freshWindow('dolu');
  windows.push(first.win);

  await check('a vault filled through the import dialog', async () => {
    expectEqual(await importFile(first.win, Buffer.from(`\uFEFF${CSV}\r\n`), 'borclar.csv'), '5 hazır · 0 eksik · 0 okunamadı · 0 tekrar', 'counts');
    expectEqual(await addAndClose(first.win, 5), '5 kayıt eklendi.', 'added');
  });

  await check('"Dışa aktar" writes the workbook and a CSV per sheet into Documents, a second time under new names', async () => {
    const exportOnce = () =>
      page(
        first.win,
        `if (!dialog()) {
           (await until(() => button('Ayarlar'))).click();
           await until(() => dialog());
         }
         const before = [...dialog().querySelectorAll('.ayar-sonuc')].map((e) => e.textContent).join('|');
         (await until(() => [...dialog().querySelectorAll('button')].find((b) => b.textContent.trim() === 'Dışa aktar'))).click();
         return await until(() => {
           const line = [...dialog().querySelectorAll('.ayar-sonuc')].map((e) => e.textContent).find((t) => t.startsWith('Dışa aktar'));
           return line && line !== before ? line : null;
         }, 30000);`,
      );
    const firstLine = await exportOnce();
    const m = /^Dışa aktarıldı: (.*Pelundo kayıtları (\d{4}-\d{2}-\d{2})\.xlsx)$/.exec(firstLine);
    if (!m) throw new Error(`result line: ${firstLine}`);
    expectEqual(m[1], join(documents, `Pelundo kayıtları ${m[2]}.xlsx`), 'path');
    workbook = readFileSync(m[1]);
    expectEqual(workbook.subarray(0, 2).toString('latin1'), 'PK', 'zip signature');
    const csvs = readdirSync(documents).filter((f) => f.startsWith(`Pelundo kayıtları ${m[2]} - `)).sort();
    if (!csvs.includes(`Pelundo kayıtları ${m[2]} - Kayıtlar.csv`) || csvs.length < 10) throw new Error(`csv files: ${csvs}`);
    const kayitlar = readFileSync(join(documents, `Pelundo kayıtları ${m[2]} - Kayıtlar.csv`), 'utf8');
    if (!kayitlar.includes('Bonus Şölen')) throw new Error('the CSV lacks the card');

    const secondLine = await exportOnce();
    expectEqual(secondLine, `Dışa aktarıldı: ${join(documents, `Pelundo kayıtları ${m[2]} (2).xlsx`)}`, 'second');
    expectEqual(readFileSync(m[1]).equals(workbook), true, 'the first workbook is unchanged');
    if (!existsSync(join(documents, `Pelundo kayıtları ${m[2]} (2) - Kayıtlar.csv`))) throw new Error('second CSV missing');
  });
  await first.win.close();
  before = summary(await listRecords(binary, first.vaultDir));

  const second = await freshWindow('yeni');
  windows.push(second.win);
  await check('the workbook chosen in a fresh vault brings the five records back', async () => {
    if (!workbook) throw new Error('no workbook');
    expectEqual(await importFile(second.win, workbook, 'Pelundo kayıtları.xlsx'), '5 hazır · 0 eksik · 0 okunamadı · 0 tekrar', 'counts');
    expectEqual(await addAndClose(second.win, 5), '5 kayıt eklendi.', 'added');
  });
  await check('chosen again, every row is recognised as already present and skipped', async () => {
    expectEqual(await importFile(second.win, workbook, 'Pelundo kayıtları.xlsx'), '5 hazır · 0 eksik · 0 okunamadı · 0 tekrar', 'counts');
    const shown = await page(
      second.win,
      `const skip = await until(() => [...dialog().querySelectorAll('label')].find((l) => l.textContent.startsWith('Portföyde zaten olan')));
       const marked = [...dialog().querySelectorAll('.aktar-durum')].filter((e) => e.textContent === 'portföyde var').length;
       return [skip.textContent, skip.querySelector('input').checked, button('0 kaydı ekle', dialog())?.disabled, marked].join(' | ');`,
    );
    expectEqual(shown, 'Portföyde zaten olan 5 satırı atla | true | true | 5', 'skipped');
  });
  await second.win.close();

  await check('the fresh vault holds the same records as the first', async () => {
    const after = summary(await listRecords(binary, second.vaultDir));
    expectEqual(after.names, [...NAMES].sort(), 'names');
    expectEqual(after, before, 'records');
  });
} catch (e) {
  fail(e);
} finally {
  for (const w of windows) await w.close();
}
finish();
