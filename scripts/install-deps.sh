#!/usr/bin/env bash
# Installs what building and testing vellumix needs on Debian 12, skipping
# what is already there. Run as root.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config python3
  libwxgtk3.2-dev wx3.2-i18n
  libgtest-dev libgmock-dev libbenchmark-dev
  libssl-dev zlib1g-dev openssl coreutils
  xvfb xauth xdotool x11-utils
  desktop-file-utils appstream shared-mime-info libxml2-utils dpkg-dev file
  clang libclang-rt-14-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
