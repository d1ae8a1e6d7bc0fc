#!/bin/sh
# Starts vellumix in a virtual X server with a few files (computed at once)
# and saves a picture of its window:
#   scripts/main-window-screenshot.sh [BUILD_DIR] [OUT.png]
# Needs xvfb-run, xdotool and ImageMagick's import and compare. The program
# runs with a settings file and a home of its own in a temporary directory,
# never the user's.
set -e
build=${1:-build}
out=${2:-main-window.png}
case "$out" in /*) ;; *) out="$(pwd)/$out" ;; esac
case "$build" in /*) ;; *) build="$(pwd)/$build" ;; esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/photos/2026" "$work/docs"
printf 'holiday' > "$work/photos/2026/beach.jpg"
printf 'mountains' > "$work/photos/2026/hills.jpg"
head -c 3000000 /dev/zero > "$work/photos/2026/video.mp4"
printf 'report text\r\n' > "$work/docs/report.txt"
printf 'notes' > "$work/docs/notes.md"
printf 'AutoStartCompute=1\n' > "$work/settings.ini"
HOME="$work" xvfb-run -a -s "-screen 0 1024x700x24" sh -c '
  "$0/vellumix" -i "$1/settings.ini" "$1/photos" "$1/docs" &
  pid=$!
  xdotool search --sync --onlyvisible --name "^vellumix" >/dev/null
  # Done when two pictures half a second apart are the same (at most 30 s).
  import -window root "$1/last.png"
  for i in $(seq 1 60); do
    sleep 0.5
    import -window root "$1/now.png"
    if compare -metric AE "$1/last.png" "$1/now.png" null: 2>/dev/null; then break; fi
    mv "$1/now.png" "$1/last.png"
  done
  import -window root "$2"
  kill $pid
' "$build" "$work" "$out"
echo "saved $out"
