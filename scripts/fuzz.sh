#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/<Name>Fuzz.cpp) with clang and runs each
# for N seconds: scripts/fuzz.sh [N]  (default 30).
# The build goes to $FUZZ_BUILD_DIR (default build-fuzz/); the growing corpus
# of each target lives in fuzz/corpus-<Name>/ (not committed) and starts from
# the committed seeds in fuzz/seeds/<Name>/ when there are any. Crash inputs
# are written into the build directory.
set -euo pipefail

seconds="${1:-30}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"

targets=()
for src in "$root"/fuzz/*Fuzz.cpp; do
  [ -e "$src" ] && targets+=("$(basename "$src" .cpp)")
done
if [ "${#targets[@]}" -eq 0 ]; then
  echo "no fuzz targets"
  exit 0
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DVELLUMIX_FUZZ=ON -DVELLUMIX_GUI=OFF \
  -DVELLUMIX_TESTS=OFF -DVELLUMIX_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target "${targets[@]}" -j2

passed=0
failed=0
for target in "${targets[@]}"; do
  corpus="$root/fuzz/corpus-$target"
  mkdir -p "$corpus"
  dirs=("$corpus")
  [ -d "$root/fuzz/seeds/$target" ] && dirs+=("$root/fuzz/seeds/$target")
  if "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$build/$target-" "${dirs[@]}"; then
    echo "$target: passed"
    passed=$((passed + 1))
  else
    echo "$target: FAILED"
    failed=$((failed + 1))
  fi
done
echo "fuzz targets without findings: $passed of $((passed + failed))"
[ "$failed" -eq 0 ]
