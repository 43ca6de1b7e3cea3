#!/usr/bin/env bash
# Redraws the application's PNG icons from its SVG (needs rsvg-convert, package librsvg2-bin).
# The PNGs are committed, so building and packaging need nothing of this.
source "$(dirname "$0")/lib.sh"
dir="$ROOT/apps/desktop/packaging/icons"
for size in 16 24 32 48 64 128 256 512; do
  rsvg-convert -w "$size" -h "$size" "$dir/app.tessarin.desktop.svg" -o "$dir/$size.png"
done
log "icons written to $dir"
