#!/usr/bin/env bash
# Sets everything up, builds, and opens the Pelundo window.
source "$(dirname "$0")/lib.sh"
bash "$ROOT/scripts/setup.sh"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<MSG
No display found. Pelundo needs a graphical session. To run it without one, use a virtual display:
  xvfb-run -a -s "-screen 0 1400x900x24" "$BUILD/apps/desktop/host/pelundo"
MSG
  exit 1
fi
exec "$BUILD/apps/desktop/host/pelundo"
