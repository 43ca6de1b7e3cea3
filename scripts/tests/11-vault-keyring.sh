#!/usr/bin/env bash
# The device secret against a real Secret Service: a private D-Bus session with its own
# unlocked gnome-keyring, in a throwaway home.
source "$(dirname "$0")/../lib.sh"
BIN="$BUILD/apps/desktop/host/tests/platform_device_key_secret_service_test"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ ! -x "$BIN" ]; then
  echo "missing $BIN (build with -DPELUNDO_TESTS=ON)" >&2
  echo "0 passed, 1 failed"
  exit 1
fi

home="$work/home"
mkdir -p "$home" && mkdir -p -m 700 "$home/run"
out="$work/out"
set +e
HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
  XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run" PELUNDO_KEYRING_TEST=1 \
  timeout 300 dbus-run-session -- bash -c '
    printf %s pelundo-test | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
    keyring=$!
    for _ in $(seq 1 100); do
      dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q true && break
      sleep 0.1
    done
    "$0" --gtest_filter="DeviceSecretService.*"; rc=$?
    kill "$keyring" 2>/dev/null; wait "$keyring" 2>/dev/null
    exit $rc' "$BIN" 2>&1 | tee "$out"
set -e
passed=$(grep -cE '^\[       OK \] ' "$out" || true)
failed=$(grep -cE '^\[  FAILED  \] .*\([0-9]+ ms\)$' "$out" || true)
skipped=$(grep -cE '^\[  SKIPPED \] .*\([0-9]+ ms\)$' "$out" || true)
# A skipped test here means the session was not set up: count it as a failure.
failed=$((failed + skipped))
[ "$passed" -gt 0 ] || failed=$((failed + 1))
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
