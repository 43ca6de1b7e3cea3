#!/usr/bin/env bash
# Installs every system and npm dependency, then builds the interface and the host.
# Idempotent: a machine that already has everything only rebuilds what changed.
source "$(dirname "$0")/lib.sh"

add_backports() {
  # Copy the system's own bookworm entry so no mirror host is hard-coded.
  local target=/etc/apt/sources.list.d/pelundo-backports.sources
  [ -f "$target" ] && return 0
  local src
  src=$(grep -l -E '^Suites:.*\bbookworm\b' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n1 || true)
  if [ -n "$src" ]; then
    awk 'BEGIN{RS="";ORS="\n\n"} /Suites:[^\n]*bookworm([ \n]|$)/ {
           sub(/Suites:[^\n]*/, "Suites: bookworm-backports"); print; exit }' "$src" | as_root tee "$target" >/dev/null
  else
    grep -h -E '^deb .* bookworm( |$)' /etc/apt/sources.list 2>/dev/null | head -n1 \
      | sed -E 's/ bookworm( |$)/ bookworm-backports\1/' | as_root tee /etc/apt/sources.list.d/pelundo-backports.list >/dev/null
  fi
  APT_UPDATED=0
}

APT_UPDATED=0
apt_install() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$APT_UPDATED" = 0 ]; then as_root apt-get update -qq; APT_UPDATED=1; fi
  log "apt-get install ${missing[*]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" >/dev/null
}

install_system() {
  mapfile -t pkgs < <(cat "$ROOT"/scripts/packages/*.txt | sed -e 's/#.*//' -e '/^\s*$/d')
  apt_install "${pkgs[@]}"
  # The stock SQLCipher 3.4 lacks UPSERT and JSON1; 4.x comes from backports.
  if ! dpkg-query -W -f='${Version}' libsqlcipher-dev 2>/dev/null | grep -q '^4'; then
    add_backports
    if [ "$APT_UPDATED" = 0 ]; then as_root apt-get update -qq; APT_UPDATED=1; fi
    log "apt-get install -t bookworm-backports libsqlcipher-dev"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
      -t bookworm-backports libsqlcipher-dev >/dev/null
  fi
  command -v node >/dev/null || apt_install nodejs npm
}

install_npm() {
  cd "$UI"
  local stamp=node_modules/.pelundo-lock
  if [ ! -f "$stamp" ] || ! cmp -s package-lock.json "$stamp"; then
    log "npm ci"
    PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
    cp package-lock.json "$stamp"
  fi
}

# The hosted backend's project URL and publishable key are fixed at build time: set
# PELUNDO_BACKEND_URL / PELUNDO_BACKEND_KEY to build them into the interface and the host's policy.
build_ui() {
  log "building the interface"
  local env=()
  [ -n "${PELUNDO_BACKEND_URL:-}" ] && env+=("VITE_BACKEND_URL=$PELUNDO_BACKEND_URL")
  [ -n "${PELUNDO_BACKEND_KEY:-}" ] && env+=("VITE_BACKEND_KEY=$PELUNDO_BACKEND_KEY")
  (cd "$UI" && env "${env[@]}" npm run --silent build)
}

build_host() {
  log "building the host"
  local args=()
  [ -n "${PELUNDO_BACKEND_URL:-}" ] && args+=("-DPELUNDO_BACKEND_URL=$PELUNDO_BACKEND_URL")
  [ -n "${PELUNDO_BACKEND_KEY:-}" ] && args+=("-DPELUNDO_BACKEND_KEY=$PELUNDO_BACKEND_KEY")
  # shellcheck disable=SC2086
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE="${PELUNDO_BUILD_TYPE:-RelWithDebInfo}" \
    "${args[@]}" ${PELUNDO_CMAKE_ARGS:-} >/dev/null
  cmake --build "$BUILD" -j"$(nproc)"
}

install_system
install_npm
build_ui
build_host
