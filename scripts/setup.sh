#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing need.
# Safe to run again: it only calls apt-get when something is missing.
# Packages named as arguments are installed too (scripts/windows.sh names its own).
set -euo pipefail

packages=(
  # build
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev
  qt6-webengine-dev libqt6webenginecore6-bin libxcb1-dev
  # the layouts' Japanese Gothic face
  fonts-ipafont-gothic
  # tests and screenshots under a virtual X display
  xvfb xauth
  # the Wayland session of the tests, benchmarks and picture: weston with
  # its screenshooter, and Qt's Wayland platform
  weston qt6-wayland
  # the screen-reader check: the AT-SPI bus in a session bus of its own
  at-spi2-core python3-pyatspi dbus dbus-daemon dbus-x11
  # validators of the menu entry and the AppStream metainfo, of the Debian
  # package, and of the licence and copyright of every file
  desktop-file-utils appstream lintian reuse
  # reading back the worksheets' PDF
  poppler-utils
  # the clang builds (Debian's clang 14, which scripts/test.sh uses, and
  # clang 16), scripts/fuzz.sh (libFuzzer comes with clang's runtime) and the
  # soak's leak check
  clang clang-16 libclang-rt-14-dev valgrind
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
