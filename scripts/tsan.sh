#!/usr/bin/env bash
# Builds the tests of the entry list, of the computation of many files, and
# of `check` (which runs that computation on several threads) with
# ThreadSanitizer, and runs them. A data race or a lock-order inversion
# stops the run with TSan's report.
#
#   scripts/tsan.sh [build directory, default build-tsan]
#
# Only these few executables are built (and vellumix-cli, which the check
# tests run), without the window program.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-tsan}
tests=(EntryListTest EntryComputationTest CliCheckTest)
launcher=()
if command -v ccache > /dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLUMIX_GUI=OFF -DVELLUMIX_BENCH=OFF \
  -DCMAKE_CXX_FLAGS=-fsanitize=thread -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=thread "${launcher[@]}"
cmake --build "$dir" -j "$(nproc)" --target "${tests[@]}"
# halt_on_error: the first report fails the test executable (and a report
# inside vellumix-cli fails the check test that ran it).
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
for t in "${tests[@]}"; do
  echo "== $t"
  LC_ALL=C.UTF-8 "$dir/tests/$t"
done
