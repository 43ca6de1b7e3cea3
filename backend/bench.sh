#!/usr/bin/env bash
# Starts a throwaway backend, measures the sharing path against it, and stops it again.
source "$(dirname "$0")/../scripts/lib.sh"
dir=$(bash "$ROOT/scripts/backend-up.sh")
trap 'bash "$ROOT/scripts/backend-down.sh" "$dir"' EXIT
set -a; source "$dir/env"; set +a

# The server alone: sequential requests on one kept-alive connection.
args=()
for _ in $(seq 300); do args+=(-o /dev/null "$BACKEND_URL/rest/v1/kayitlar?select=id"); done
curl -s -H "apikey: $BACKEND_KEY" -w '%{time_total}\n' "${args[@]}" | sort -n |
  awk '{t[NR]=$1} END {printf "stand-in latency, one connection: median %.2f ms, p90 %.2f ms\n", t[int(NR/2)]*1000, t[int(NR*0.9)]*1000}'

cd "$UI" && npx tsx bench/backend.ts
