#!/bin/sh
# Starts vellumix in a virtual X server with a few files (computed at once)
# and saves a picture of its main window:
#   scripts/main-window-screenshot.sh [PROGRAM_DIR] [OUT.png] [list|verified]
# PROGRAM_DIR is the folder of the program (default build; /usr/bin for the
# installed one). "list" (the default) adds two folders; "verified" opens a
# SHA-256 checksum file of the same files, one value of which is wrong, so
# the list shows OK rows and an NG row (the message box that reports the
# problem is answered before the picture is taken).
# Needs xvfb-run, xdotool and ImageMagick's import and compare. The program
# runs with a settings file and a home of its own in a temporary directory,
# never the user's.
set -e
build=${1:-build}
out=${2:-main-window.png}
mode=${3:-list}
case "$out" in /*) ;; *) out="$(pwd)/$out" ;; esac
case "$build" in /*) ;; *) build="$(pwd)/$build" ;; esac
work=$(mktemp -d /tmp/vellumix.XXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/photos/2026" "$work/docs"
printf 'holiday' > "$work/photos/2026/beach.jpg"
printf 'mountains' > "$work/photos/2026/hills.jpg"
head -c 3000000 /dev/zero > "$work/photos/2026/video.mp4"
printf 'report text\r\n' > "$work/docs/report.txt"
printf 'notes' > "$work/docs/notes.md"
printf 'AutoStartCompute=1\n' > "$work/settings.ini"
set -- "$work/photos" "$work/docs"
if [ "$mode" = verified ]; then
  # The checksum file is read as SHA-256 without the question that a
  # dropped checksum file asks first.
  printf '[ChecksumInfos/001]\nHashType=SHA-256\nFileName=*.sha256\n' >> "$work/settings.ini"
  # Room for the values and the statuses.
  printf '[FrameSize]\nWidth=980\nHeight=330\n' >> "$work/settings.ini"
  # (one width per column id, 001 the first; the list ends at a gap)
  printf '[ItemWidths]\n001=100\n002=230\n003=100\n004=100\n005=100\n006=100\n007=100\n008=100\n009=100\n010=180\n011=180\n012=240\n' >> "$work/settings.ini"
  (cd "$work" && sha256sum photos/2026/* docs/*) > "$work/backup.sha256"
  # hills.jpg changed after the list was made.
  printf 'mountain' > "$work/photos/2026/hills.jpg"
  set -- "$work/backup.sha256"
fi
HOME="$work" XDG_CONFIG_HOME="$work/.config" xvfb-run -a -s "-screen 0 1200x800x24" sh -c '
  program=$1 work=$2 out=$3; shift 3
  "$program" -i "$work/settings.ini" "$@" &
  pid=$!
  main=$(xdotool search --sync --onlyvisible --name "^vellumix$" | head -n 1)
  if [ $# -eq 1 ]; then
    # A check ends with its message box: wait for it (at most 30 s).
    for i in $(seq 1 150); do
      [ "$(xdotool search --onlyvisible --name "^vellumix$" | wc -l)" -ge 2 ] && break
      sleep 0.2
    done
  fi
  # Done when two pictures half a second apart are the same (at most 30 s).
  import -window root "$work/last.png"
  for i in $(seq 1 60); do
    sleep 0.5
    # A second window of that name is the message box of a finished check.
    for w in $(xdotool search --onlyvisible --name "^vellumix$"); do
      if [ "$w" != "$main" ]; then xdotool windowfocus --sync "$w" key Return; fi
    done
    import -window root "$work/now.png"
    if compare -metric AE "$work/last.png" "$work/now.png" null: 2>/dev/null; then break; fi
    mv "$work/now.png" "$work/last.png"
  done
  import -window "$main" "$out"
  kill $pid
' sh "$build/vellumix" "$work" "$out" "$@"
echo "saved $out"
