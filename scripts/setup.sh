#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages of the sets named (run unless one is named):
#   run      building and running the program (scripts/run.sh)
#   test     run, and what the test suite and its checks need (scripts/test.sh)
#   windows  run, and the cross build for Windows and its tests under Wine
#            (scripts/windows.sh)
# Other arguments are more packages to install. Safe to run again: it only
# calls apt-get when something is missing.
set -euo pipefail

run=(
  # build
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev
  qt6-webengine-dev libqt6webenginecore6-bin libxcb1-dev
  # the version and date from data/changelog (dpkg-parsechangelog), and the
  # Debian package's library dependencies (dpkg-shlibdeps)
  dpkg-dev
  # the layouts' Japanese Gothic face
  fonts-ipafont-gothic
  # a virtual X display where there is none
  xvfb
  # Qt's Wayland platform, which a Wayland desktop runs the program on
  qt6-wayland
)
test=(
  # the Wayland session of the tests, benchmarks and picture: weston with
  # its screenshooter
  weston
  # the screen-reader check: the AT-SPI bus in a session bus of its own
  at-spi2-core python3-pyatspi dbus dbus-daemon dbus-x11
  # validators of the menu entry and the AppStream metainfo, of the Debian
  # package, and of the licence and copyright of every file
  desktop-file-utils appstream lintian reuse
  # reading back the worksheets' PDF
  poppler-utils
  # the learning record store of the record's tests (scripts/lrs.sh), from npm
  nodejs
  # the clang builds (Debian's clang 14, which scripts/test.sh uses, and
  # clang 16), scripts/fuzz.sh (libFuzzer comes with clang's runtime) and the
  # soak's leak check
  clang clang-16 libclang-rt-14-dev valgrind
)
windows=(
  g++-mingw-w64-x86-64-posix   # the cross compilers, POSIX threads
  ninja-build patch            # Qt builds with ninja from a patched copy (apt-get source unpacks with dpkg-dev's dpkg-source)
  wine wine64                  # running the result
  xdotool imagemagick          # clicking and taking pictures under Xvfb
  wixl msitools                # the MSI, and reading it back
  osslsigncode openssl         # signing, and the throwaway certificate of its test
  nodejs curl python3          # the learning record store of the MSI's test (scripts/lrs.sh), asked and read
)

packages=()
chosen=""
for arg in "$@"; do
  case "$arg" in
    run) chosen+=" run" ;;
    test) chosen+=" run test" ;;
    windows) chosen+=" run windows" ;;
    *) packages+=("$arg") ;;
  esac
done
[ -n "$chosen" ] || chosen=run
for set in run test windows; do
  if [[ " $chosen " == *" $set "* ]]; then
    declare -n list="$set"
    packages+=("${list[@]}")
    unset -n list
  fi
done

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
# Another apt-get (an unattended upgrade, a second script) may hold dpkg's
# lock for a while: wait for it rather than fail.
$sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
