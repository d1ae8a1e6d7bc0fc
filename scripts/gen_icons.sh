#!/bin/sh
# Renders the program icon (resources/icons/vellumix.svg) into the PNG sizes
# the desktop's icon theme uses, resources/icons/<size>/vellumix.png. (The
# busy variant is only a window icon, built into the program.) The PNGs are
# committed, so a build needs no renderer; run this after changing a drawing.
# Needs rsvg-convert (librsvg2-bin).
set -e
cd "$(dirname "$0")/.."
for svg in resources/icons/vellumix.svg; do
  name=$(basename "$svg" .svg)
  for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "resources/icons/$size"
    rsvg-convert -w "$size" -h "$size" "$svg" -o "resources/icons/$size/$name.png"
  done
done
