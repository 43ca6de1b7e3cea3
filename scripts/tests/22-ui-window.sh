#!/usr/bin/env bash
# The interface's data layer in the real window: the automation build under Xvfb, driven
# through WebKitWebDriver, inside a private session bus with an unlocked keyring (the device
# secret store that creating and opening the vault needs).
source "$(dirname "$0")/../lib.sh"
source "$ROOT/scripts/xvfb.sh"
APP="$BUILD/apps/desktop/host/pelundo-automation"
TEST="$ROOT/apps/desktop/host/tests/e2e/interface-data.e2e.mjs"
work=$(mktemp -d)
cleanup() { stop_xvfb; rm -rf "$work"; }
start_xvfb
trap cleanup EXIT
home="$work/home"
mkdir -p "$home"
out="$work/out"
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
    exit $rc' "$TEST" "$APP" "$work/run" 2>&1 | tee "$out"
set -e
grep -qE '^[0-9]+ passed, [0-9]+ failed$' "$out" || echo "0 passed, 1 failed"
