// Frames per second of the app's window while a long list scrolls by one step per frame, under
// one hardware-acceleration policy (scripts/bench-startup.sh runs it for both).
//   node frames.mjs APP_BINARY WORK_DIR always|never
import { join } from 'node:path';
import { sleep } from '../e2e/harness.mjs';
import { startWindow } from '../e2e/ui/window.mjs';

const [binary, work, accel] = process.argv.slice(2);
const SECONDS = 6;
const win = await startWindow(binary, join(work, 'vault'), join(work, 'webview'), ['--hw-accel', accel]);
try {
  await sleep(2000);
  const r = await win.call(`
    const box = document.createElement('div');
    box.style.cssText = 'position:fixed;inset:0;overflow:auto;z-index:2147483647;background:#101828;color:#e5e7eb;font:14px sans-serif';
    let html = '';
    for (let i = 0; i < 3000; i++) {
      html += '<div style="display:flex;gap:16px;padding:6px 16px;border-bottom:1px solid #223"><b>Satır ' + i +
        '</b><span>Kart ' + (i % 17) + '</span><span style="margin-left:auto">₺' + ((i * 37) % 10000) + ',00</span></div>';
    }
    box.innerHTML = html;
    document.body.appendChild(box);
    const times = [];
    const step = (t) => {
      times.push(t);
      box.scrollTop += 24;
      if (t - times[0] < ${SECONDS * 1000}) requestAnimationFrame(step);
      else {
        const gaps = times.slice(1).map((v, i) => v - times[i]).sort((a, b) => a - b);
        done({ fps: (times.length - 1) / ((times.at(-1) - times[0]) / 1000), median: gaps[gaps.length >> 1], worst: gaps.at(-1) });
      }
    };
    requestAnimationFrame(step);`);
  console.log(
    `frames while scrolling (${accel}): ${r.fps.toFixed(1)} per second, gap median ${r.median.toFixed(0)} ms, worst ${r.worst.toFixed(0)} ms`,
  );
} finally {
  await win.close();
}
