#!/usr/bin/env bash
# Sharing between two people: the backend stand-in on a throwaway PostgreSQL (started as
# 30-backend does), the preview build made for it, and two Chromium contexts of one browser
# (one browser, one server, one stand-in; all stopped by PID).
source "$(dirname "$0")/../lib.sh"

bin="$BUILD/backend"
if [ ! -x "$bin/pelundo-standin" ]; then
  bin="$ROOT/build-backend"
  log "building the backend stand-in in $bin"
  cmake -S "$ROOT/backend" -B "$bin" -G Ninja >/dev/null
  cmake --build "$bin" -j2 --target pelundo-standin >/dev/null
fi

dir=""; server=""
stop() {
  [ -n "$server" ] && { kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; }
  [ -n "$dir" ] && bash "$ROOT/scripts/backend-down.sh" "$dir"
  return 0
}
trap stop EXIT
if ! dir=$(PELUNDO_STANDIN="$bin/pelundo-standin" bash "$ROOT/scripts/backend-up.sh"); then
  log "the backend did not start"
  echo "0 passed, 1 failed"
  exit 1
fi
set -a; source "$dir/env"; set +a

cd "$UI"
out="$ROOT/apps/desktop/dist-sharing"
if ! VITE_BACKEND_URL="$BACKEND_URL" VITE_BACKEND_KEY="$BACKEND_KEY" \
  npx vite build --mode preview --outDir "$out" --emptyOutDir --logLevel warn; then
  echo "0 passed, 1 failed"
  exit 1
fi
port=$(free_port)
node_modules/.bin/tsx e2e/serve.ts "$out" "$port" "$BACKEND_URL" &
server=$!
for _ in $(seq 1 100); do
  (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
  sleep 0.1
done
json=$(mktemp)
PELUNDO_PREVIEW_URL="http://127.0.0.1:$port/" PLAYWRIGHT_JSON_OUTPUT_NAME="$json" \
  npx playwright test e2e/sharing.e2e.ts --reporter=list,json || true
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
