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
  home="$work/$name/home"
  mkdir -p "$home"
  out="$work/$name/out"
  set +e
  # No accessibility bridge: its helpers would be started on the private bus for nothing.
  HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
    XDG_CACHE_HOME="$home/.cache" XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$home/run" \
    NO_AT_BRIDGE=1 GTK_A11Y=none \
    dbus-run-session -- bash -c '
      mkdir -p -m 700 "$XDG_RUNTIME_DIR"
      printf %s pelundo-test | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
      keyring=$!
      for _ in $(seq 1 100); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
          org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q true && break
        sleep 0.1
      done
      timeout 300 node "$0" "$1" "$2"; rc=$?
      kill "$keyring" 2>/dev/null; wait "$keyring" 2>/dev/null
      exit $rc' "$test" "$APP" "$work/$name/run" 2>&1 | sed "s/^/[$name] /" | tee "$out"
  set -e
  line=$(grep -oE '[0-9]+ passed, [0-9]+ failed$' "$out" | tail -n1 || true)
  [ -z "$line" ] && line="0 passed, 1 failed"
  p=${line%% passed*}; f=${line#*, }; f=${f%% failed}
  passed=$((passed + p)); failed=$((failed + f))
done
echo "$passed passed, $failed failed"
