#!/bin/sh
# Saves a picture of the main window with a few rows, grabbed in a virtual
# X server by the main window test: scripts/main-window-screenshot.sh BUILD_DIR OUT.png
set -e
build=${1:-build}
out=${2:-main-window.png}
case "$out" in /*) ;; *) out="$(pwd)/$out" ;; esac
VELLUMIX_SCREENSHOT="$out" xvfb-run -a -s "-screen 0 1280x1024x24" \
  "$build/tests/MainFrameTest" --gtest_filter='MainFrameListTest.ScreenGrabShowsTheWindow'
echo "saved $out"
