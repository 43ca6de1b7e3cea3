#!/usr/bin/env bash
# The desktop integration files: the menu entry and the AppStream metadata validate, and
# `cmake --install` lays out the binary, the entry, the metadata and every icon size where a
# Linux desktop looks for them (the installed tree validates as a whole too).
source "$(dirname "$0")/../lib.sh"
PKG="$ROOT/apps/desktop/packaging"
ID=app.tessarin.desktop
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0; failed=0

# check NAME COMMAND...: one counted check; its output is shown only when it fails.
check() {
  local name=$1; shift
  if out=$("$@" 2>&1); then
    passed=$((passed + 1)); echo "ok - $name"
  else
    failed=$((failed + 1)); echo "not ok - $name"; printf '%s\n' "$out" | sed 's/^/    /'
  fi
}

icon_sizes() {
  local size dims
  for size in 16 24 32 48 64 128 256 512; do
    dims=$(identify -format '%wx%h' "$1/share/icons/hicolor/${size}x${size}/apps/$ID.png") || return 1
    [ "$dims" = "${size}x${size}" ] || { echo "${size}x${size} icon is $dims"; return 1; }
  done
}

laid_out() {
  local f
  for f in bin/pelundo share/applications/$ID.desktop share/metainfo/$ID.metainfo.xml \
    share/icons/hicolor/scalable/apps/$ID.svg share/doc/pelundo/copyright share/doc/pelundo/changelog.gz; do
    [ -f "$1/$f" ] || { echo "missing $f"; return 1; }
  done
  [ -x "$1/bin/pelundo" ] || { echo "bin/pelundo is not executable"; return 1; }
}

check "desktop-file-validate accepts the menu entry" desktop-file-validate "$PKG/$ID.desktop"
check "appstreamcli accepts the metainfo" appstreamcli validate --no-net --pedantic "$PKG/$ID.metainfo.xml"
check "cmake --install runs" cmake --install "$BUILD" --prefix "$work/usr"
check "the install puts every file in its standard place" laid_out "$work/usr"
check "every PNG icon has the size its folder names" icon_sizes "$work/usr"
check "the installed tree validates (entry, metadata, icon)" appstreamcli validate-tree --no-net "$work"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
