// The way out of a vault that does not open, in the real window with the real keyring: the
// recovery key after a wiped keyring, a backup restored through the file chooser after the key
// file is lost, a key renewed in the settings, and a wrong key that changes nothing on disk.
//   node recovery.e2e.mjs APP_BINARY WORK_DIR
// Expects DISPLAY and a reachable, unlocked Secret Service. Prints "N passed, N failed" last.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { check, expectEqual, fail, finish, sleep } from '../harness.mjs';
import { canonical, press, records, settledText, startWindow, type, waitText } from './window.mjs';

const [binary, work] = process.argv.slice(2);
rmSync(work, { recursive: true, force: true });
const vaultDir = join(work, 'data', 'app.tessarin.desktop');
const webviewDir = join(work, 'state');
mkdirSync(work, { recursive: true });
const documents = join(process.env.HOME, 'Documents');
mkdirSync(documents, { recursive: true });

const FAILED = 'Veri açılamadı. ';
const DEVICE_KEY_FAILED = `${FAILED}Bu Linux oturumunun anahtarlığı veriyi açamadı. Kurtarma anahtarıyla açabilirsin.`;
const KEYS_MISSING = `${FAILED}Anahtar dosyası bulunamadı. Verine dokunulmadı; bir yedek dosyası ve kurtarma anahtarıyla geri yükleyebilirsin.`;
const WRONG = 'Kurtarma anahtarı bu veriyi açmıyor.';

async function waitFor(win, script, predicate, what) {
  let last = null;
  for (let i = 0; i < 150; i += 1) {
    last = await win.run(script);
    if (predicate(last)) return last;
    await sleep(100);
  }
  throw new Error(`${what}: last seen ${JSON.stringify(last)}`);
}
// The shell is up once its main menu is there.
const waitShell = (win) =>
  waitFor(win, `return document.querySelector('nav[aria-label="Ana menü"]') !== null;`, (v) => v, 'the shell');

// An empty portfolio opens the setup wizard at each start: "Sonra devam et" puts it away.
async function putWizardAway(win) {
  for (let i = 0; i < 50; i += 1) {
    if (await win.run(`return document.querySelector('.modal.sihirbaz') !== null;`)) {
      await press(win, 'Sonra devam et');
      return;
    }
    await sleep(100);
  }
}

// Records without the time the host stamps on a write, which a restore renews.
const sorted = (list) => {
  if (!Array.isArray(list)) throw new Error(`not a list: ${JSON.stringify(list)}`);
  return list.map((r) => JSON.stringify(canonical({ entity: r.entity, id: r.id, data: r.data }))).sort();
};

// Every file under the vault folder with its size and hash, to show that nothing changed.
function snapshot(dir) {
  const out = {};
  const walk = (d) => {
    for (const name of readdirSync(d).sort()) {
      const p = join(d, name);
      const s = statSync(p);
      if (s.isDirectory()) walk(p);
      else out[p.slice(dir.length)] = `${s.size} ${s.mtimeMs} ${createHash('sha256').update(readFileSync(p)).digest('hex')}`;
    }
  };
  walk(dir);
  return out;
}

// The toolkit's own file chooser, driven like a person would: its location field takes the path.
async function chooserWindow() {
  for (let i = 0; i < 100; i += 1) {
    try {
      return execFileSync('xdotool', ['search', '--name', '^Yedek dosyası seç$']).toString().trim().split('\n')[0];
    } catch {
      await sleep(100);
    }
  }
  throw new Error('no file chooser window');
}
async function chooseInDialog(path) {
  const id = await chooserWindow();
  execFileSync('xdotool', ['windowfocus', '--sync', id, 'key', 'ctrl+l']);
  await sleep(300);
  execFileSync('xdotool', ['type', '--delay', '5', path]);
  await sleep(300);
  execFileSync('xdotool', ['key', 'Return']);
}
async function cancelDialog() {
  execFileSync('xdotool', ['windowfocus', '--sync', await chooserWindow(), 'key', 'Escape']);
}

const wipeKeyring = () => execFileSync('secret-tool', ['clear', 'purpose', 'amk-device']);
const recoveryPanel = (win) =>
  waitFor(win, `return document.querySelector('section.kurtarma') !== null;`, (v) => v, 'recovery panel');

let win;
let key = null;
let backupPath = null;
let before = null;
const open = () => startWindow(binary, vaultDir, webviewDir);
const closeWin = async () => {
  await win?.close();
  win = undefined;
};

async function openWithKey(text) {
  await type(win, 'Kurtarma anahtarı', text);
  await press(win, 'Kurtarma anahtarıyla aç');
}

