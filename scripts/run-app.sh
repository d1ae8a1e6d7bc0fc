#!/usr/bin/env bash
# Installs what is missing, builds vellumix and starts it with the given
# file names.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELLUMIX_TESTS=OFF -DVELLUMIX_BENCH=OFF >/dev/null
cmake --build "$root/build" -j "$(nproc)" --target vellumix vellumix-cli
exec "$root/build/vellumix" "$@"
