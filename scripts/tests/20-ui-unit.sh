#!/usr/bin/env bash
# Interface unit tests (engine, client, sync models) with Vitest, plus typecheck and lint.
source "$(dirname "$0")/../lib.sh"
cd "$UI"
npm run --silent typecheck && tc=0 || tc=1
npx eslint . >/dev/null 2>&1 && lint=0 || { npx eslint . | tail -30; lint=1; }
json=$(mktemp)
npx vitest run --reporter=default --reporter=json --outputFile="$json" || true
node "$ROOT/scripts/summary-vitest.cjs" "$json" "$tc" "$lint"
rm -f "$json"
