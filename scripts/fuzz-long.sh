#!/usr/bin/env bash
# Runs every vault fuzz target for longer (default 10 minutes each; first argument in seconds).
# Crash inputs are kept in build-fuzz/findings/<target>.
source "$(dirname "$0")/lib.sh"
source "$ROOT/scripts/tests/13-vault-fuzz.sh"
secs="${1:-600}"
build_fuzzers
status=0
for bin in "$FUZZ_BUILD"/fuzz_*; do
  [ -x "$bin" ] || continue
  log "fuzz $(basename "$bin") for ${secs}s"
  run_target "$(basename "$bin")" "$secs" || status=1
done
exit $status
