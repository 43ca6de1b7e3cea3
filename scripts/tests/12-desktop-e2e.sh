#!/usr/bin/env bash
# The real window under Xvfb, driven through WebKitWebDriver.
source "$(dirname "$0")/../lib.sh"
source "$ROOT/scripts/xvfb.sh"
work=$(mktemp -d)
cleanup() { stop_xvfb; rm -rf "$work"; }
start_xvfb
trap cleanup EXIT
# No session bus: GLib would otherwise start one (and accessibility helpers) that outlive the test.
export DBUS_SESSION_BUS_ADDRESS=disabled: HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME"
timeout 300 node "$ROOT/apps/desktop/host/tests/e2e/desktop.e2e.mjs" \
  "$BUILD/apps/desktop/host/pelundo-automation" "$work/run" || true
