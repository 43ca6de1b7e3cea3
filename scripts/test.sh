#!/usr/bin/env bash
# Sets everything up, then runs every test suite in scripts/tests/ (in name order).
# Each suite ends with a line "N passed, N failed"; this script prints their sum last.
source "$(dirname "$0")/lib.sh"
PELUNDO_CMAKE_ARGS="${PELUNDO_CMAKE_ARGS:-} -DPELUNDO_TESTS=ON" bash "$ROOT/scripts/setup.sh"

passed=0; failed=0; report=()
for suite in "$ROOT"/scripts/tests/*.sh; do
  name=$(basename "$suite" .sh)
  log "suite $name"
  out=$(mktemp)
  set +e
  bash "$suite" 2>&1 | tee "$out"
  set -e
  line=$(grep -E '^[0-9]+ passed, [0-9]+ failed$' "$out" | tail -n1 || true)
  rm -f "$out"
  if [ -z "$line" ]; then
    report+=("$name: no summary (counted as 1 failed)"); failed=$((failed + 1)); continue
  fi
  p=${line%% passed*}; f=${line#*, }; f=${f%% failed}
  passed=$((passed + p)); failed=$((failed + f))
  report+=("$name: $line")
done

printf '%s\n' "${report[@]}"
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
