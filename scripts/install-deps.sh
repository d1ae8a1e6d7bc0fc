#!/usr/bin/env bash
# Installs what building and testing vellumix needs on Debian 12, skipping
# what is already there. Run as root.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config python3
  libwxgtk3.2-dev wx3.2-i18n libgtk-3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libssl-dev zlib1g-dev openssl coreutils
  xvfb xauth xdotool x11-utils
  at-spi2-core python3-pyatspi dbus-daemon
  desktop-file-utils appstream shared-mime-info libxml2-utils dpkg-dev file
  gettext locales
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

# The Japanese-locale test runs under LANG=ja_JP.UTF-8: without the locale
# the C library can't set it and the toolkit knows no language.
if ! grep -qix 'ja_JP.utf8' <<<"$(locale -a 2>/dev/null)"; then
  echo "Generating the locale ja_JP.UTF-8"
  sed -i 's/^# *\(ja_JP.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -qx 'ja_JP.UTF-8 UTF-8' /etc/locale.gen || echo 'ja_JP.UTF-8 UTF-8' >>/etc/locale.gen
  locale-gen
fi
