// Due-date reminders in the real window, on a private session bus whose notification server is
// a stand-in that records what it receives: a vault with a note overdue since last month, a
// bill due tomorrow and a paid overdue note gives exactly two notifications, once a day; a
// click on one opens the item's detail; with reminders off a new overdue item gives none, and
// turning them back on gives just that one.
//   node reminders.e2e.mjs APP_BINARY WORK_DIR
// Expects DISPLAY and a private, unlocked session (scripts/keyring-session.sh). Prints
// "N passed, N failed" last.
import { spawn } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdirSync, rmSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { check, expectEqual, fail, finish, sleep } from '../harness.mjs';
import { pelundoCmd, settledText, startWindow } from './window.mjs';

const [binary, work] = process.argv.slice(2);
rmSync(work, { recursive: true, force: true });
const vaultDir = join(work, 'data', 'app.tessarin.desktop');
const webviewDir = join(work, 'state');
mkdirSync(work, { recursive: true });

// The notification server stand-in: one JSON line per notification it was sent.
const recorder = spawn(join(dirname(binary), 'pelundo-notification-recorder'), [], {
  stdio: ['pipe', 'pipe', 'inherit'],
});
const received = [];
let ready = false;
let buffered = '';
recorder.stdout.on('data', (chunk) => {
  buffered += chunk;
  let at;
  while ((at = buffered.indexOf('\n')) >= 0) {
    const line = JSON.parse(buffered.slice(0, at));
    buffered = buffered.slice(at + 1);
    if (line === 'ready') ready = true;
    else if (line.summary !== undefined) received.push(line);
  }
});

async function until(test, what, ms = 20_000) {
  const start = Date.now();
  while (Date.now() - start < ms) {
    if (await test()) return;
    await sleep(100);
  }
  throw new Error(`timed out: ${what}`);
}

// Dates as the window sees them: Istanbul's calendar. The overdue notes fall within the agenda's
// window (this month and the one before) whatever the day the test runs.
const istanbul = (offsetDays) =>
  new Intl.DateTimeFormat('en-CA', { timeZone: 'Europe/Istanbul' }).format(new Date(Date.now() + offsetDays * 86_400_000));
const TOMORROW = istanbul(1);
const PAST = (days) => istanbul(-days);
// A payment day on a weekend or a fixed public holiday moves on, so it is not due tomorrow.
const FIXED_HOLIDAYS = ['01-01', '04-23', '05-01', '05-19', '07-15', '08-30', '10-29'];
const weekday = new Date(`${TOMORROW}T12:00:00Z`).getUTCDay();
const tomorrowIsBusinessDay = weekday !== 0 && weekday !== 6 && !FIXED_HOLIDAYS.includes(TOMORROW.slice(5));

// The item id of a payable occurrence: UUID version 5 of its reference in the items' namespace.
function itemId(ref) {
  const ns = Buffer.from('6b2f8c1e4d3a5e9f8a172c5d9e0b4f63', 'hex');
  const b = createHash('sha1').update(Buffer.concat([ns, Buffer.from(ref, 'utf8')])).digest().subarray(0, 16);
  b[6] = (b[6] & 0x0f) | 0x50;
  b[8] = (b[8] & 0x3f) | 0x80;
  const h = b.toString('hex');
  return `${h.slice(0, 8)}-${h.slice(8, 12)}-${h.slice(12, 16)}-${h.slice(16, 20)}-${h.slice(20)}`;
}

const obligation = (id, name, kind, amount, first) => ({
  entity: 'obligations',
  id,
  data: {
    kind,
    name,
    source_id: null,
    unit: 'TRY',
    installment_amount: amount,
    first_date: first,
    frequency: kind === 'recurring' ? 'yearly' : 'monthly',
    count: kind === 'recurring' ? null : 1,
    end_date: null,
    billed_count: null,
  },
});

const RECORDS = [
  obligation('senet', 'Senet', 'note', 120_000, PAST(20)),
  obligation('elektrik', 'Elektrik', 'recurring', 84_050, TOMORROW),
  obligation('kira', 'Kira', 'note', 2_000_000, PAST(24)),
  {
    entity: 'payments',
    id: 'p1',
    data: {
      id: 'p1',
      target_type: 'obligation_item',
      target_id: itemId('installment|kira|1'),
      paid_on: PAST(24),
      kind: 'full',
      amount: 2_000_000,
    },
  },
];

const EXPECTED = [
  { summary: 'Gecikmiş ödeme: Senet', body: 'Senet · ₺1.200 · son gün …' },
  ...(tomorrowIsBusinessDay ? [{ summary: 'Yarın son ödeme: Elektrik', body: 'Düzenli ödeme · ₺840,50' }] : []),
];
// A due date on a weekend or holiday moves on, so the day itself is checked only for its form.
const dayless = (body) => body.replace(/son gün \d{1,2} \p{L}{3}$/u, 'son gün …');
const seen = (list) => list.map((n) => ({ summary: n.summary, body: dayless(n.body) }));

