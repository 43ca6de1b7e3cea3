#!/usr/bin/env bash
# Sharing between two people: the backend stand-in on a throwaway PostgreSQL (started as
# 30-backend does), the preview build made for it, and two Chromium contexts of one browser
# (one browser, one server, one stand-in; all stopped by PID).
source "$(dirname "$0")/../lib.sh"
source "$ROOT/scripts/playwright.sh"

bin="$BUILD/backend"
if [ ! -x "$bin/pelundo-standin" ]; then
  bin="$ROOT/build-backend"
  log "building the backend stand-in in $bin"
  cmake -S "$ROOT/backend" -B "$bin" -G Ninja >/dev/null
  cmake --build "$bin" -j2 --target pelundo-standin >/dev/null
fi

dir=""
stop() {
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
run_playwright "$out" "$BACKEND_URL" e2e/sharing.e2e.ts
