#!/usr/bin/env bash
# pelundo-cmd vault scenarios across processes, each phase inside its own private D-Bus session
# with its own gnome-keyring (the device secret store): the main phase, then a restore on a
# fresh data directory and a fresh keyring with the recovery key, then damage and probes of a
# vault in a session of their own.
source "$(dirname "$0")/../lib.sh"
CMD="$BUILD/apps/desktop/host/pelundo-cmd"
SCENARIOS="$ROOT/apps/desktop/host/tests/tools/pelundo_cmd_scenarios.mjs"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# in_session HOME PHASE: a private session bus with an unlocked keyring, then the phase.
in_session() {
  local home=$1 phase=$2
  mkdir -p "$home"
  mkdir -p -m 700 "$home/run"
  HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home/run" \
    dbus-run-session -- bash -c '
      printf %s pelundo-test | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
      keyring=$!
      for _ in $(seq 1 100); do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
          org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q true && break
        sleep 0.1
      done
      node "$0" "$1" "$2" "$3"; rc=$?
      kill "$keyring" 2>/dev/null; wait "$keyring" 2>/dev/null
      exit $rc' "$SCENARIOS" "$phase" "$CMD" "$work"
}

out="$work/out"
set +e
in_session "$work/home-a" main 2>&1 | tee "$out"
in_session "$work/home-b" restore 2>&1 | tee -a "$out"
in_session "$work/home-c" hardening 2>&1 | tee -a "$out"
set -e
passed=0; failed=0
while read -r p f; do passed=$((passed + p)); failed=$((failed + f)); done \
  < <(grep -E '^[0-9]+ passed, [0-9]+ failed$' "$out" | sed -E 's/ passed, / /; s/ failed//')
runs=$(grep -cE '^[0-9]+ passed, [0-9]+ failed$' "$out" || true)
[ "$runs" -eq 3 ] || failed=$((failed + 1))
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
