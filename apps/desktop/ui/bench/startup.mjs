// Cold starts of the real window to the Today screen with data, on vaults prepared by
// scripts/bench-startup.sh; the sizes alternate run by run so a drifting machine weighs on
// all alike. Prints the median of each phase, read from the page's performance marks.
//   node bench/startup.mjs APP_BINARY WORK_DIR RUNS LABEL=VAULT_DIR...
import { spawn } from 'node:child_process';
import { dirname, join } from 'node:path';
import { rmSync } from 'node:fs';
import { sleep } from '../../host/tests/e2e/harness.mjs';
import { startWindow } from '../../host/tests/e2e/ui/window.mjs';

const [binary, work, runsText, ...vaults] = process.argv.slice(2);
const runs = Number(runsText);
const sizes = vaults.map((v) => v.split('='));
const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const load = async () => (await import('node:os')).loadavg().map((x) => x.toFixed(2)).join(' ');

// From one mark to the next; the page sets them in this order.
const PHASES = [
  ['launch', 'navigation', 'process and web view start'],
  ['navigation', 'acilis', 'bundle loaded and run'],
  ['acilis', 'liste', 'vault_status, vault_open'],
  ['liste', 'liste-geldi', 'records_list: host, transfer, parse'],
  ['liste-geldi', 'kanonik', 'canonical forms'],
  ['kanonik', 'eslendi', 'records → data (fromRecords)'],
  ['eslendi', 'islendi', 'engine and first render'],
  ['islendi', 'ekran', 'to the frame painted'],
  ['launch', 'ekran', 'Today shown after launch'],
];

async function oneStart(label, vault, run) {
  const webview = join(work, `webview-${label}-${run}`);
  rmSync(webview, { recursive: true, force: true });
  const win = await startWindow(binary, vault, webview);
  try {
    for (let i = 0; i < 1200; i += 1) {
      const marks = await win
        .run(`if (!performance.getEntriesByName('pelundo:ekran').length) return null;
          const at = { navigation: performance.timeOrigin };
          for (const m of performance.getEntriesByType('mark'))
            if (m.name.startsWith('pelundo:')) at[m.name.slice(8)] = performance.timeOrigin + m.startTime;
          return at;`)
        .catch(() => null);
      // Records are no longer put into canonical form on load: that phase is then empty.
      if (marks) return { kanonik: marks['liste-geldi'], ...marks, launch: win.launchedAt };
      await sleep(50);
    }
    throw new Error(`${label}: Today was not shown`);
  } finally {
    await win.close();
    await sleep(500);
  }
}

// The host alone: pelundo-cmd opening and listing, less its start and vault_status.
async function hostList(vault) {
  const time = (requests) =>
    new Promise((resolve) => {
      const t0 = process.hrtime.bigint();
      const child = spawn(join(dirname(binary), 'pelundo-cmd'), ['--dir', vault], { stdio: ['pipe', 'ignore', 'inherit'] });
      for (const r of requests) child.stdin.write(`${JSON.stringify({ cmd: r, args: {} })}\n`);
      child.stdin.end();
      child.on('close', () => resolve(Number(process.hrtime.bigint() - t0) / 1e6));
    });
  const full = [];
  const bare = [];
  for (let i = 0; i < 5; i += 1) {
    full.push(await time(['vault_status', 'vault_open', 'records_list']));
    bare.push(await time(['vault_status']));
  }
  return median(full) - median(bare);
}

const results = new Map(sizes.map(([label]) => [label, []]));
console.log(`start with data: ${runs} runs of ${sizes.map(([l]) => l).join(', ')} (load average ${await load()})`);
for (let run = 0; run < runs; run += 1) {
  // Rotate the order so no size always goes first.
  for (let k = 0; k < sizes.length; k += 1) {
    const [label, vault] = sizes[(run + k) % sizes.length];
    results.get(label).push(await oneStart(label, vault, run));
  }
}
const header = ['phase (ms, median)'.padEnd(40), ...sizes.map(([l]) => l.padStart(10))].join('');
console.log(header);
for (const [from, to, name] of PHASES) {
  const cells = sizes.map(([label]) => {
    const xs = results.get(label).map((m) => m[to] - m[from]).filter(Number.isFinite);
    return (xs.length ? median(xs).toFixed(0) : '-').padStart(10);
  });
  console.log(`${name.padEnd(40)}${cells.join('')}`);
}
const cells = [];
for (const [, vault] of sizes) cells.push((await hostList(vault)).toFixed(0).padStart(10));
console.log(`${'host open and list alone (pelundo-cmd)'.padEnd(40)}${cells.join('')}`);
const base = median(results.get(sizes[0][0]).map((m) => m.ekran - m.launch));
for (const [label] of sizes.slice(1)) {
  const ratios = results.get(label).map((m, i) => (m.ekran - m.launch) / (results.get(sizes[0][0])[i].ekran - results.get(sizes[0][0])[i].launch));
  console.log(`ratio ${label}/${sizes[0][0]}, Today shown: median of the medians ${(median(results.get(label).map((m) => m.ekran - m.launch)) / base).toFixed(2)}, of the pairs ${median(ratios).toFixed(2)}`);
}
console.log(`goals: large ≤ 1.3 ×, 10000 ≤ 1.5 × the empty vault; load average ${await load()}`);
