#!/usr/bin/env bash
# Browser tests of the interface's preview build (no host; test portfolios through ?fixture=):
# builds it into apps/desktop/dist-preview, serves it on a free loopback port with the window's
# content-security policy, and runs Playwright with Debian's Chromium (one browser, one server).
source "$(dirname "$0")/../lib.sh"
source "$ROOT/scripts/playwright.sh"
cd "$UI"
if ! npx vite build --mode preview --outDir ../dist-preview --emptyOutDir --logLevel warn; then
  echo "0 passed, 1 failed"
  exit 1
fi
run_playwright "$ROOT/apps/desktop/dist-preview" ""
