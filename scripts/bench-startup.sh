#!/usr/bin/env bash
# Start-up benchmark (not a test): cold start to first paint, and the summed memory (RSS and
# PSS) of the process tree, for the app and for the platform floor — a bare WebKitGTK window
# loading a static page through a custom scheme — under both hardware-acceleration policies.
#   bash scripts/bench-startup.sh [RUNS]      (default 5 runs each; medians are printed)
# Builds first when needed (scripts/setup.sh). Runs under its own Xvfb.
source "$(dirname "$0")/lib.sh"
source "$ROOT/scripts/xvfb.sh"
RUNS=${1:-5}
SETTLE=${PELUNDO_BENCH_SETTLE:-3}
HOST="$BUILD/apps/desktop/host"
[ -x "$HOST/pelundo-automation" ] && [ -x "$HOST/pelundo-floor" ] || bash "$ROOT/scripts/setup.sh"

work=$(mktemp -d)
start_xvfb
trap 'stop_xvfb; rm -rf "$work"' EXIT
export DBUS_SESSION_BUS_ADDRESS=disabled:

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

# measure LABEL COMMAND...: prints "paint_ms rss_kb pss_kb" per run into $work/LABEL.
measure() {
  local label=$1 run out pid t0 t1 paint pids
  shift
  : > "$work/$label"
  for run in $(seq 1 "$RUNS"); do
    out="$work/out"
    rm -rf "$work/home" && mkdir -p "$work/home"
    t0=$(date +%s%N)
    HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_STATE_HOME="$work/home/state" \
      "$@" >"$out" 2>/dev/null &
    pid=$!
    for _ in $(seq 1 600); do
      grep -q '^first-paint ' "$out" && break
      sleep 0.05
    done
    t1=$(awk '/^first-paint / { print $2; exit }' "$out")
    if [ -z "$t1" ]; then
      echo "$label run $run: no first paint within 30 s" >&2
      kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true
      continue
    fi
    paint=$(( (t1 - t0) / 1000000 ))
    sleep "$SETTLE"
    mapfile -t pids < <(tree "$pid")
    echo "$paint $(sum_field Rss "${pids[@]}") $(sum_field Pss "${pids[@]}")" >> "$work/$label"
    kill "${pids[@]}" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    sleep 0.3
    kill -9 "${pids[@]}" 2>/dev/null || true
  done
}

summary() {  # LABEL → "paint rss pss" medians
  local file="$work/$1"
  [ -s "$file" ] || { echo "0 0 0"; return; }
  echo "$(cut -d' ' -f1 "$file" | median) $(cut -d' ' -f2 "$file" | median) $(cut -d' ' -f3 "$file" | median)"
}

for accel in never always; do
  log "app, hardware acceleration $accel ($RUNS runs)"
  measure "app-$accel" "$HOST/pelundo-automation" --paint-probe --hw-accel "$accel" \
    --vault-dir "$work/home/vault" --webview-dir "$work/home/webview"
  log "floor, hardware acceleration $accel ($RUNS runs)"
  measure "floor-$accel" "$HOST/pelundo-floor" --hw-accel "$accel"
done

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
