// pelundo-cmd scenarios across processes, the way the interface and a second copy of the
// program use the vault. Phase "main" runs in one desktop session; phase "restore" runs in a
// fresh session with a fresh keyring and data directory, restoring the backup of phase "main"
// with its recovery key. Prints one line per check and "N passed, N failed" at the end.
import { spawn } from 'node:child_process';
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
  constructor(dir) {
    this.proc = spawn(bin, ['--dir', dir], { stdio: ['pipe', 'pipe', 'inherit'] });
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

try {
  await (phase === 'restore' ? restorePhase() : mainPhase());
} catch (e) {
  check(`phase ${phase} ran to the end`, false, String(e?.stack ?? e));
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
