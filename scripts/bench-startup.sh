#!/usr/bin/env bash
# Start-up benchmark (not a test): cold start to first paint, and the summed memory (RSS and
# PSS) of the process tree, for the app and for the platform floor — a bare WebKitGTK window
# loading a static page through a custom scheme — under both hardware-acceleration policies;
# then the frame rate of a scrolling list in the app under both policies.
#   bash scripts/bench-startup.sh [RUNS]      (default 5 runs each; medians are printed)
#   bash scripts/bench-startup.sh --starts N  N starts in a row on the same folders, each closed
#                                             once painted while the next starts; counts printed
#   bash scripts/bench-startup.sh --data [RUNS]  only the start with data: time to the Today
#                                             screen on an empty vault, the large benchmark
#                                             portfolio and 10,000 records, phase by phase
# Builds first when needed (scripts/setup.sh). Runs under its own Xvfb. The machine may be
# shared: load averages are printed with the figures.
source "$(dirname "$0")/lib.sh"
source "$ROOT/scripts/xvfb.sh"
STARTS=""
DATA_ONLY=""
if [ "${1:-}" = "--starts" ]; then STARTS=${2:?--starts needs a count}; fi
if [ "${1:-}" = "--data" ]; then DATA_ONLY=1; shift; fi
RUNS=${1:-5}
[ -n "$STARTS" ] && RUNS=0
SETTLE=${PELUNDO_BENCH_SETTLE:-3}
PAINT_LIMIT_S=60
HOST="$BUILD/apps/desktop/host"
[ -x "$HOST/pelundo-automation" ] && [ -x "$HOST/pelundo-floor" ] || bash "$ROOT/scripts/setup.sh"

work=$(mktemp -d)
start_xvfb
trap 'stop_xvfb; rm -rf "$work"' EXIT
export DBUS_SESSION_BUS_ADDRESS=disabled:

load() { echo "load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"; }

# The process and all its descendants.
tree() {
  local pid=$1 child
  echo "$pid"
  for child in $(pgrep -P "$pid" || true); do tree "$child"; done
}