try {
  await check('a new vault with a profile, its backup in Documents and its key revealed', async () => {
    win = await open();
    await settledText(win);
    await waitText(win, '.modal.sihirbaz h2', (t) => t === "Pelundo'ya hoş geldin", 'wizard heading');
    await press(win, 'Sonra devam et');
    await press(win, 'Ayarlar');
    await waitText(win, '.modal.ayarlar h2', (t) => t === 'Ayarlar', 'settings heading');
    await press(win, 'Profil ekle');
    await waitText(win, '.profil-duzen', () => true, 'add row');
    await type(win, 'Profil adı', 'Atlas Lojistik');
    await press(win, 'Ekle');
    let stored = '';
    for (let i = 0; i < 50 && !stored.includes('Atlas Lojistik'); i += 1) {
      stored = JSON.stringify(await records(win));
      await sleep(100);
    }
    if (!stored.includes('Atlas Lojistik')) throw new Error(`not stored: ${stored.slice(0, 300)}`);
    await press(win, 'Şifreli yedek: Göster');
    await press(win, 'Yedek al');
    const line = await waitText(win, '.ayar-sonuc', (t) => t.startsWith('Yedek'), 'backup line');
    backupPath = line.replace(/^Yedek alındı: /, '');
    if (!existsSync(backupPath)) throw new Error(line);
    await press(win, 'Kurtarma anahtarı: Göster');
    key = await waitText(win, '.anahtar-metni', (t) => t.length === 29, 'recovery key');
    before = sorted(await records(win));
    await closeWin();
  });

  await check('a wiped keyring: the panel under the failure text; the key opens every record, the next start needs none', async () => {
    wipeKeyring();
    win = await open();
    expectEqual((await settledText(win)).split('\n')[0], DEVICE_KEY_FAILED, 'failure text');
    await recoveryPanel(win);
    // Lower case and without hyphens, as a person may type it.
    await openWithKey(key.replaceAll('-', ' ').toLowerCase());
    await waitShell(win);
    expectEqual(sorted(await records(win)), before, 'records');
    await closeWin();
    win = await open();
    await waitShell(win);
    expectEqual(sorted(await records(win)), before, 'records after a restart');
    await closeWin();
  });

  await check('keys.json lost: the backup chosen in the file chooser restores every record with the key; the old files in quarantine', async () => {
    rmSync(join(vaultDir, 'keys.json'));
    win = await open();
    expectEqual((await settledText(win)).split('\n')[0], KEYS_MISSING, 'failure text');
    await recoveryPanel(win);
    // A chooser cancelled gives nothing; a second one while one is open is refused.
    await press(win, 'Yedekten geri yükle');
    await chooserWindow();
    const second = await win.call(
      `window.__TESSARIN__.invoke('backup_choose_file', {}).then(done, (e) => done({ error: e }));`,
    );
    expectEqual(second?.error?.code, 'in_use', 'a second chooser');
    await cancelDialog();
    await waitFor(win, `return [...document.querySelectorAll('button')].find((b) => b.textContent === 'Yedekten geri yükle')?.disabled;`,
      (v) => v === false, 'button back after cancel');
    expectEqual(await win.run(`return document.querySelector('.kurtarma [role="alert"]')?.textContent ?? null;`), null, 'no error after cancel');
    await press(win, 'Yedekten geri yükle');
    await chooseInDialog(backupPath);
    await waitFor(win, `return document.querySelector('form[aria-label="Yedeğin kurtarma anahtarı"]') !== null;`, (v) => v, 'key step');
    expectEqual(await win.run(`return document.querySelector('.secilen-dosya').textContent;`), backupPath, 'chosen file');
    await type(win, 'Yedeğin kurtarma anahtarı', key);
    await press(win, 'Geri yükle');
    await waitShell(win);
    expectEqual(sorted(await records(win)), before, 'records');
    const quarantine = readdirSync(vaultDir).filter((n) => n.startsWith('bozuk-'));
    expectEqual(quarantine.length, 1, 'one quarantine folder');
    expectEqual(readdirSync(join(vaultDir, quarantine[0])).sort(), ['BENIOKU.txt', 'tessarin.db'], 'quarantined files');
    await closeWin();
  });

  let renewed = null;
  await check('a key renewed in the settings opens the vault after a wiped keyring; the old key does not', async () => {
    win = await open();
    await waitShell(win);
    await putWizardAway(win);
    await press(win, 'Ayarlar');
    await waitText(win, '.modal.ayarlar h2', (t) => t === 'Ayarlar', 'settings heading');
    await press(win, 'Kurtarma anahtarı: Göster');
    await press(win, 'Yeni anahtar üret');
    await press(win, 'Evet, üret');
    renewed = await waitText(win, '.anahtar-metni', (t) => t.length === 29 && t !== key, 'new key');
    expectEqual(
      await waitText(win, '.ayar-sonuc', (t) => t.startsWith('Yeni'), 'result line'),
      'Yeni kurtarma anahtarı üretildi. Eski yedekler eski anahtarla açılmaya devam eder.',
      'result line',
    );
    await press(win, 'Kaydettim');
    await waitText(win, '.ayar-sonuc', (t) => t.startsWith('Kurtarma anahtarı saklandı'), 'confirmed');
    await closeWin();
    wipeKeyring();
    win = await open();
    await settledText(win);
    await recoveryPanel(win);
    await openWithKey(key);
    expectEqual(await waitText(win, '.anahtar-alani .hata', () => true, 'error'), WRONG, 'old key');
    await openWithKey(renewed);
    await waitShell(win);
    expectEqual(sorted(await records(win)), before, 'records');
    await closeWin();
  });

  await check('a wrong key: its text under the field, which keeps it, and nothing changes on disk', async () => {
    wipeKeyring();
    win = await open();
    await settledText(win);
    await recoveryPanel(win);
    const disk = snapshot(vaultDir);
    await openWithKey('AAAA-BBBB-CCCC-DDDD-EEEE-FFFF');
    expectEqual(await waitText(win, '.anahtar-alani .hata', () => true, 'error'), WRONG, 'error under the field');
    expectEqual(await win.run(`return document.querySelector('.anahtar-alani input').value;`), 'AAAA-BBBB-CCCC-DDDD-EEEE-FFFF', 'key kept');
    await openWithKey(key);
    await waitText(win, '.anahtar-alani .hata', () => true, 'error');
    expectEqual(snapshot(vaultDir), disk, 'vault files');
    const shot = join(work, 'recovery-panel.png');
    writeFileSync(shot, Buffer.from(await win.screenshot(), 'base64'));
    console.log(`# screenshot ${shot}`);
    await closeWin();
  });
} catch (error) {
  fail(error);
} finally {
  await closeWin();
}
finish();
