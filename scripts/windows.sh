#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds menseki for 64-bit Windows with MinGW-w64 against a minimal Qt
# built from Debian's own qt6-base source, assembles the zip, and proves the
# result under Wine. Safe to run again: Qt is built once into a cache folder
# outside the tree and rebuilt only when its configuration changes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/xvfb.sh"

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
step() { printf '\n== [%d s] %s\n' "$SECONDS" "$*"; }
trap 'echo "windows.sh: line $LINENO failed: $BASH_COMMAND" >&2' ERR

# --- packages ---------------------------------------------------------------
packages=(
  g++-mingw-w64-x86-64-posix   # the cross compilers, POSIX threads
  dpkg-dev ninja-build         # apt-get source unpacks with dpkg-source; Qt builds with ninja
  wine wine64                  # running the result
  xdotool imagemagick          # clicking and taking pictures under Xvfb
)
"$root/scripts/setup.sh" "${packages[@]}"

# --- Qt for Windows, built once from Debian's qt6-base source ---------------
# The same Qt release as the host tools of qt6-base-dev-tools, which the cross
# build runs (moc, rcc, uic).
qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)"   # e.g. 6.4.2+dfsg-10
qt_upstream="${qt_version%%+*}"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/menseki"
qt="$cache/qt-win-$qt_upstream"
src="$cache/src/qtbase-$qt_version"
jobs="$(nproc)"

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

# --- menseki for Windows ----------------------------------------------------
# The MinGW runtime DLLs (libstdc++, libgcc_s, winpthread) come from the
# cross compiler's own folders.
cxx=x86_64-w64-mingw32-g++-posix
mingw_dirs=()
for dll in libstdc++-6.dll libwinpthread-1.dll; do
  mingw_dirs+=("$(dirname "$(realpath "$($cxx -print-file-name=$dll)")")")
done
bw="$root/build-windows"
step "Cross-building menseki into $bw"
# Built as on Linux (scripts/build.sh); the zip's copies are stripped.
"$qt/bin/qt-cmake" -S "$root" -B "$bw" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMENSEKI_WERROR=ON -DMENSEKI_BUILD_BROWSER=OFF \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/wine-run.sh" > "$bw.configure.log" 2>&1 ||
  { cat "$bw.configure.log"; exit 1; }
rm -f "$bw.configure.log"
cmake --build "$bw" --parallel "$jobs"

