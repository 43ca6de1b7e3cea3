#!/usr/bin/env bash
# Sharing backend: the stand-in's own unit tests, then the interface's integration tests
# against a throwaway PostgreSQL and the stand-in, both started here and stopped by PID.
source "$(dirname "$0")/../lib.sh"

bin="$BUILD/backend"
if [ ! -x "$bin/pelundo-standin-tests" ] || [ ! -x "$bin/pelundo-standin" ]; then
  bin="$ROOT/build-backend"
  log "building the backend stand-in in $bin"
  cmake -S "$ROOT/backend" -B "$bin" -G Ninja -DPELUNDO_TESTS=ON >/dev/null
  cmake --build "$bin" -j2 >/dev/null
fi

passed=0; failed=0
gtest_out=$(mktemp)
"$bin/pelundo-standin-tests" | tee "$gtest_out" | grep -E '^\[  (FAILED|PASSED)' || true
p=$(sed -nE 's/^\[  PASSED  \] ([0-9]+) tests?\.$/\1/p' "$gtest_out" | tail -n1)
f=$(sed -nE 's/^\[  FAILED  \] ([0-9]+) tests?, listed below:$/\1/p' "$gtest_out" | tail -n1)
[ -z "$p" ] && [ -z "$f" ] && f=1
passed=$((passed + ${p:-0})); failed=$((failed + ${f:-0}))
rm -f "$gtest_out"

# A short refresh-token reuse interval keeps the test that waits it out quick.
export STANDIN_REFRESH_REUSE=3
dir=""
stop() { [ -n "$dir" ] && bash "$ROOT/scripts/backend-down.sh" "$dir"; }
trap stop EXIT
if dir=$(PELUNDO_STANDIN="$bin/pelundo-standin" bash "$ROOT/scripts/backend-up.sh"); then
  set -a; source "$dir/env"; set +a
  cd "$UI"
  json=$(mktemp)
  npx vitest run -c vitest.backend.config.ts --reporter=default --reporter=json --outputFile="$json" || true
  line=$(node "$ROOT/scripts/summary-vitest.cjs" "$json")
  rm -f "$json"
  passed=$((passed + ${line%% passed*})); f=${line#*, }; failed=$((failed + ${f%% failed}))
else
  log "the backend did not start"
  failed=$((failed + 1))
fi

echo "$passed passed, $failed failed"
