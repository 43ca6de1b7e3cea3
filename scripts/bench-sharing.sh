#!/usr/bin/env bash
# Sharing soak on loopback: 10,000 records of one unit pushed by one device and pulled by a
# second; prints both times. Starts the backend stand-in and stops it by PID.
source "$(dirname "$0")/lib.sh"
[ -x "$BUILD/backend/pelundo-standin" ] && export PELUNDO_STANDIN="$BUILD/backend/pelundo-standin"
dir=""
trap '[ -n "$dir" ] && bash "$ROOT/scripts/backend-down.sh" "$dir"' EXIT
dir=$(bash "$ROOT/scripts/backend-up.sh")
set -a; source "$dir/env"; set +a
cd "$UI"
npx tsx bench/sharing.ts
