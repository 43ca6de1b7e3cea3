#!/usr/bin/env bash
# Builds the Debian package, checks its contents (dpkg --contents; lintian when installed),
# installs it with apt on this machine and starts the installed application under Xvfb in a
# throwaway home with a private keyring, saving a screenshot of its window.
# Usage: bash scripts/package-deb.sh [OUT_DIR]
#   OUT_DIR defaults to <build dir>-deb/out; the build dir is PELUNDO_DEB_BUILD_DIR, else
#   $PELUNDO_BUILD_DIR-deb (build-deb beside the shared build/).
source "$(dirname "$0")/lib.sh"
source "$ROOT/scripts/xvfb.sh"
DEB_BUILD="${PELUNDO_DEB_BUILD_DIR:-$BUILD-deb}"
OUT="$(mkdir -p "${1:-$DEB_BUILD/out}" && cd "${1:-$DEB_BUILD/out}" && pwd)"
ID=app.tessarin.desktop

# The setup's optimised build with debug info (its objects are shared through ccache); CPack
# strips the binary it packs.
log "building into $DEB_BUILD"
PELUNDO_BUILD_DIR="$DEB_BUILD" \
  PELUNDO_CMAKE_ARGS="-DCMAKE_INSTALL_PREFIX=/usr -DPELUNDO_TESTS=OFF -DPELUNDO_BACKEND=OFF ${PELUNDO_CMAKE_ARGS:-}" \
  bash "$ROOT/scripts/setup.sh"

log "cpack"
rm -f "$OUT"/pelundo_*.deb
(cd "$DEB_BUILD" && cpack -G DEB -B "$OUT" >/dev/null)
deb=$(ls "$OUT"/pelundo_*.deb)
log "package: $deb ($(du -h "$deb" | cut -f1))"

dpkg-deb --info "$deb" | sed -n '/Package:/,$p'
contents=$(dpkg-deb --contents "$deb")
printf '%s\n' "$contents"
for f in ./usr/bin/pelundo "./usr/share/applications/$ID.desktop" "./usr/share/metainfo/$ID.metainfo.xml" \
  "./usr/share/icons/hicolor/scalable/apps/$ID.svg" "./usr/share/icons/hicolor/256x256/apps/$ID.png" \
  ./usr/share/doc/pelundo/copyright; do
  grep -q " $f\$" <<<"$contents" || { echo "the package lacks $f" >&2; exit 1; }
done
depends=$(dpkg-deb --field "$deb" Depends)
grep -q 'libsqlcipher1 (>= 4' <<<"$depends" || { echo "Depends lacks SQLCipher 4: $depends" >&2; exit 1; }

if command -v lintian >/dev/null; then
  log "lintian"
  lintian --info "$deb" | tee "$OUT/lintian.txt" || true
  if grep -q '^E:' "$OUT/lintian.txt"; then echo "lintian reports errors" >&2; exit 1; fi
else
  log "lintian is not installed: skipped"
fi

log "apt-get install $deb"
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall "$deb" >/dev/null
[ -x /usr/bin/pelundo ] || { echo "the installed binary is missing" >&2; exit 1; }

log "starting the installed application under Xvfb"
start_xvfb
home=$(mktemp -d)
app_pid=""
win_pid=""
finish() {
  # The window's own process first: the session around it then ends by itself.
  if [ -n "$win_pid" ]; then kill "$win_pid" 2>/dev/null || true; fi
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; fi
  stop_xvfb
  rm -rf "$home"
}
trap finish EXIT
# The keyring session runs the installed binary by its name, as the menu entry does.
bash "$ROOT/scripts/keyring-session.sh" "$home" bash -c 'exec pelundo' >"$OUT/run.log" 2>&1 &
app_pid=$!
window=""
for _ in $(seq 1 300); do
  window=$(xdotool search --classname "^$ID\$" 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && break
  kill -0 "$app_pid" 2>/dev/null || { cat "$OUT/run.log" >&2; echo "the installed app exited" >&2; exit 1; }
  sleep 0.1
done
[ -n "$window" ] || { echo "no window of class $ID appeared" >&2; exit 1; }
win_pid=$(xdotool getwindowpid "$window" 2>/dev/null || true)
log "window $window: \"$(xdotool getwindowname "$window")\""
# Time for the vault to be created and the first screen to paint.
sleep 8
import -display "$DISPLAY" -window root "$OUT/installed.png"
log "screenshot: $OUT/installed.png"
echo "package ok: $deb"