# Sum of a smaps_rollup field (kB) over the given processes.
sum_field() {
  local field=$1 total=0 pid value
  shift
  for pid in "$@"; do
    value=$(awk -v f="$field:" '$1 == f { print $2 }' "/proc/$pid/smaps_rollup" 2>/dev/null || true)
    total=$((total + ${value:-0}))
  done
  echo "$total"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# start OUT COMMAND...: starts the command with stdout in OUT (a new, empty file: a file
# reused across runs let the wait below read the previous run's line before the new process
# had truncated it, which looked like a start without a paint). Sets $pid and $t0.
start() {
  local out=$1
  shift
  : > "$out"
  t0=$(date +%s%N)
  HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_STATE_HOME="$work/home/state" "$@" >"$out" 2>/dev/null &
  pid=$!
}

# wait_paint OUT: prints the first paint in ms after $t0, or nothing after the time limit or
# when the process has ended.
wait_paint() {
  local out=$1 t1
  while :; do
    t1=$(awk '/^first-paint / { print $2; exit }' "$out")
    if [ -n "$t1" ]; then echo $(( (t1 - t0) / 1000000 )); return; fi
    kill -0 "$pid" 2>/dev/null || return 0
    [ $(( $(date +%s%N) - t0 )) -ge $((PAINT_LIMIT_S * 1000000000)) ] && return 0
    sleep 0.05
  done
}

stop_tree() {  # PIDS...: asks, then forces
  kill "$@" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  sleep 0.3
  kill -9 "$@" 2>/dev/null || true
}

# measure LABEL COMMAND...: prints "paint_ms rss_kb pss_kb" per run into $work/LABEL.
measure() {
  local label=$1 run out paint pids
  shift
  : > "$work/$label"
  for run in $(seq 1 "$RUNS"); do
    out="$work/$label-$run.out"
    rm -rf "$work/home" && mkdir -p "$work/home"
    start "$out" "$@"
    paint=$(wait_paint "$out")
    if [ -z "$paint" ]; then
      echo "$label run $run: no first paint within $PAINT_LIMIT_S s ($(load))" >&2
      stop_tree $(tree "$pid")
      continue
    fi
    sleep "$SETTLE"
    mapfile -t pids < <(tree "$pid")
    echo "$paint $(sum_field Rss "${pids[@]}") $(sum_field Pss "${pids[@]}")" >> "$work/$label"
    stop_tree "${pids[@]}"
  done
}

summary() {  # LABEL → "paint rss pss" medians
  local file="$work/$1"
  [ -s "$file" ] || { echo "0 0 0"; return; }
  echo "$(cut -d' ' -f1 "$file" | median) $(cut -d' ' -f2 "$file" | median) $(cut -d' ' -f3 "$file" | median)"
}

# Cold starts to the Today screen with data, in a private keyring session (the vaults need the
# device secret): one vault per size written through pelundo-cmd, then the window started on
# each in turn; prints the phases and the ratios to the empty vault.
start_with_data() {
  local keyhome="$work/keyring"
  mkdir -p "$keyhome"
  bash "$ROOT/scripts/keyring-session.sh" "$keyhome" bash -c '
    set -e
    ui=$1; host=$2; data=$3; runs=$4
    args=()
    for size in empty large 10000; do
      (cd "$ui" && node_modules/.bin/tsx bench/vaultRecords.ts "$size") |
        "$host/pelundo-cmd" --dir "$data/vault-$size" | grep -v "\"ok\"" >&2 || true
      args+=("$size=$data/vault-$size")
    done
    cd "$ui" && timeout 1800 node bench/startup.mjs "$host/pelundo-automation" "$data" "$runs" "${args[@]}"
  ' start-with-data "$UI" "$HOST" "$work/data" "$RUNS"
}

if [ -n "$DATA_ONLY" ]; then
  log "start with data ($(load))"
  start_with_data
  exit 0
fi

# N starts of the app in a row on one vault and web-view folder, as a person reopening it
# would: each is closed (SIGTERM to the window process only) as soon as it has painted, and the
# next starts while the previous one's web processes may still be ending. Policies alternate.
if [ -n "$STARTS" ]; then
  log "$STARTS starts in a row ($(load))"
  mkdir -p "$work/home"
  painted=0; failed=0
  for n in $(seq 1 "$STARTS"); do
    accel=never; [ $((n % 2)) -eq 0 ] && accel=always
    out="$work/start-$n.out"
    start "$out" "$HOST/pelundo-automation" --paint-probe --hw-accel "$accel" \
      --vault-dir "$work/home/vault" --webview-dir "$work/home/webview"
    paint=$(wait_paint "$out")
    if [ -n "$paint" ]; then painted=$((painted + 1)); else failed=$((failed + 1)); paint="none"; fi
    printf 'start %3d (%s): first paint %s ms; %d painted, %d failed; %s\n' "$n" "$accel" "$paint" "$painted" "$failed" "$(load)"
    [ "$paint" = none ] && stop_tree $(tree "$pid") || kill "$pid" 2>/dev/null || true
  done
  sleep 1
  echo "$painted painted, $failed failed"
  exit 0
fi

log "start ($(load))"
for accel in never always; do
  log "app, hardware acceleration $accel ($RUNS runs)"
  measure "app-$accel" "$HOST/pelundo-automation" --paint-probe --hw-accel "$accel" \
    --vault-dir "$work/home/vault" --webview-dir "$work/home/webview"
  log "floor, hardware acceleration $accel ($RUNS runs)"
  measure "floor-$accel" "$HOST/pelundo-floor" --hw-accel "$accel"
done

frames=()
if command -v WebKitWebDriver >/dev/null; then
  for accel in never always; do
    log "app, frames while scrolling, hardware acceleration $accel"
    rm -rf "$work/home" && mkdir -p "$work/home"
    frames+=("$(HOME="$work/home" timeout 120 node "$ROOT/apps/desktop/host/tests/bench/frames.mjs" \
      "$HOST/pelundo-automation" "$work/home" "$accel" 2>/dev/null || echo "frames ($accel): failed")")
  done
fi

printf '\n%-24s %12s %12s %12s\n' "" "paint (ms)" "RSS (MiB)" "PSS (MiB)"
for accel in never always; do
  for who in app floor; do
    read -r p r s <<<"$(summary "$who-$accel")"
    awk -v w="$who ($accel)" -v p="$p" -v r="$r" -v s="$s" 'BEGIN { printf "%-24s %12d %12.1f %12.1f\n", w, p, r / 1024, s / 1024 }'
  done
done
echo
for accel in never always; do
  read -r ap ar as <<<"$(summary "app-$accel")"
  read -r fp fr fs <<<"$(summary "floor-$accel")"
  if [ "$fp" -gt 0 ] && [ "$fr" -gt 0 ] && [ "$fs" -gt 0 ]; then
    awk -v a="$accel" -v ap="$ap" -v fp="$fp" -v ar="$ar" -v fr="$fr" -v as="$as" -v fs="$fs" \
      'BEGIN { printf "ratio app/floor (%s): first paint %.2f, RSS %.2f, PSS %.2f\n", a, ap / fp, ar / fr, as / fs }'
  fi
done
for line in "${frames[@]}"; do echo "$line"; done
echo
start_with_data
echo "goals: app/floor at most 1.2 for memory and 1.3 for first paint; $(load)"
