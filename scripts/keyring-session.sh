#!/usr/bin/env bash
# Runs a command in a throwaway home, inside a private session bus with an unlocked
# gnome-keyring (the device secret store the vault needs), without an accessibility bridge.
# Usage: bash scripts/keyring-session.sh HOME_DIR COMMAND [ARGS...]   (exits with its status)
set -euo pipefail
home="$1"; shift
mkdir -p "$home"
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
  XDG_CACHE_HOME="$home/.cache" XDG_STATE_HOME="$home/.local/state" XDG_RUNTIME_DIR="$home/run" \
  NO_AT_BRIDGE=1 GTK_A11Y=none
exec dbus-run-session -- bash -c '
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  printf %s pelundo-test | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
  keyring=$!
  for _ in $(seq 1 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q true && break
    sleep 0.1
  done
  "$@"; rc=$?
  kill "$keyring" 2>/dev/null; wait "$keyring" 2>/dev/null
  exit $rc' keyring-session "$@"
