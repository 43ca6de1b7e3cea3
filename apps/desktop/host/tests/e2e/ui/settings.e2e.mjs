// The settings sheet's write paths in the real window, through WebKitWebDriver: a profile is
// added and stored; "Yedek al" writes the encrypted backup into the Documents folder; "Göster"
// reveals the recovery key, "Kaydettim" confirms it and "Göster" then explains the refusal;
// the backup restores with that key on a fresh data folder to the same records.
//   node settings.e2e.mjs APP_BINARY WORK_DIR
// Expects DISPLAY and a reachable, unlocked Secret Service. Prints "N passed, N failed" last.
import { existsSync, mkdirSync, readFileSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { check, expectEqual, fail, finish, sleep } from '../harness.mjs';
import { canonical, pelundoCmd, press, records, settledText, startWindow, type, waitText } from './window.mjs';

const [binary, work] = process.argv.slice(2);
rmSync(work, { recursive: true, force: true });
const vaultDir = join(work, 'data', 'app.tessarin.desktop');
const webviewDir = join(work, 'state');
mkdirSync(work, { recursive: true });
// The host names ~/Documents when no user-dirs file says otherwise.
const documents = join(process.env.HOME, 'Documents');
mkdirSync(documents, { recursive: true });

// The interface names the backup after today in Istanbul, whatever the machine's zone.
const istanbulToday = () => new Intl.DateTimeFormat('en-CA', { timeZone: 'Europe/Istanbul' }).format(new Date());

const cmd = (dir, requests) => pelundoCmd(binary, dir, requests);

// Records as canonical text, sorted.
const sorted = (list) => list.map((r) => JSON.stringify(canonical(r))).sort();

let win;
let key = null;
let backupPath = null;
try {
  await check('a first start opens the setup wizard; "Sonra devam et" closes it', async () => {
    win = await startWindow(binary, vaultDir, webviewDir);
    await settledText(win);
    await waitText(win, '.modal.sihirbaz h2', (t) => t === "Pelundo'ya hoş geldin", 'wizard heading');
    await press(win, 'Sonra devam et');
    await waitText(win, 'body', () => true, 'page');
    expectEqual(await win.run(`return document.querySelector('.modal.sihirbaz') === null;`), true, 'wizard closed');
  });

  await check('a profile added in the settings is stored', async () => {
    await press(win, 'Ayarlar');
    await waitText(win, '.modal.ayarlar h2', (t) => t === 'Ayarlar', 'settings heading');
    await press(win, 'Profil ekle');
    await waitText(win, '.profil-duzen', () => true, 'add row');
    await type(win, 'Profil adı', 'Atlas Lojistik');
    await press(win, 'Ekle');
    await waitText(win, '#ayar-profiller + .ayar-kutu', (t) => t.includes('Atlas Lojistik'), 'profile row');
    let stored = '';
    for (let i = 0; i < 50 && !stored.includes('Atlas Lojistik'); i += 1) {
      stored = JSON.stringify(await records(win));
      await sleep(100);
    }
    if (!stored.includes('Atlas Lojistik')) throw new Error(`not stored: ${stored.slice(0, 300)}`);
  });

  await check('"Yedek al" writes the backup into the Documents folder and names its full path', async () => {
    await press(win, 'Şifreli yedek: Göster');
    await press(win, 'Yedek al');
    const line = await waitText(win, '.ayar-sonuc', (t) => t.startsWith('Yedek'), 'result line');
    backupPath = join(documents, `Pelundo yedek ${istanbulToday()}.tsb`);
    expectEqual(line, `Yedek alındı: ${backupPath}`, 'result line');
    expectEqual(existsSync(backupPath), true, 'backup file exists');
  });

  await check('a second "Yedek al" that day keeps the first file and writes " (2)"', async () => {
    const first = readFileSync(backupPath);
    const second = join(documents, `Pelundo yedek ${istanbulToday()} (2).tsb`);
    await press(win, 'Yedek al');
    const line = await waitText(win, '.ayar-sonuc', (t) => t.endsWith('(2).tsb'), 'result line');
    expectEqual(line, `Yedek alındı: ${second}`, 'result line');
    expectEqual(readFileSync(backupPath).equals(first), true, 'first backup unchanged');
    expectEqual(existsSync(second), true, 'second backup exists');
  });

  await check('"Göster" reveals the key, "Kaydettim" confirms it, "Göster" again explains', async () => {
    await press(win, 'Kurtarma anahtarı: Göster');
    key = await waitText(win, '.anahtar-metni', (t) => t.length >= 24, 'recovery key');
    if (!/^[A-Z0-9-]+$/.test(key)) throw new Error(`key text ${key}`);
    await press(win, 'Kaydettim');
    expectEqual(
      await waitText(win, '.ayar-sonuc', (t) => t.startsWith('Kurtarma'), 'result line'),
      'Kurtarma anahtarı saklandı olarak işaretlendi.',
      'after Kaydettim',
    );
    expectEqual(await win.run(`return document.querySelector('.anahtar-metni') === null;`), true, 'key forgotten');
    await press(win, 'Kurtarma anahtarı: Gizle');
    await press(win, 'Kurtarma anahtarı: Göster');
    expectEqual(
      await waitText(win, '.ayar-sonuc', (t) => t.includes('daha önce'), 'refusal'),
      'Kurtarma anahtarı daha önce saklandığı için artık gösterilmiyor. Kaybettiysen yukarıdaki «Yeni anahtar üret» ile yenisini üretebilirsin.',
      'second Göster',
    );
  });

  await check('the backup restores with the revealed key on a fresh data folder to the same records', async () => {
    if (!key || !backupPath) throw new Error('no key or backup from the steps before');
    const fresh = join(work, 'fresh');
    mkdirSync(fresh, { recursive: true });
    const [status, restored, listed] = await cmd(fresh, [
      { cmd: 'vault_status', args: {} },
      { cmd: 'backup_restore', args: { path: backupPath, recoveryKey: key } },
      { cmd: 'records_list', args: {} },
    ]);
    expectEqual(status, { ok: 'new' }, 'fresh folder');
    expectEqual(restored, { ok: null }, 'restore');
    const original = await records(win);
    if (!Array.isArray(original) || !Array.isArray(listed.ok)) throw new Error(`lists ${JSON.stringify([original, listed])}`);
    expectEqual(sorted(listed.ok), sorted(original), 'records');
  });
} catch (error) {
  fail(error);
} finally {
  await win?.close();
}
finish();
