#!/usr/bin/env bash
# Stops what scripts/backend-up.sh DIR started (by PID) and removes DIR.
source "$(dirname "$0")/lib.sh"
dir="${1:?usage: backend-down.sh DIR}"
[ -d "$dir" ] || exit 0

if [ -f "$dir/standin.pid" ]; then
  pid="$(cat "$dir/standin.pid")"
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -9 "$pid" 2>/dev/null || true
fi
if [ -f "$dir/pg/postmaster.pid" ]; then
  pgbin="$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n1)"
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$pgbin/pg_ctl" -D "$dir/pg" -m fast -w stop >/dev/null 2>&1 || true
  else
    "$pgbin/pg_ctl" -D "$dir/pg" -m fast -w stop >/dev/null 2>&1 || true
  fi
fi
case "$dir" in
  /tmp/pelundo-backend.*) rm -rf "$dir" ;;
esac
