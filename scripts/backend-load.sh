#!/usr/bin/env bash
# Bounded load on a throwaway loopback stand-in: slow connections and large unauthenticated
# bodies while a signed-in client keeps reading. Prints requests served under each attack.
source "$(dirname "$0")/lib.sh"
bin="${PELUNDO_STANDIN:-$BUILD/backend/pelundo-standin}"
[ -x "$bin" ] || bin=""
dir=$(PELUNDO_STANDIN="$bin" bash "$ROOT/scripts/backend-up.sh")
trap 'bash "$ROOT/scripts/backend-down.sh" "$dir"' EXIT
set -a; source "$dir/env"; set +a
export STANDIN_PID="$(cat "$dir/standin.pid")"
cd "$UI" && timeout 120 npx tsx bench/backendLoad.ts
