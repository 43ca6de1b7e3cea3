#!/usr/bin/env bash
# The interface in the real window: every apps/desktop/host/tests/e2e/ui/*.e2e.mjs, each with the
# automation build under Xvfb, driven through WebKitWebDriver, inside a private session bus with
# an unlocked keyring (the device secret store that creating and opening the vault needs).
# Each test prints "N passed, N failed"; this suite prints their sum.
source "$(dirname "$0")/../lib.sh"
source "$ROOT/scripts/xvfb.sh"
APP="$BUILD/apps/desktop/host/pelundo-automation"
work=$(mktemp -d)
cleanup() { stop_xvfb; rm -rf "$work"; }
start_xvfb
trap cleanup EXIT
passed=0; failed=0
for test in "$ROOT"/apps/desktop/host/tests/e2e/ui/*.e2e.mjs; do
  name=$(basename "$test" .e2e.mjs)
  mkdir -p "$work/$name"
  out="$work/$name/out"
  set +e
  bash "$ROOT/scripts/keyring-session.sh" "$work/$name/home" \
    timeout 300 node "$test" "$APP" "$work/$name/run" 2>&1 | sed "s/^/[$name] /" | tee "$out"
  set -e
  line=$(grep -oE '[0-9]+ passed, [0-9]+ failed$' "$out" | tail -n1 || true)
  [ -z "$line" ] && line="0 passed, 1 failed"
  p=${line%% passed*}; f=${line#*, }; f=${f%% failed}
  passed=$((passed + p)); failed=$((failed + f))
done
echo "$passed passed, $failed failed"
