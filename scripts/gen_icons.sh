#!/bin/sh
# Renders the program icons (resources/icons/*.svg) into the PNG sizes the
# desktop's icon theme uses, resources/icons/<size>/<name>.png. The PNGs are
# committed, so a build needs no renderer; run this after changing a drawing.
# Needs rsvg-convert (librsvg2-bin).
set -e
cd "$(dirname "$0")/.."
for svg in resources/icons/*.svg; do
  name=$(basename "$svg" .svg)
  for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "resources/icons/$size"
    rsvg-convert -w "$size" -h "$size" "$svg" -o "resources/icons/$size/$name.png"
  done
done
