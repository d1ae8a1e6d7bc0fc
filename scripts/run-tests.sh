#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the core tests and
# the GUI tests (under a virtual display), first in a release build, then
# the desktop files' validators and the Debian package's install and
# removal (scripts/package-check.sh), then short runs of the fuzz targets,
# then a build with AddressSanitizer and UndefinedBehaviorSanitizer.
# VELLUMIX_QUICK=1 runs the release build and the package check only.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

run_suite() {
  local dir=$1 type=$2
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DVELLUMIX_BENCH=OFF
  cmake --build "$dir" -j "$jobs"
  # -noreset: by default the virtual X server resets whenever its last client
  # disconnects, and a test process connecting during that reset finds no
  # display. The tests start and end many clients one after another.
  (cd "$dir" && xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest --output-on-failure -j "$jobs" --timeout 600)
}

run_suite build-test Release
bash scripts/package-check.sh build-test
if [ "${VELLUMIX_QUICK:-0}" != 1 ]; then
  bash scripts/fuzz.sh 20
  run_suite build-asan Asan
fi
