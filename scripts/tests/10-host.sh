#!/usr/bin/env bash
# The native host's suites (GoogleTest and tool checks) through ctest.
source "$(dirname "$0")/../lib.sh"
out=$(mktemp)
trap 'rm -f "$out"' EXIT
set +e
# No session bus: nothing here may wait on a desktop service by accident.
DBUS_SESSION_BUS_ADDRESS=disabled: ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)" --timeout 300 2>&1 | tee "$out"
set -e
line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$out" | tail -n1 || true)
if [ -z "$line" ]; then
  echo "0 passed, 1 failed"
  exit 1
fi
total=${line##* out of }
failed=$(sed -E 's/.*tests passed, ([0-9]+) tests failed.*/\1/' <<<"$line")
echo "$((total - failed)) passed, $failed failed"
[ "$failed" -eq 0 ]
