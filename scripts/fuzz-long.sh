#!/usr/bin/env bash
# Runs every fuzz target (vault and backend stand-in) and every interface property for longer:
#   bash scripts/fuzz-long.sh [SECONDS]     (default 600 per target and per property file)
# Property runs: PELUNDO_FUZZ_RUNS (default 10000000, cut off by the time). Crash inputs are
# kept in $PELUNDO_FUZZ_BUILD_DIR/findings/<target> (default build-fuzz/findings).
source "$(dirname "$0")/tests/13-vault-fuzz.sh"
secs="${1:-600}"
summary=()
status=0

for src in "$VAULT_FUZZ_SRC" "$BACKEND_FUZZ_SRC"; do
  build_fuzzers "$src"
  for bin in "$(fuzz_out "$src")"/fuzz_*; do
    [ -x "$bin" ] || continue
    log "fuzz $(basename "$bin") for ${secs}s"
    out=$(mktemp)
    run_target "$src" "$(basename "$bin")" "$secs" | tee "$out" || status=1
    summary+=("$(tail -n1 "$out")")
    rm -f "$out"
  done
done

# Each property stops at its run count or its share of the time, whichever comes first.
report=$(mktemp)
cd "$UI"
for file in $(find engine sync client -name '*.fuzz.test.ts' | sort); do
  log "properties of $file for ${secs}s"
  count=$(grep -cE '^\s*property\(' "$file")
  PELUNDO_FUZZ_RUNS="${PELUNDO_FUZZ_RUNS:-10000000}" PELUNDO_FUZZ_REPORT="$report" \
    PELUNDO_FUZZ_PROPERTY_SECONDS=$((secs / (count > 0 ? count : 1))) \
    npx vitest run "$file" || status=1
done
while IFS=$'\t' read -r name runs failed; do
  summary+=("property $name: $runs runs, $([ "$failed" = 0 ] && echo ok || echo FAILED)")
done <"$report"
rm -f "$report"

log "summary"
printf '%s\n' "${summary[@]}"
exit $status
