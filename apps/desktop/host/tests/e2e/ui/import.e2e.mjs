// The import dialog in the real window, on a fresh vault: "Şablonu indir" saves the template
// into the Documents folder under the first free name (three presses: the plain name, "(2)",
// "(3)"); the saved file, chosen unchanged, previews five ready rows and adds them; after the
// window closes, pelundo-cmd reads the five records from the vault.
//   node import.e2e.mjs APP_BINARY WORK_DIR
// Expects DISPLAY, HOME of its own and a reachable, unlocked Secret Service. Prints
// "N passed, N failed" last.
import { existsSync, mkdirSync, readFileSync, rmSync } from 'node:fs';
import { homedir } from 'node:os';
import { join } from 'node:path';
import { check, expectEqual, fail, finish, sleep } from '../harness.mjs';
import { inPage, listRecords, settledText, startWindow } from './window.mjs';

const [binary, work] = process.argv.slice(2);
rmSync(work, { recursive: true, force: true });
const vaultDir = join(work, 'data', 'app.tessarin.desktop');
const webviewDir = join(work, 'state');
const documents = join(homedir(), 'Documents');
mkdirSync(work, { recursive: true });
rmSync(documents, { recursive: true, force: true });

const TEMPLATE = 'Pelundo aktarma şablonu';
const NAMES = ['ÖRNEK Bonus', 'ÖRNEK İhtiyaç kredisi', 'ÖRNEK Kira', 'Atlas Lojistik', 'Ahmet'];

// Page helpers: the open dialog, a button by its text, the template message.
const HELPERS = `
  const dialog = () => [...document.querySelectorAll('[role="dialog"][aria-modal="true"]')].pop();
  const button = (text, root = document) =>
    [...root.querySelectorAll('button')].find((b) => b.textContent.trim() === text || b.textContent.trim().startsWith(text));
  const status = () => dialog()?.querySelector('.aktar-mesaj')?.textContent ?? '';
`;
const page = (win, body, args) => inPage(win, HELPERS, body, args);

const windows = [];
try {
  let win = await startWindow(binary, vaultDir, webviewDir);
  windows.push(win);
  await settledText(win);
  // A first run opens the setup wizard; this test starts from a finished setup.
  await win.run(`localStorage.setItem('tessarin.kurulum', JSON.stringify({ adim: 0, bitti: true })); location.reload(); return true;`);
  await sleep(300);
  await settledText(win);

  await check('the template lands in Documents under the first free name, three times', async () => {
    const opened = await page(
      win,
      `(await until(() => button('Ekle'))).click();
       (await until(() => button("Excel'den aktar", dialog()))).click();
       await until(() => button('Dosya seç', dialog()));
       return dialog().getAttribute('aria-labelledby') && document.getElementById(dialog().getAttribute('aria-labelledby')).textContent;`,
    );
    expectEqual(opened, "Excel'den aktar", 'dialog');
    const messages = [];
    for (let i = 0; i < 3; i += 1) {
      messages.push(
        await page(
          win,
          `const before = status();
           button('Şablonu indir', dialog()).click();
           return await until(() => status() !== before && status());`,
        ),
      );
      // The same text twice in a row would not change: clear it between presses.
      await page(win, `dialog().querySelector('.aktar-mesaj')?.replaceChildren(); return true;`);
    }
    const files = [`${TEMPLATE}.csv`, `${TEMPLATE} (2).csv`, `${TEMPLATE} (3).csv`];
    expectEqual(messages, files.map((f) => `Şablon kaydedildi: ${join(documents, f)}`), 'messages');
    for (const f of files) if (!existsSync(join(documents, f))) throw new Error(`missing ${f}`);
  });

  await check('the saved template, chosen unchanged, previews five ready rows and adds them', async () => {
    const bytes = readFileSync(join(documents, `${TEMPLATE}.csv`)).toString('base64');
    const counts = await page(
      win,
      `const input = dialog().querySelector('input[type=file]');
       const bytes = Uint8Array.from(atob(args[0]), (c) => c.charCodeAt(0));
       const files = new DataTransfer();
       files.items.add(new File([bytes], args[1], { type: 'text/csv' }));
       input.files = files.files;
       input.dispatchEvent(new Event('change', { bubbles: true }));
       return (await until(() => [...dialog().querySelectorAll('*')].find((e) => /^\\d+ hazır · /.test(e.textContent)))).textContent;`,
      [bytes, `${TEMPLATE}.csv`],
    );
    expectEqual(counts, '5 hazır · 0 eksik · 0 okunamadı · 0 tekrar', 'counts');
    const result = await page(
      win,
      `button('5 kaydı ekle', dialog()).click();
       const status = await until(() => [...dialog().querySelectorAll('[role=status]')].find((e) => e.textContent.includes('eklendi')));
       return status.textContent.match(/^.*eklendi[^.]*\./)[0];`,
    );
    expectEqual(result, '5 kayıt eklendi.', 'result');
  });

  await check('after the window closes, the vault holds the five records', async () => {
    await win.close();
    const records = await listRecords(binary, vaultDir);
    const names = records.filter((r) => r.entity === 'labels').map((r) => r.data.name).sort();
    expectEqual(names, [...NAMES].sort(), 'record names');
  });
} catch (e) {
  fail(e);
} finally {
  for (const w of windows) await w.close();
}
finish();
