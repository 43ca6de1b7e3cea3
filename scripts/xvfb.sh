# Virtual display for windowed tests and benchmarks. Source it after lib.sh, then call
# start_xvfb; it exports DISPLAY and stops only the Xvfb it started when the shell exits.
XVFB_PID=""

start_xvfb() {
  local display
  for display in $(seq 90 140); do
    [ -e "/tmp/.X${display}-lock" ] || [ -e "/tmp/.X11-unix/X${display}" ] && continue
    Xvfb ":$display" -screen 0 1400x900x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 1 50); do
      [ -e "/tmp/.X11-unix/X${display}" ] && break
      kill -0 "$XVFB_PID" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$XVFB_PID" 2>/dev/null && [ -e "/tmp/.X11-unix/X${display}" ]; then
      export DISPLAY=":$display"
      trap stop_xvfb EXIT
      return 0
    fi
    XVFB_PID=""
  done
  echo "no free X display for Xvfb" >&2
  return 1
}

stop_xvfb() {
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; fi
  XVFB_PID=""
}
