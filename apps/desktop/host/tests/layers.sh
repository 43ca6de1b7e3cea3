#!/usr/bin/env bash
# The host's layer rules, checked on every #include of src/ and tools/:
#   base      → base only
#   platform  → base, platform
#   vault     → base, platform, vault
#   lib       → base, platform, vault, lib
#   webview   → base, webview
#   app       → anything (start-up wires the layers together)
#   pelundo-cmd (tools/pelundo_cmd.cpp) → base, platform, vault, lib
# and only webview/, app/ and the window tools may include the toolkit (GTK, WebKit).
# The operating system is the platform layer's alone, chosen by file name at build time
# (apps/desktop/host/cmake/platform_sources.cmake), never by the preprocessor:
#   - no #if/#ifdef on the system (_WIN32, __linux__, …) anywhere, platform/ included;
#   - base, vault and lib include no system header (POSIX, Win32, the session's services);
#   - in platform/, Win32 headers only in *_win32.cpp and win32.hpp, POSIX and session headers
#     only in *_posix.cpp; the shared files include neither.
# Usage: layers.sh HOST_DIR   Prints one line per broken rule; fails when there is one.
set -euo pipefail
host=${1:?usage: layers.sh HOST_DIR}
cd "$host"
declare -A allowed=(
  [base]="base"
  [platform]="base platform"
  [vault]="base platform vault"
  [lib]="base platform vault lib"
  [webview]="base webview"
)
broken=0
os_conditional='^[[:space:]]*#[[:space:]]*(if|ifdef|ifndef|elif)\b.*\b(_WIN32|_WIN64|WIN32|_MSC_VER|__MINGW32__|__MINGW64__|__linux__|__linux|__gnu_linux__|__unix__|__unix|__APPLE__|__MACH__|__CYGWIN__|__FreeBSD__|_POSIX_VERSION|_POSIX_C_SOURCE)\b'
include_of='^[[:space:]]*#[[:space:]]*include[[:space:]]+<'
win32_headers="${include_of}(windows|win[a-z0-9]*|dpapi|shlobj|knownfolders|bcrypt|ntstatus|objbase|combaseapi|shellapi|ole2|io|direct)\.h>"
posix_headers="${include_of}(unistd|fcntl|dirent|pwd|grp|poll|termios|dlfcn|pthread|spawn|syslog)\.h>|${include_of}sys/"
session_headers="${include_of}(libsecret|gio|glib)(/|\.h)"
forbid() {  # FILE REASON PATTERN
  if grep -nE "$3" "$1"; then
    echo "$1: $2"
    broken=1
  fi
}
os_check() {  # FILE LAYER
  local file=$1 layer=$2 name=${1##*/}
  forbid "$file" "chooses the operating system with the preprocessor (use a *_posix/*_win32 file)" "$os_conditional"
  case "$layer" in
    base|vault|lib)
      forbid "$file" "$layer may not include a system header (that is the platform layer's)" \
        "$win32_headers|$posix_headers|$session_headers" ;;
    platform)
      [[ $name == *_win32.cpp || $name == win32.hpp ]] ||
        forbid "$file" "only *_win32.cpp and win32.hpp may include Win32 headers" "$win32_headers"
      [[ $name == *_posix.cpp ]] ||
        forbid "$file" "only *_posix.cpp may include POSIX or session headers" "$posix_headers|$session_headers" ;;
  esac
}
check() {  # FILE LAYER ALLOWED...
  local file=$1 layer=$2; shift 2
  local target
  while IFS= read -r target; do
    local top=${target%%/*}
    [ "$top" = "$target" ] && continue  # a generated header (config.hpp) or a local one
    if [[ " $* " != *" $top "* ]]; then
      echo "$file: $layer may not include $target"
      broken=1
    fi
  done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]+"([^"]+)".*/\1/p' "$file")
  if [ "$layer" != webview ] && [ "$layer" != app ] &&
     grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]+<(gtk|gdk|webkit|webkit2|jsc|libsoup)/' "$file"; then
    echo "$file: $layer may not include the toolkit"
    broken=1
  fi
}
for layer in "${!allowed[@]}"; do
  while IFS= read -r file; do
    # shellcheck disable=SC2086
    check "$file" "$layer" ${allowed[$layer]}
    os_check "$file" "$layer"
  done < <(find "src/$layer" -name '*.[ch]pp')
done
check tools/pelundo_cmd.cpp pelundo-cmd base platform vault lib
forbid tools/pelundo_cmd.cpp "chooses the operating system with the preprocessor" "$os_conditional"
while IFS= read -r file; do
  forbid "$file" "chooses the operating system with the preprocessor" "$os_conditional"
done < <(find src/app -name '*.[ch]pp')
[ "$broken" -eq 0 ] && echo "host layers: every include follows the rules, and only the platform layer's own files meet the operating system"
exit "$broken"
