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
  done < <(find "src/$layer" -name '*.[ch]pp')
done
check tools/pelundo_cmd.cpp pelundo-cmd base platform vault lib
[ "$broken" -eq 0 ] && echo "host layers: every include follows the rules"
exit "$broken"
