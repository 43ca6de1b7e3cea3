#!/usr/bin/env bash
# The platform layer's Windows implementations: cross-built with mingw-w64 and their GoogleTests
# run under Wine, in a Wine prefix made fresh in the build folder; its server is stopped at the end.
source "$(dirname "$0")/../lib.sh"
HOST="$ROOT/apps/desktop/host"
OUT="$BUILD/windows"
export WINEPREFIX="$OUT/wine-prefix" WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko installer prompts while the prefix is made: nothing here needs them.
export WINEDLLOVERRIDES="mscoree,mshtml="
report="$OUT/platform_win32_tests.xml"

stop_wine() { wineserver -k 2>/dev/null || true; }
trap stop_wine EXIT

fail() { echo "$*" >&2; echo "0 passed, 1 failed"; exit 1; }
command -v x86_64-w64-mingw32-g++-posix >/dev/null || fail "mingw-w64 is missing (scripts/packages/windows.txt)"
command -v wine >/dev/null || fail "wine is missing (scripts/packages/windows.txt)"

start=$(date +%s)
cmake -S "$HOST/cmake/windows" -B "$OUT" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$HOST/cmake/mingw-w64.cmake" >/dev/null || fail "configure failed"
cmake --build "$OUT" -j"$(nproc)" || fail "build failed"
built=$(date +%s)

stop_wine
rm -rf "$WINEPREFIX" "$report"
mkdir -p "$WINEPREFIX"
set +e
timeout 900 wine "$OUT/platform_win32_tests.exe" --gtest_output="xml:Z:${report//\//\\}" 2>&1
rc=$?
set -e
stop_wine
ran=$(date +%s)
echo "windows platform: build $((built - start)) s, run under Wine (fresh prefix) $((ran - built)) s"

[ -f "$report" ] || fail "no test report (exit code $rc)"
root=$(grep -m1 '<testsuites ' "$report")
attr() { sed -nE "s/.* $1=\"([0-9]+)\".*/\\1/p" <<<"$root"; }
total=$(attr tests); failures=$(attr failures); errors=$(attr errors)
skipped=$(grep -c '<skipped' "$report" || true)
failed=$((failures + errors))
[ "$rc" -eq 0 ] || [ "$failed" -gt 0 ] || failed=1
echo "$((total - failures - errors - skipped)) passed, $failed failed"
[ "$failed" -eq 0 ]
