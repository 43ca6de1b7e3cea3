// pelundo-cmd scenarios across processes, the way the interface and a second copy of the
// program use the vault. Phase "main" runs in one desktop session; phase "restore" runs in a
// fresh session with a fresh keyring and data directory, restoring the backup of phase "main"
// with its recovery key. Prints one line per check and "N passed, N failed" at the end.
import { execFileSync, spawn } from 'node:child_process';
import { createInterface } from 'node:readline';
import fs from 'node:fs';
import path from 'node:path';

const [, , phase, bin, work] = process.argv;
let passed = 0;
let failed = 0;

function check(name, ok, detail = '') {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'PASS' : 'FAIL'} ${name}${ok || !detail ? '' : `: ${detail}`}`);
}

// One running pelundo-cmd process; call() sends a line and resolves with the parsed answer.
class Cmd {
  constructor(dir, { captureStderr = false } = {}) {
    this.proc = spawn(bin, ['--dir', dir], { stdio: ['pipe', 'pipe', captureStderr ? 'pipe' : 'inherit'] });
    this.stderr = '';
    if (captureStderr) this.proc.stderr.on('data', (chunk) => (this.stderr += chunk));
    this.waiting = [];
    createInterface({ input: this.proc.stdout }).on('line', (line) => this.waiting.shift()(JSON.parse(line)));
  }
  call(cmd, args = {}) {
    return new Promise((resolve) => {
      this.waiting.push(resolve);
      this.proc.stdin.write(JSON.stringify({ cmd, args }) + '\n');
    });
  }
  close() {
    this.proc.stdin.end();
    return new Promise((resolve) => this.proc.on('exit', resolve));
  }
}

const code = (answer) => answer?.error?.code ?? (answer && 'ok' in answer ? 'ok' : JSON.stringify(answer));
const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);

const records = [
  { entity: 'payments', id: 'p1', data: { amount: 100, item: 'kart-1|2025-03' } },
  { entity: 'sources', id: 'kart-1', data: { ad: 'Bonus Kart ş', limit: 5000.5 } },
  { entity: 'yerel', id: 'sync', data: { on: false } },
];

async function mainPhase() {
  const dir = path.join(work, 'vault');
  const docs = path.join(work, 'docs');
  fs.mkdirSync(docs, { recursive: true });
  const a = new Cmd(dir);
  const b = new Cmd(dir);

  check('status of an empty directory is new', same(await a.call('vault_status'), { ok: 'new' }));
  check('create', same(await a.call('vault_create'), { ok: null }));
  check('open', same(await a.call('vault_open'), { ok: null }));
  check('write', same(await a.call('records_write', { upserts: records, deletes: [] }), { ok: null }));
  check('list gives the records back', same(await a.call('records_list'), { ok: records }));
  check('an automatic backup of the day exists',
    fs.readdirSync(path.join(dir, 'yedekler')).some((n) => /^otomatik-\d{8}-\d{6}\.tsb$/.test(n)));

  const resent = await a.call('records_write', {
    upserts: [{ entity: 'payments', id: 'p1', data: { item: 'kart-1|2025-03', amount: 100 } }],
    deletes: [],
  });
  check('an unchanged payment resent with other member order is accepted', code(resent) === 'ok');
  // JSON.stringify would write 100.0 as 100: send the text so the fraction reaches the host.
  const refused = await new Promise((resolve) => {
    a.waiting.push(resolve);
    a.proc.stdin.write('{"cmd":"records_write","args":{"upserts":[{"entity":"sources","id":"kart-2","data":{}},' +
      '{"entity":"payments","id":"p1","data":{"amount":100.0,"item":"kart-1|2025-03"}}],' +
      '"deletes":[{"entity":"yerel","id":"sync"}]}}\n');
  });
  check('a modified payment is refused', code(refused) === 'payments_modify_forbidden', JSON.stringify(refused));
  check('nothing of the refused batch is written', same(await a.call('records_list'), { ok: records }));
  check('a missing argument is the framework error',
    typeof (await a.call('records_write', { upserts: [] })).error === 'string');
  check('a delete of a payment is refused',
    code(await a.call('records_write', { upserts: [], deletes: [{ entity: 'payments', id: 'p1' }] })) ===
      'payments_delete_forbidden');

  check('second process: status still answers', same(await b.call('vault_status'), { ok: 'ready' }));
  check('second process: open is in_use', code(await b.call('vault_open')) === 'in_use');
  check('second process: records are locked', code(await b.call('records_list')) === 'locked');

  const reveal = await a.call('recovery_reveal');
  check('reveal gives 29 characters', typeof reveal.ok === 'string' && reveal.ok.length === 29, JSON.stringify(reveal));
  check('confirm', same(await a.call('recovery_confirm_saved'), { ok: null }));
  check('then the key is hidden', code(await a.call('recovery_reveal')) === 'recovery_key_hidden');

  const renewed = await a.call('recovery_renew');
  check('renew gives a new key and a backup', renewed.ok?.recoveryKey?.length === 29 && renewed.ok.backupSaved === true,
    JSON.stringify(renewed));
  check('the renewed key is revealable', same(await a.call('recovery_reveal'), { ok: renewed.ok.recoveryKey }));
  check('the previous key no longer opens',
    code(await a.call('recovery_open', { recoveryKey: reveal.ok })) === 'recovery_key_wrong');
  check('a normal opening works after that', same(await a.call('vault_open'), { ok: null }));
  check('the typed new key opens (lower case, spaces)',
    same(await a.call('recovery_open', { recoveryKey: renewed.ok.recoveryKey.toLowerCase().replaceAll('-', ' ') }),
      { ok: null }));

  const backup = path.join(docs, 'yedek.tsb');
  check('export a backup', same(await a.call('backup_export', { path: backup }), { ok: null }));
  check('restore it into the open vault', same(await a.call('backup_restore', { path: backup }), { ok: null }));
  check('a safety backup was taken first',
    fs.readdirSync(path.join(dir, 'yedekler')).some((n) => n.startsWith('geri-yukleme-oncesi-')));
  check('the records are the backup\'s', same(await a.call('records_list'), { ok: records }));

  const template = path.join(docs, 'Pelundo aktarma şablonu.csv');
  check('template save', same(await b.call('sablon_kaydet', { path: template, metin: 'a;b\n' }), { ok: null }));
  check('template save refuses an existing file',
    code(await b.call('sablon_kaydet', { path: template, metin: 'x' })) === 'already_exists');

  // The export: a workbook and a CSV, all or none, never over an existing file.
  const book = path.join(docs, 'Pelundo kayıtları 2026-11-14.xlsx');
  const csv = path.join(docs, 'Pelundo kayıtları 2026-11-14 - Kartlar.csv');
  const b64 = (t) => Buffer.from(t).toString('base64');
  check('documents save writes both files',
    same(await b.call('documents_save', { files: [{ path: book, data: b64('PK\u0003\u0004') }, { path: csv, data: b64('Ad\r\n') }] }),
      { ok: null }) && fs.readFileSync(book, 'latin1') === 'PK\u0003\u0004' && fs.readFileSync(csv, 'utf8') === 'Ad\r\n');
  const other = path.join(docs, 'Pelundo kayıtları 2026-11-14 (2).xlsx');
  check('documents save refuses when one name is taken, writing none',
    code(await b.call('documents_save', { files: [{ path: other, data: b64('x') }, { path: csv, data: b64('y') }] })) === 'already_exists'
      && !fs.existsSync(other) && fs.readFileSync(csv, 'utf8') === 'Ad\r\n');
  check('documents save refuses other extensions',
    code(await b.call('documents_save', { files: [{ path: path.join(docs, 'a.txt'), data: b64('x') }] })) === 'path_not_allowed');

  check('lock', same(await a.call('vault_lock'), { ok: null }));
  check('after the first lets go the second opens', same(await b.call('vault_open'), { ok: null }));
  check('and lists the same records', same(await b.call('records_list'), { ok: records }));
  await a.close();
  await b.close();

  fs.writeFileSync(path.join(work, 'handover.json'),
    JSON.stringify({ backup, recoveryKey: renewed.ok.recoveryKey, records }));
}

async function restorePhase() {
  const handover = JSON.parse(fs.readFileSync(path.join(work, 'handover.json'), 'utf8'));
  const dir = path.join(work, 'new-machine', 'vault');
  const c = new Cmd(dir);
  check('new machine: status is new', same(await c.call('vault_status'), { ok: 'new' }));
  check('new machine: restore without a key needs one',
    code(await c.call('backup_restore', { path: handover.backup, recoveryKey: null })) === 'backup_needs_recovery_key');
  check('new machine: restore with the recovery key',
    same(await c.call('backup_restore', { path: handover.backup, recoveryKey: handover.recoveryKey }), { ok: null }));
  check('new machine: same records', same(await c.call('records_list'), { ok: handover.records }));
  check('new machine: the key is revealable again',
    same(await c.call('recovery_reveal'), { ok: handover.recoveryKey }));
  await c.call('vault_lock');
  check('new machine: a normal opening needs no key', same(await c.call('vault_open'), { ok: null }));
  await c.close();
}

// Whether `needle` occurs anywhere in the writable memory of a running process.
function inMemory(pid, needle) {
  const maps = fs.readFileSync(`/proc/${pid}/maps`, 'utf8').split('\n');
  const mem = fs.openSync(`/proc/${pid}/mem`, 'r');
  const chunk = Buffer.alloc(1 << 20);
  try {
    for (const line of maps) {
      const m = /^([0-9a-f]+)-([0-9a-f]+) rw/.exec(line);
      if (!m) continue;
      const start = BigInt(`0x${m[1]}`);
      const end = BigInt(`0x${m[2]}`);
      for (let at = start; at < end; at += BigInt(chunk.length - needle.length)) {
        const want = Number(end - at < BigInt(chunk.length) ? end - at : BigInt(chunk.length));
        let got = 0;
        try {
          got = fs.readSync(mem, chunk, 0, want, at);
        } catch {
          break;  // a region that cannot be read (guard pages)
        }
        if (chunk.subarray(0, got).indexOf(needle) >= 0) return true;
        if (got < want) break;
      }
    }
  } finally {
    fs.closeSync(mem);
  }
  return false;
}

// Decrypted records and the recovery key as typed must not stay in the host's memory once
// they have served: probed by reading the process's memory the way another program could.
async function memoryProbe() {
  const m = new Cmd(path.join(work, 'hard', 'memory'));
  const secret = `GIZLI-KAYIT-${Date.now().toString(36)}-${'qwertyuiopasdfghjklzxcvbnm'.repeat(2)}`;
  const probe = secret.slice(12, 52);
  await m.call('vault_create');
  await m.call('vault_open');
  const rk = (await m.call('recovery_reveal')).ok;
  await m.call('records_write', { upserts: [{ entity: 'notes', id: 'n1', data: { metin: secret } }], deletes: [] });
  const listed = await m.call('records_list');
  check('the probe record is listed', JSON.stringify(listed).includes(secret));
  check('while open the record text may be in memory; after the lock it is gone',
    same(await m.call('vault_lock'), { ok: null }) && !inMemory(m.proc.pid, probe));
  const typed = rk.toLowerCase().replaceAll('-', '  ');
  check('recovery_open with the key as typed', same(await m.call('recovery_open', { recoveryKey: typed }), { ok: null }));
  check('the typed key is not left in memory', !inMemory(m.proc.pid, typed.slice(4, 44)));
  await m.call('vault_lock');
  check('nor the record text after a second session', !inMemory(m.proc.pid, probe));
  await m.close();
}

// Damage and probes an attacker or an accident could bring about, in a session of its own.
async function hardeningPhase() {
  const dir = path.join(work, 'hard', 'vault');
  const docs = path.join(work, 'hard', 'docs');
  fs.mkdirSync(docs, { recursive: true });
  const a = new Cmd(dir, { captureStderr: true });
  const mode = (p) => (fs.statSync(p).mode & 0o777).toString(8);

  check('create and open', same(await a.call('vault_create'), { ok: null }) && same(await a.call('vault_open'), { ok: null }));
  check('write', same(await a.call('records_write', { upserts: records, deletes: [] }), { ok: null }));
  check('folders are the user\'s alone',
    ['', 'yedekler', 'tmp'].every((f) => mode(path.join(dir, f)) === '700'),
    ['', 'yedekler', 'tmp'].map((f) => mode(path.join(dir, f))).join(' '));
  check('files are the user\'s alone',
    ['tessarin.db', 'keys.json', 'tessarin.lock'].every((f) => mode(path.join(dir, f)) === '600'),
    ['tessarin.db', 'keys.json', 'tessarin.lock'].map((f) => mode(path.join(dir, f))).join(' '));

  // A leftover of an export killed half-way, and a stranger's hidden file that must stay.
  const stale = path.join(docs, '.eski.tsb.0123456789ab.tmp');
  const foreign = path.join(docs, '.notlar.txt.0123456789ab.tmp');
  fs.writeFileSync(stale, 'half a backup');
  fs.writeFileSync(foreign, 'not ours');
  check('export', same(await a.call('backup_export', { path: path.join(docs, 'yedek.tsb') }), { ok: null }));
  check('the export sweeps an interrupted export\'s leftover and nothing else',
    !fs.existsSync(stale) && fs.existsSync(foreign), fs.readdirSync(docs).join(' '));

  check('lock', same(await a.call('vault_lock'), { ok: null }));
  const good = { db: fs.readFileSync(path.join(dir, 'tessarin.db')), keys: fs.readFileSync(path.join(dir, 'keys.json')) };
  const putBack = () => {
    for (const f of ['tessarin.db', 'keys.json']) fs.rmSync(path.join(dir, f), { force: true });
    fs.writeFileSync(path.join(dir, 'tessarin.db'), good.db);
    fs.writeFileSync(path.join(dir, 'keys.json'), good.keys);
  };
  const backupsBefore = fs.readdirSync(path.join(dir, 'yedekler')).sort().join(' ');

  fs.writeFileSync(path.join(dir, 'tessarin.db'), '');
  check('an empty database file is db_missing, never a new vault', code(await a.call('vault_open')) === 'db_missing');
  check('and stays empty', fs.statSync(path.join(dir, 'tessarin.db')).size === 0);
  check('and no backup of an empty state is taken',
    fs.readdirSync(path.join(dir, 'yedekler')).sort().join(' ') === backupsBefore);

  // Another vault's database: a wrong key, answered without a word on stderr.
  const other = new Cmd(path.join(work, 'hard', 'other'), { captureStderr: true });
  await other.call('vault_create');
  await other.close();
  fs.copyFileSync(path.join(work, 'hard', 'other', 'tessarin.db'), path.join(dir, 'tessarin.db'));
  check('another vault\'s database is db_key_wrong', code(await a.call('vault_open')) === 'db_key_wrong');
  putBack();

  fs.writeFileSync(path.join(dir, 'keys.json'), Buffer.concat([good.keys, Buffer.from('\0garbage')]));
  check('a key file with bytes after a NUL is keys_corrupt', code(await a.call('vault_open')) === 'keys_corrupt');

  fs.rmSync(path.join(dir, 'keys.json'));
  execFileSync('mkfifo', [path.join(dir, 'keys.json')]);
  const started = Date.now();
  const fifo = await Promise.race([a.call('vault_open'), new Promise((r) => setTimeout(() => r('hang'), 5000))]);
  check('a FIFO as key file is io at once', code(fifo) === 'io' && Date.now() - started < 5000, JSON.stringify(fifo));
  if (fifo === 'hang') {
    a.proc.kill('SIGKILL');
    check('hardening phase went on after the hang', false);
    return;
  }
  fs.rmSync(path.join(dir, 'keys.json'));
  fs.symlinkSync('/dev/zero', path.join(dir, 'keys.json'));
  check('a link to a device as key file is io', code(await a.call('vault_open')) === 'io');
  putBack();
  check('the vault opens again as it was', same(await a.call('vault_open'), { ok: null }) &&
    same(await a.call('records_list'), { ok: records }));
  await a.close();
  check('nothing was printed on stderr', a.stderr === '', a.stderr);
  await memoryProbe();
}

try {
  await (phase === 'restore' ? restorePhase() : phase === 'hardening' ? hardeningPhase() : mainPhase());
} catch (e) {
  check(`phase ${phase} ran to the end`, false, String(e?.stack ?? e));
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
