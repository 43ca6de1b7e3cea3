#!/usr/bin/env bash
# Browser tests of the interface's preview build (no host; test portfolios through ?fixture=):
# builds it into apps/desktop/dist-preview, serves it on a free loopback port with the window's
# content-security policy, and runs Playwright with Debian's Chromium (one browser, one server).
source "$(dirname "$0")/../lib.sh"
cd "$UI"
if ! npx vite build --mode preview --outDir ../dist-preview --emptyOutDir --logLevel warn; then
  echo "0 passed, 1 failed"
  exit 1
fi
port=$(free_port)
node_modules/.bin/tsx e2e/serve.ts "$ROOT/apps/desktop/dist-preview" "$port" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  sleep 0.1
done
json=$(mktemp)
PELUNDO_PREVIEW_URL="http://127.0.0.1:$port/" PLAYWRIGHT_JSON_OUTPUT_NAME="$json" \
  npx playwright test --reporter=list,json || true
node -e '
  const fs = require("fs");
  let p = 0, f = 1;
  try {
    const r = JSON.parse(fs.readFileSync(process.argv[1], "utf8"));
    p = r.stats.expected + (r.stats.flaky || 0);
    f = r.stats.unexpected + (r.errors || []).length;
  } catch {}
  console.log(`${p} passed, ${f} failed`);
' "$json"
rm -f "$json"