# --- the zip ----------------------------------------------------------------
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$bw/CMakeCache.txt")"
zip_name="menseki-$version-windows-x64"
stage="$bw/$zip_name"
step "Assembling $bw/$zip_name.zip"
rm -rf "$stage" "$bw/$zip_name.zip"
mkdir -p "$stage/platforms"
cp "$bw/bin/menseki.exe" "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$root/LICENSE" "$stage/LICENSE.txt"
# Every DLL these import, and those import in turn, that is Qt's or the MinGW
# runtime's; the others (KERNEL32, USER32, d3d9 ...) are Windows' own.
queue=("$stage/menseki.exe" "$stage/platforms/qwindows.dll")
while [ ${#queue[@]} -gt 0 ]; do
  file="${queue[0]}"
  queue=("${queue[@]:1}")
  while read -r dll; do
    [ -e "$stage/$dll" ] && continue
    for dir in "$qt/bin" "${mingw_dirs[@]}"; do
      if [ -e "$dir/$dll" ]; then
        cp "$dir/$dll" "$stage/"
        queue+=("$stage/$dll")
        break
      fi
    done
  done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
done
x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/platforms/*.dll
if grep -rlF -e "$cache" -e "$root" "$stage"; then
  echo "The files above name folders of this machine." >&2
  exit 1
fi
(cd "$bw" && cmake -E tar cf "$zip_name.zip" --format=zip "$zip_name")
(cd "$stage" && find . -type f | sort | sed 's|^\./|  |')
du -h "$bw/$zip_name.zip" | cut -f1 | sed 's/^/  zip: /'

# --- Wine ---------------------------------------------------------------------
# A private X display for everything Wine does from here on.
display_file="$(mktemp)"
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset 5> "$display_file" 2> /dev/null &
xvfb_pid=$!
export WINEPREFIX="$cache/wine" WINEDEBUG=-all
unpacked=""
trap 'wineserver -k 2> /dev/null || true; kill $xvfb_pid 2> /dev/null || true; rm -rf "$display_file" $unpacked' EXIT
until [ -s "$display_file" ]; do
  kill -0 $xvfb_pid 2> /dev/null || { echo "Xvfb did not start." >&2; exit 1; }
  sleep 0.1
done
export DISPLAY=":$(cat "$display_file")"
# Programs left over from an interrupted run would keep the old display.
wineserver -k 2> /dev/null || true
wineserver -w
# Wine's server stays up between the programs, as a Windows session would.
mkdir -p "$WINEPREFIX"
wineserver -p
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  step "Preparing the Wine prefix $WINEPREFIX"
  # No Mono or Gecko: nothing here is .NET or shows HTML.
  WINEDLLOVERRIDES="mscoree,mshtml=" wineboot --init > /dev/null 2>&1
fi
# Addresses handed to "the default browser" are written down, not opened.
browser_log="$WINEPREFIX/opened-addresses.txt"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >> %q\n' "$browser_log" > "$WINEPREFIX/record-address.sh"
chmod +x "$WINEPREFIX/record-address.sh"
wine_reg() { wine reg add "$1" /v "$2" /d "$3" /f > /dev/null; }
wine_reg 'HKCU\Software\Wine\WineBrowser' Browsers "$WINEPREFIX/record-address.sh"
# Without a window manager, Wine waits 2 s at every window close for one to
# answer unless its windows are unmanaged; the tests close many. The windows
# that are pictured and timed stay managed: then the X window is the client
# area alone, as on Linux, with no frame drawn by Wine.
wine_reg 'HKCU\Software\Wine\X11 Driver' Managed N
for exe in menseki.exe bench_bare_window.exe; do
  wine_reg "HKCU\\Software\\Wine\\AppDefaults\\$exe\\X11 Driver" Managed Y
done
# The build tree's programs find Qt's and the MinGW runtime's DLLs here.
winepath="Z:$qt/bin"
for dir in "${mingw_dirs[@]}"; do winepath+=";Z:$dir"; done

# --- the tests under Wine -----------------------------------------------------
step "Running the Windows build's tests under Wine"
# The offscreen platform on Windows reads fonts only from this folder.
ipa_font="$(dpkg -L fonts-ipafont-gothic | grep -m1 '/ipagp\.ttf$')"
(cd "$bw" &&
  WINEPATH="$winepath" QT_QPA_FONTDIR="Z:$(dirname "$ipa_font")" \
    MENSEKI_MONKEY_EVENTS="${WINDOWS_MONKEY_EVENTS:-20000}" \
    ctest --output-on-failure -j "$jobs" --timeout 900)

# --- pictures beside the Linux build's ------------------------------------------
# Both programs on the same display, one after the other, driven by real
# clicks: page 1, its "目次" (contents page), on the contents page the
# home-page button and "終了". Points are the buttons' centres in window pixels
# (the layouts' twips / 15).
step "Pictures of page 1 and the contents page, Windows beside Linux"
"$root/scripts/build.sh" > /dev/null
pics="$bw/pictures"
rm -rf "$pics"
mkdir -p "$pics"
contents_button=(348 440) home_page_button=(128 224) exit_button=(328 224)

find_window() {  # TITLE: the id of the visible window so named, once it is there
  # Asked again and again rather than with --sync: a window that goes while
  # xdotool walks the tree (Wine makes and drops windows of its own at start)
  # ends that search with an X error.
  local id
  for _ in $(seq 600); do
    id="$(xdotool search --onlyvisible --name "^$1\$" 2> /dev/null | head -1)" && [ -n "$id" ] &&
      { echo "$id"; return; }
    sleep 0.1
  done
  echo "No window named $1 appeared." >&2
  exit 1
}
picture() {  # WINDOW FILE: once two pictures in a row agree, so the window is painted
  local previous="$2.previous.png"
  import -window "$1" "$previous"
  for _ in $(seq 20); do
    sleep 0.3
    import -window "$1" "$2"
    cmp -s "$2" "$previous" && break
    mv "$2" "$previous"
  done
  rm -f "$previous"
}
click() {  # WINDOW X Y
  xdotool mousemove --window "$1" "$2" "$3" click 1
}
pictures() {  # NAME PROGRAM...: pictures NAME-page01.png and NAME-contents.png
  local name="$1"
  shift
  xdotool mousemove 0 0  # off every window, so that nothing is pictured hovered
  "$@" > "$pics/$name.log" 2>&1 &
  local pid=$! window
  window="$(find_window 面積1)"
  picture "$window" "$pics/$name-page01.png"
  click "$window" "${contents_button[@]}"
  window="$(find_window 目次)"
  picture "$window" "$pics/$name-contents.png"
  if [ "$name" = windows ]; then
    click "$window" "${home_page_button[@]}"
    sleep 2
  fi
  click "$window" "${exit_button[@]}"
  timeout 30 tail --pid="$pid" -f /dev/null || { echo "$name: 終了 did not end the program" >&2; exit 1; }
}
unpacked="$(mktemp -d)"
(cd "$unpacked" && cmake -E tar xf "$bw/$zip_name.zip")
rm -f "$browser_log"
pictures linux "$root/build/bin/menseki"
# From the unpacked zip, with no folder of this machine's on Wine's path.
pictures windows "$root/scripts/wine-run.sh" "$unpacked/$zip_name/menseki.exe"

home_page="$(sed -n 's/^MENSEKI_HOME_PAGE:STRING=//p' "$bw/CMakeCache.txt")"
if ! grep -qxF "$home_page" "$browser_log" 2> /dev/null; then
  echo "The home-page button did not hand $home_page to the default browser." >&2
  exit 1
fi
echo "home-page button: $home_page handed to the default browser"
# The same window size, and the pixels that differ. Text is drawn by different
# font rasterisers (FreeType on Linux, DirectWrite under Wine, which draws the
# bold labels regular), so glyph pixels differ; a control out of place would
# differ over its whole area and its frame. More than a fifth of the window
# differing fails.
for picture in page01 contents; do
  linux="$pics/linux-$picture.png" windows="$pics/windows-$picture.png"
  size="$(identify -format %wx%h "$linux")"
  if [ "$(identify -format %wx%h "$windows")" != "$size" ]; then
    echo "$picture: the Windows window is $(identify -format %wx%h "$windows"), the Linux one $size" >&2
    exit 1
  fi
  differing="$(compare -metric AE -fuzz 10% "$linux" "$windows" "$pics/difference-$picture.png" 2>&1 || true)"
  pixels=$((${size%x*} * ${size#*x}))
  echo "$picture: $size on both; $differing of $pixels pixels differ" \
       "($(awk -v d="$differing" -v p="$pixels" 'BEGIN { printf "%.2f %%", 100 * d / p }'))"
  if [ "$differing" -gt $((pixels / 5)) ]; then
    echo "$picture: too many pixels differ; see $pics" >&2
    exit 1
  fi
done

# --- start-up under Wine --------------------------------------------------------
# Linux's bench_startup times each program from launch to its first painted
# frame; here the programs are the unpacked zip's menseki.exe and, beside it
# (stripped the same way, with the same DLLs), the bare window cross-built
# with the same Qt, both started through Wine on the same display.
step "Start-up under Wine: menseki.exe beside a bare Qt window built the same way"
programs="$unpacked/$zip_name"
x86_64-w64-mingw32-strip --strip-unneeded -o "$programs/bench_bare_window.exe" "$bw/bin/bench_bare_window.exe"
for program in menseki bench_bare_window; do
  printf '#!/bin/sh\nexec %q %q "$@"\n' "$root/scripts/wine-run.sh" "$programs/$program.exe" > "$programs/$program"
  chmod +x "$programs/$program"
done
# A start that does not paint within bench_startup's 20 s ends its round; on
# a crowded machine Wine can take that long once, so the round is run again.
for attempt in 1 2; do
  "$root/build/bin/bench_startup" "$programs/menseki" "$programs/bench_bare_window" "${WINDOWS_RUNS:-20}" && break
  [ $attempt = 2 ] && exit 1
  echo "Timing again from the start."
done
rm -rf "$unpacked"
step "Done"
