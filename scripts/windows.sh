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
# the script runs that command in the session instead of the workflow.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/xvfb.sh"

step() { printf '\n== [%d s] %s\n' "$SECONDS" "$*"; }
trap 'echo "windows.sh: line $LINENO failed: $BASH_COMMAND" >&2' ERR

# --- packages ---------------------------------------------------------------
"$root/scripts/setup.sh" windows

# --- Qt for Windows, built once from Debian's qt6-base source ---------------
# The same Qt release as the host tools of qt6-base-dev-tools, which the cross
# build runs (moc, rcc, uic).
qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)"   # e.g. 6.4.2+dfsg-10
qt_upstream="${qt_version%%+*}"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/menseki"
qt="$cache/qt-win-$qt_upstream"
src="$cache/src/qtbase-$qt_version"
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

# A minimal Qt: Core, Gui, Widgets, Test and OpenGL, with the windows and
# offscreen platform plugins. Debian's source leaves out src/3rdparty/wintab,
# hence no tablet events. Direct2D stays: Qt 6.4 builds its DirectWrite font
# database only with it. OpenGL stays: the home-page button prepares a
# QOpenGLContext.
qt_configure=(
  -prefix "$qt" -release -shared -opensource -confirm-license
  -xplatform win32-g++ -qt-host-path /usr
  -nomake examples -nomake tests
  -no-dbus -no-feature-sql -no-feature-network -no-feature-tabletevent
  -no-feature-printsupport -no-feature-concurrent -no-feature-xml
  -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
  -- -DCMAKE_TOOLCHAIN_FILE="$qt/mingw-w64-x86_64.cmake"
  # Qt's messages name its source files relative to the source folder.
  -DCMAKE_C_FLAGS="-ffile-prefix-map=$src/=qtbase/" -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$src/=qtbase/"
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
)
# What decides the build: the source release, the configure line and the
# toolchain file. A change in any of them rebuilds Qt.
qt_stamp="$qt_version ${qt_configure[*]} $(sha256sum < "$root/cmake/mingw-w64-x86_64.cmake")"

if [ "$(cat "$qt/menseki-configure.txt" 2>/dev/null)" != "$qt_stamp" ]; then
  step "Building Qt $qt_upstream for Windows into $qt"
  src="$("$root/scripts/qt-source.sh")"
  qt_build="$cache/qt-win-build"
  rm -rf "$qt_build" "$qt"
  mkdir -p "$qt_build" "$qt"
  # Qt keeps the toolchain file's path for the programs built with it: the
  # file lives in Qt's folder, not in this clone.
  cp "$root/cmake/mingw-w64-x86_64.cmake" "$qt/"
  (cd "$qt_build" && "$src/configure" "${qt_configure[@]}" > configure.log 2>&1) ||
    { tail -50 "$qt_build/configure.log"; exit 1; }
  cmake --build "$qt_build" --parallel "$jobs" > "$qt_build/build.log" 2>&1 ||
    { grep -m20 -B2 -A10 'error' "$qt_build/build.log" || tail -50 "$qt_build/build.log"; exit 1; }
  cmake --install "$qt_build" > /dev/null
  printf '%s' "$qt_stamp" > "$qt/menseki-configure.txt"
  rm -rf "$qt_build"
fi

# --- the session -------------------------------------------------------------
# A private X display, and Wine's server kept up between the programs as a
# Windows session would be; both stopped on every way out.
display_file="$(mktemp)"
xvfb_pid=""
export WINEPREFIX="$cache/wine" WINEDEBUG=-all
stop_session() {
  timeout 30 wineserver -k 2> /dev/null || true
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2> /dev/null || true
    timeout 10 tail --pid="$xvfb_pid" -f /dev/null || kill -9 "$xvfb_pid" 2> /dev/null || true
  fi
  rm -f "$display_file"
}
trap stop_session EXIT
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset 5> "$display_file" 2> /dev/null &
xvfb_pid=$!
for _ in $(seq 300); do
  [ -s "$display_file" ] && break
  kill -0 "$xvfb_pid" 2> /dev/null || { echo "Xvfb did not start." >&2; exit 1; }
  sleep 0.1
done
[ -s "$display_file" ] || { echo "Xvfb gave no display within 30 s." >&2; exit 1; }
export DISPLAY=":$(cat "$display_file")"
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
