#!/usr/bin/env bash
# Vault benchmarks: records_write (1,000 upserts) and records_list (10,000 records) on
# SQLCipher against an unkeyed SQLite floor, vault_open and one Argon2id derivation.
# Builds the bench target in the test build (PELUNDO_BUILD_DIR, default ./build) and prints
# the figures.
source "$(dirname "$0")/lib.sh"
if [ ! -f "$BUILD/build.ninja" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELUNDO_TESTS=ON >/dev/null
fi
cmake --build "$BUILD" --target vault_bench -j"$(nproc)" >/dev/null
"$BUILD/apps/desktop/host/tests/vault_bench"
