#!/usr/bin/env bash
# Backend stand-in fuzz targets (request target and query, bearer tokens, JSON bodies), each
# run briefly from its seed inputs; scripts/fuzz-long.sh runs them longer.
source "$(dirname "$0")/13-vault-fuzz.sh"
fuzz_suite "$BACKEND_FUZZ_SRC"
