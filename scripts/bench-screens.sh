#!/usr/bin/env bash
# Paint times of the screens in Chromium: builds the preview, serves it, runs bench/screens.ts.
source "$(dirname "$0")/lib.sh"
cd "$UI"
npx vite build --mode preview --outDir ../dist-preview --emptyOutDir --logLevel warn
port=$(free_port)
node_modules/.bin/tsx e2e/serve.ts "$ROOT/apps/desktop/dist-preview" "$port" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break; sleep 0.1; done
PELUNDO_PREVIEW_URL="http://127.0.0.1:$port/" npx tsx bench/screens.ts
