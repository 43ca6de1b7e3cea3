#!/usr/bin/env bash
# Vault fuzz targets (libFuzzer with ASan and UBSan, built with clang in its own build
# directory), each run briefly from its seed inputs. Its functions also serve
# 31-backend-fuzz.sh and scripts/fuzz-long.sh, which source this file.
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"
FUZZ_BUILD="${PELUNDO_FUZZ_BUILD_DIR:-$ROOT/build-fuzz}"
SECONDS_EACH="${PELUNDO_FUZZ_SECONDS:-7}"
VAULT_FUZZ_SRC="$ROOT/apps/desktop/host/tests/fuzz"
BACKEND_FUZZ_SRC="$ROOT/backend/fuzz"

# fuzz_out SRC: the build directory of the fuzz project in SRC.
fuzz_out() { if [ "$1" = "$VAULT_FUZZ_SRC" ]; then echo "$FUZZ_BUILD/vault"; else echo "$FUZZ_BUILD/backend"; fi; }

build_fuzzers() {
  local out
  out=$(fuzz_out "$1")
  CC=clang CXX=clang++ cmake -S "$1" -B "$out" -G Ninja >/dev/null
  cmake --build "$out" -j"$(nproc)"
}

# run_target SRC NAME SECONDS: fuzzes from a scratch copy of the seeds (guided by SRC/<name>.dict
# when there); a crash input is kept in $FUZZ_BUILD/findings/NAME. Prints
# "fuzz NAME: N executions, ok|FAILED" last.
run_target() {
  local src=$1 name=$2 secs=$3 work rc=0 execs dict=()
  [ -f "$src/${name#fuzz_}.dict" ] && dict=(-dict="$src/${name#fuzz_}.dict")
  work=$(mktemp -d)
  mkdir -p "$work/corpus" "$FUZZ_BUILD/findings/$name"
  [ -d "$src/corpus/${name#fuzz_}" ] && cp -r "$src/corpus/${name#fuzz_}/." "$work/corpus/"
  (cd "$FUZZ_BUILD/findings/$name" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$(fuzz_out "$src")/$name" "$work/corpus" -max_total_time="$secs" -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=1 "${dict[@]}" >"$work/log" 2>&1) || rc=$?
  [ "$rc" -eq 0 ] && tail -n 12 "$work/log" || tail -n 60 "$work/log"
  execs=$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+)/\1/p' "$work/log" | tail -n1)
  rm -rf "$work"
  echo "fuzz $name: ${execs:-0} executions, $([ "$rc" -eq 0 ] && echo ok || echo FAILED)"
  return $rc
}

# fuzz_suite SRC: builds the project in SRC and runs each of its targets briefly.
fuzz_suite() {
  local passed=0 failed=0 bin
  if ! build_fuzzers "$1"; then
    echo "0 passed, 1 failed"
    return 1
  fi
  for bin in "$(fuzz_out "$1")"/fuzz_*; do
    [ -x "$bin" ] || continue
    log "fuzz $(basename "$bin") for ${SECONDS_EACH}s"
    if run_target "$1" "$(basename "$bin")" "$SECONDS_EACH"; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
  done
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  fuzz_suite "$VAULT_FUZZ_SRC"
fi
