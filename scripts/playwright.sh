# Browser tests against a built preview: serves DIST on a free loopback port with the window's
# content-security policy (plus BACKEND in connect-src when given), runs Playwright with the
# given arguments and prints "N passed, N failed". Source it from a suite, then:
#   run_playwright DIST BACKEND_URL_OR_EMPTY [PLAYWRIGHT ARGS...]     (from the interface folder)
run_playwright() {
  local dist="$1" backend="$2"
  shift 2
  local port server json
  port=$(free_port)
  node_modules/.bin/tsx e2e/serve.ts "$dist" "$port" ${backend:+"$backend"} &
  server=$!
  for _ in $(seq 1 100); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.1
  done
  json=$(mktemp)
  PELUNDO_PREVIEW_URL="http://127.0.0.1:$port/" PLAYWRIGHT_JSON_OUTPUT_NAME="$json" \
    npx playwright test "$@" --reporter=list,json || true
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  node -e '
    const fs = require("fs");
    let p = 0, f = 1;
    try {
      const r = JSON.parse(fs.readFileSync(process.argv[1], "utf8"));
      p = r.stats.expected + (r.stats.flaky || 0);
      f = r.stats.unexpected + (r.errors || []).length;
    } catch {}
    console.log(`${p} passed, ${f} failed`);
  ' "$json"
  rm -f "$json"
}
