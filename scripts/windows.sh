#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds menseki for 64-bit Windows with MinGW-w64 against a minimal Qt
# built from Debian's own qt6-base source, and proves it under Wine: installs
# what is missing, builds that Qt, starts the session (an X display and Wine's
# server in menseki's Wine prefix) and runs the CMake workflow `windows` in it
# (build, packages, tests). Safe to run again: Qt is built once into a cache
# folder outside the tree and rebuilt only when its configuration changes.
# With a command (scripts/windows.sh ctest --test-dir build-windows -L windows)
# the script runs that command in the session instead of the workflow; with
# --qt it stops once Qt is built.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/xvfb.sh"

step() { printf '\n== [%d s] %s\n' "$SECONDS" "$*"; }
trap 'echo "windows.sh: line $LINENO failed: $BASH_COMMAND" >&2' ERR

# --- packages ---------------------------------------------------------------
"$root/scripts/setup.sh" windows
# The learning record store that windows_lrs sends to.
"$root/scripts/lrs.sh" > /dev/null

# --- Qt for Windows, built once from Debian's qt6-base source ---------------
. "$root/scripts/qt-cross.sh"
cross_qt windows
[ "${1:-}" = --qt ] && exit 0
qt="$qt_prefix"
cache="$qt_cache"
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

# --- the session -------------------------------------------------------------
# A private X display, and Wine's server kept up between the programs as a
# Windows session would be; both stopped on every way out.
export WINEPREFIX="$cache/wine" WINEDEBUG=-all
stop_session() {
  timeout 30 wineserver -k 2> /dev/null || true
  stop_virtual_display
}
trap stop_session EXIT
start_virtual_display
# Programs left over from an interrupted run would keep the old display.
timeout 30 wineserver -k 2> /dev/null || true
timeout 60 wineserver -w
mkdir -p "$WINEPREFIX"
wineserver -p
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  step "Preparing the Wine prefix $WINEPREFIX"
  # No Mono or Gecko: nothing here is .NET or shows HTML.
  WINEDLLOVERRIDES="mscoree,mshtml=" timeout 300 wineboot --init > /dev/null 2>&1
fi
wine_reg() { timeout 60 wine reg add "$1" /v "$2" /d "$3" /f > /dev/null; }
# Without a window manager, Wine waits 2 s at every window close for one to
# answer unless its windows are unmanaged; the tests close many. The windows
# that are pictured and timed stay managed: then the X window is the client
# area alone, as on Linux, with no frame drawn by Wine.
wine_reg 'HKCU\Software\Wine\X11 Driver' Managed N
for exe in menseki.exe bench_bare_window.exe; do
  wine_reg "HKCU\\Software\\Wine\\AppDefaults\\$exe\\X11 Driver" Managed Y
done

# --- menseki for Windows, in that session -------------------------------------
# The pictures are compared with the Linux build's (the preset's
# MENSEKI_LINUX_BUILD), whose bench_startup also times the start.
step "The Linux build in $root/build"
"$root/scripts/build.sh" > /dev/null
export MENSEKI_QT_WINDOWS="$qt"
export CMAKE_BUILD_PARALLEL_LEVEL="$jobs" CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$jobs}"
if [ $# -gt 0 ]; then
  step "In the session: $*"
  (cd "$root" && "$@")
else
  step "The workflow windows: building into $root/build-windows, packing and testing under Wine"
  (cd "$root" && cmake --workflow --preset windows)
fi
step "Done"
