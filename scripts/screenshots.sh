#!/usr/bin/env bash
# Screenshots of every main screen from the real window under Xvfb, at 1280×800 and 1024×680,
# in both themes, with the demonstration portfolio in a fresh vault (inside a private keyring
# session). Usage: bash scripts/screenshots.sh [OUT_DIR]   (default: build/screenshots)
source "$(dirname "$0")/lib.sh"
source "$ROOT/scripts/xvfb.sh"
out="$(realpath -m "${1:-$BUILD/screenshots}")"
app="$BUILD/apps/desktop/host/pelundo-automation"
[ -x "$app" ] || { echo "no $app: run PELUNDO_CMAKE_ARGS=-DPELUNDO_TESTS=ON bash scripts/setup.sh" >&2; exit 1; }
work=$(mktemp -d)
cleanup() { stop_xvfb; rm -rf "$work"; }
start_xvfb
trap cleanup EXIT
(cd "$UI" && npx tsx e2e/demo-records.ts) > "$work/records.json"
bash "$ROOT/scripts/keyring-session.sh" "$work/home" \
  node "$ROOT/apps/desktop/host/tests/e2e/screenshots.mjs" "$app" "$work/run" "$work/records.json" "$out"
