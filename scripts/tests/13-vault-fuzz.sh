#!/usr/bin/env bash
# Vault fuzz targets (libFuzzer with ASan and UBSan, built with clang in its own build
# directory), each run briefly from its seed inputs. scripts/fuzz-long.sh runs them longer.
source "$(dirname "$0")/../lib.sh"
FUZZ_SRC="$ROOT/apps/desktop/host/tests/fuzz"
FUZZ_BUILD="${PELUNDO_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
SECONDS_EACH="${PELUNDO_FUZZ_SECONDS:-20}"

build_fuzzers() {
  CC=clang CXX=clang++ cmake -S "$FUZZ_SRC" -B "$FUZZ_BUILD" -G Ninja >/dev/null
  cmake --build "$FUZZ_BUILD" -j"$(nproc)"
}

# run_target NAME SECONDS: fuzzes from a scratch copy of the seeds; a crash input is kept in
# $FUZZ_BUILD/findings/NAME.
run_target() {
  local name=$1 secs=$2 work
  work=$(mktemp -d)
  mkdir -p "$work/corpus" "$FUZZ_BUILD/findings/$name"
  [ -d "$FUZZ_SRC/corpus/${name#fuzz_}" ] && cp -r "$FUZZ_SRC/corpus/${name#fuzz_}/." "$work/corpus/"
  local rc=0
  (cd "$FUZZ_BUILD/findings/$name" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$FUZZ_BUILD/$name" "$work/corpus" -max_total_time="$secs" -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=1 >"$work/log" 2>&1) || rc=$?
  tail -n 12 "$work/log"
  rm -rf "$work"
  return $rc
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  passed=0; failed=0
  if ! build_fuzzers; then
    echo "0 passed, 1 failed"
    exit 1
  fi
  for bin in "$FUZZ_BUILD"/fuzz_*; do
    [ -x "$bin" ] || continue
    name=$(basename "$bin")
    log "fuzz $name for ${SECONDS_EACH}s"
    if run_target "$name" "$SECONDS_EACH"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
  done
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
fi
