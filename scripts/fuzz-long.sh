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
# Sharing convergence: many more seeds of the three-device run against the backend stand-in
# (started here, stopped by PID), as many as fit in the time.
bin="$BUILD/backend"; [ -x "$bin/pelundo-standin" ] || bin="$ROOT/build-backend"
dir=""
trap '[ -n "$dir" ] && bash "$ROOT/scripts/backend-down.sh" "$dir"' EXIT
if dir=$(PELUNDO_STANDIN="$bin/pelundo-standin" bash "$ROOT/scripts/backend-up.sh"); then
  set -a; source "$dir/env"; set +a
  seeds=0; sync_status=ok; deadline=$((SECONDS + secs))
  while [ $SECONDS -lt $deadline ]; do
    batch=$(seq -s, $((1000 + seeds)) $((1000 + seeds + 19)))
    log "sharing convergence, seeds $batch"
    PELUNDO_SYNC_SEEDS="$batch" PELUNDO_SYNC_STEPS=600 \
      npx vitest run -c vitest.backend.config.ts itest/random.itest.ts || { sync_status=FAILED; status=1; break; }
    seeds=$((seeds + 20))
  done
  summary+=("sharing convergence: $seeds seeds of 600 steps, $sync_status")
else
  summary+=("sharing convergence: the backend did not start")
  status=1
fi

while IFS=$'\t' read -r name runs failed; do
  summary+=("property $name: $runs runs, $([ "$failed" = 0 ] && echo ok || echo FAILED)")
done <"$report"
rm -f "$report"

log "summary"
printf '%s\n' "${summary[@]}"
exit $status
