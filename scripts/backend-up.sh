#!/usr/bin/env bash
# Starts a throwaway PostgreSQL cluster (socket only), applies the platform stub and the
# migrations, and starts the backend stand-in on a free loopback port.
#   scripts/backend-up.sh [DIR]   (DIR defaults to a new temporary directory)
# Prints DIR; DIR/env then holds BACKEND_URL, BACKEND_KEY and BACKEND_OUTBOX.
# Stop everything with scripts/backend-down.sh DIR.
source "$(dirname "$0")/lib.sh"

dir="${1:-$(mktemp -d /tmp/pelundo-backend.XXXXXX)}"
mkdir -p "$dir"
dir="$(cd "$dir" && pwd)"
chmod 755 "$dir"
started=0
trap '[ "$started" = 1 ] || bash "$ROOT/scripts/backend-down.sh" "$dir" >/dev/null 2>&1' EXIT

standin="${PELUNDO_STANDIN:-}"
for candidate in "$BUILD/backend/pelundo-standin" "$ROOT/build-backend/pelundo-standin"; do
  [ -z "$standin" ] && [ -x "$candidate" ] && standin="$candidate"
done
if [ -z "$standin" ]; then
  log "building the backend stand-in"
  cmake -S "$ROOT/backend" -B "$ROOT/build-backend" -G Ninja >/dev/null
  cmake --build "$ROOT/build-backend" -j2 >/dev/null
  standin="$ROOT/build-backend/pelundo-standin"
fi

pgbin="$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n1)"
pg() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

mkdir -p "$dir/pg" "$dir/sock"
touch "$dir/postgres.log"
if [ "$(id -u)" -eq 0 ]; then chown postgres "$dir/pg" "$dir/sock" "$dir/postgres.log"; fi
pg "$pgbin/initdb" -D "$dir/pg" -U postgres --auth=trust --encoding=UTF8 --no-locale >"$dir/initdb.log" 2>&1 \
  || { cat "$dir/initdb.log" >&2; exit 1; }
pg "$pgbin/pg_ctl" -D "$dir/pg" -l "$dir/postgres.log" -w \
  -o "-c listen_addresses='' -c unix_socket_directories='$dir/sock' -c fsync=off -c max_connections=50" \
  start >/dev/null

db="host=$dir/sock user=postgres dbname=postgres"
for f in "$ROOT"/backend/local/*.sql "$ROOT"/backend/migrations/*.sql; do
  psql "$db" -q -v ON_ERROR_STOP=1 -f "$f" >>"$dir/migrate.log" 2>&1 \
    || { cat "$dir/migrate.log" >&2; echo "migration failed: $f" >&2; exit 1; }
done

port="$(free_port)"
head -c 48 /dev/urandom | base64 -w0 >"$dir/jwt-secret"
chmod 600 "$dir/jwt-secret"
key="pk_local_$(head -c 18 /dev/urandom | base64 -w0 | tr '+/' '-_')"
: >"$dir/outbox.jsonl"

STANDIN_DB="$db" STANDIN_PORT="$port" STANDIN_JWT_SECRET_FILE="$dir/jwt-secret" \
  STANDIN_API_KEY="$key" STANDIN_OUTBOX="$dir/outbox.jsonl" \
  setsid "$standin" >"$dir/standin.log" 2>&1 </dev/null &
echo $! >"$dir/standin.pid"

for _ in $(seq 100); do
  if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then break; fi
  kill -0 "$(cat "$dir/standin.pid")" 2>/dev/null || { cat "$dir/standin.log" >&2; exit 1; }
  sleep 0.05
done

cat >"$dir/env" <<ENV
BACKEND_URL=http://127.0.0.1:$port
BACKEND_KEY=$key
BACKEND_OUTBOX=$dir/outbox.jsonl
BACKEND_DB="$db"
ENV
started=1
echo "$dir"