const windows = [];
async function open() {
  let win;
  let text = 'başka bir pencerede açık';
  // The closed window's process may still hold the vault for a moment.
  for (let attempt = 0; attempt < 10 && text.includes('başka bir pencerede açık'); attempt += 1) {
    if (attempt > 0) await sleep(500);
    win = await startWindow(binary, vaultDir, webviewDir);
    windows.push(win);
    text = await settledText(win);
    if (text.includes('başka bir pencerede açık')) await win.close();
  }
  return win;
}

// Presses the settings switch of the reminders; gives its state afterwards.
const toggleReminders = (win) =>
  win.call(`
    const q = (s) => document.querySelector(s);
    const until = (test) => new Promise((resolve) => { const t = () => test() ? resolve(test()) : setTimeout(t, 50); t(); });
    if (!q('[role="switch"]')) [...document.querySelectorAll('.kenar-alt button')].find((b) => b.textContent.trim() === 'Ayarlar').click();
    until(() => q('[role="switch"]')).then((s) => { s.click(); done(s.checked); });`);

const dialogTitle = (win) => win.run(`return document.querySelector('[role="dialog"][aria-modal="true"] h2')?.textContent ?? null;`);

try {
  await until(() => ready, 'the notification server stand-in owns its name');
  if (!tomorrowIsBusinessDay) console.log(`# ${TOMORROW} is not a business day: the bill due then is not due tomorrow`);

  await check('a vault with an overdue note, a bill due tomorrow and a paid note', async () => {
    const answers = await pelundoCmd(binary, vaultDir, [
      { cmd: 'vault_create', args: {} },
      { cmd: 'vault_open', args: {} },
      { cmd: 'records_write', args: { upserts: RECORDS, deletes: [] } },
    ]);
    expectEqual(answers.map((a) => Object.keys(a)[0]), ['ok', 'ok', 'ok'], 'pelundo-cmd answers');
  });

  let win;
  await check('the window shows exactly the overdue and the tomorrow reminders', async () => {
    win = await open();
    await until(() => received.length >= EXPECTED.length, "the reminders arrive").catch((e) => { console.log("# got", JSON.stringify(received)); throw e; });
    await sleep(2000);
    expectEqual(seen(received), EXPECTED, 'notifications');
    for (const n of received) {
      expectEqual(n.desktop_entry, 'app.tessarin.desktop', 'desktop entry hint');
      expectEqual(n.app, 'Pelundo', 'application name');
      if (!n.actions.includes('default')) throw new Error(`no default action: ${JSON.stringify(n.actions)}`);
    }
  });

  await check('a click on a notification opens the item in the detail drawer', async () => {
    const last = received.at(-1);
    recorder.stdin.write(`click ${last.id}\n`);
    const name = last.summary.split(': ')[1];
    await until(async () => (await dialogTitle(win))?.includes(name), `the detail of ${name} opens`, 10_000);
  });

  await check('a restart the same day shows nothing again', async () => {
    await win.close();
    win = await open();
    await sleep(3000);
    expectEqual(received.length, EXPECTED.length, 'notifications after the restart');
  });

  await check('turned off, a new overdue note gives nothing; turned on, just that one', async () => {
    expectEqual(await toggleReminders(win), false, 'switch after the press');
    const written = await win.call(
      `window.__TESSARIN__.invoke('records_write', { upserts: ${JSON.stringify([
        obligation('aidat', 'Aidat', 'note', 75_000, PAST(18)),
      ])}, deletes: [] }).then(() => done('ok'), (e) => done(e.message));`,
    );
    expectEqual(written, 'ok', 'records_write');
    await win.run('location.reload();');
    await settledText(win);
    await sleep(3000);
    expectEqual(received.length, EXPECTED.length, 'notifications while off');
    expectEqual(await toggleReminders(win), true, 'switch after the second press');
    await until(() => received.length > EXPECTED.length, 'the new reminder arrives');
    await sleep(1500);
    expectEqual(seen(received.slice(EXPECTED.length)), [
      { summary: 'Gecikmiş ödeme: Aidat', body: 'Senet · ₺750 · son gün …' },
    ], 'notifications after turning back on');
  });

  // Settles a notification_show call from the page: the answer, or the error code.
  const notify = (body) =>
    win.call(
      `window.__TESSARIN__.invoke('notification_show', { id: 'deneme', title: 'Deneme', body: ${JSON.stringify(body)}, target: 'x' })
         .then((v) => done(v), (e) => done(e.code));`,
    );

  await check('a 10 MB body is refused, and the next notification still reaches the server', async () => {
    const before = received.length;
    expectEqual(await notify('x'.repeat(10 * 1024 * 1024)), 'invalid_input', 'oversized answer');
    expectEqual(await notify('sonraki'), true, 'next answer');
    await until(() => received.length > before, 'the next notification arrives');
    expectEqual(seen(received.slice(before)), [{ summary: 'Deneme', body: 'sonraki' }], 'received');
  });

  await check('with no notification server the call answers an error, not true', async () => {
    recorder.kill('SIGTERM');
    await new Promise((resolve) => recorder.once('exit', resolve));
    expectEqual(await notify('kimse yok'), 'unsupported_platform', 'answer');
  });
} catch (error) {
  fail(error);
} finally {
  for (const w of windows) await w.close().catch(() => {});
  recorder.kill('SIGTERM');
}
finish();
