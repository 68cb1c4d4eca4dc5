#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds menseki for the browser (WebAssembly) with Debian's emscripten
# against a minimal static Qt built from Debian's own qt6-base source, writes
# the site (build-web/site/) and its zip, and proves the result in headless
# Chromium. Safe to run again: Qt is built once into a cache folder outside
# the tree and rebuilt only when its configuration changes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

step() { printf '\n== [%d s] %s\n' "$SECONDS" "$*"; }
trap 'echo "web.sh: line $LINENO failed: $BASH_COMMAND" >&2' ERR

# --- packages ---------------------------------------------------------------
packages=(
  emscripten                   # the compilers, Debian's 3.1.6
  dpkg-dev ninja-build patch   # apt-get source unpacks with dpkg-source; Qt builds with ninja
  python3-fonttools            # cutting the embedded face down
  chromium python3-websocket   # the tests and the benchmark in a real browser
  python3-pil                  # comparing the browser's pictures with the Linux build's
  librsvg2-bin                 # the site's icons from the program's SVG
  brotli zopfli                # the site's files pre-compressed as a server sends them
  wabt                         # wasm-objdump: where the program's bytes go
)
"$root/scripts/setup.sh" "${packages[@]}"

# --- emscripten as Qt expects it --------------------------------------------
# Debian's node modules are not on the path of a node from elsewhere.
export NODE_PATH=/usr/share/nodejs
qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)"   # e.g. 6.4.2+dfsg-10
qt_upstream="${qt_version%%+*}"
em_version="$(dpkg-query -W -f='${Version}' emscripten)"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/menseki"
qt="$cache/qt-wasm-$qt_upstream"
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
# Qt 6.4 reads the compiler's version from an emsdk folder: a .emscripten
# file that names the emscripten folder relative to it, with emcc in there.
# This one points at Debian's.
export EMSDK="$cache/emsdk"
mkdir -p "$EMSDK/emscripten"
printf "EMSCRIPTEN_ROOT = emsdk_path + '/emscripten'\n" > "$EMSDK/.emscripten"
for tool in emcc em++ emar emranlib; do
  ln -sfn "/usr/bin/$tool" "$EMSDK/emscripten/$tool"
done
ln -sfn /usr/share/emscripten/cmake "$EMSDK/emscripten/cmake"

# --- Qt for WebAssembly, built once from Debian's qt6-base source -----------
# Static, single-threaded and without SIMD, so the site needs no
# cross-origin isolation headers. Core, Gui, Widgets and Test.
# Qt is configured from a copy of the shared source with the patches
# cmake/qt-wasm-*.patch (see their headers), so the source the Windows build
# uses stays as Debian ships it. The copy is hard links but for the patched
# files, and goes once Qt is installed.
qt_patches=("$root"/cmake/qt-wasm-*.patch)
src="$cache/qt-wasm-src"
# Only what the program uses goes in (`configure -list-features` lists the
# rest): each left-out group below says why it can go. What stays on purpose:
# the widgets the pages, the contents page and the end page show (push
# button, line edit, label, message box with its check box and button box,
# tool tip), actions and shortcuts (access keys), the clipboard, input
# methods, accessibility (the page's element layer mirrors it), Fusion,
# FreeType and HarfBuzz for the embedded face, PNG (the message box's icons),
# PDF (the worksheet), JSON, dates as text, the command line parser and
# desktop services (the home page opens in a new tab).
qt_features_off=(
  # Modules and whole areas the program has no use for.
  -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent
  -no-feature-xml
  # Widgets and dialogs no page shows, with their models and views, and the
  # line edit's right-click menu (its keyboard shortcuts stay). The text edit
  # stays for the message box's details, with its scroll area and bars. Menus,
  # tool bars, main windows, the slider base and the file system model stay:
  # Qt Widgets' own compatibility code and precompiled headers need them (the
  # linker leaves out what the program does not call).
  -no-feature-buttongroup -no-feature-calendarwidget -no-feature-colordialog
  -no-feature-columnview -no-feature-combobox -no-feature-commandlinkbutton
  -no-feature-completer -no-feature-contextmenu -no-feature-datawidgetmapper
  -no-feature-datetimeedit -no-feature-dial -no-feature-dockwidget
  -no-feature-errormessage -no-feature-filedialog -no-feature-fontcombobox
  -no-feature-fontdialog -no-feature-formlayout -no-feature-fscompleter
  -no-feature-graphicseffect -no-feature-graphicsview -no-feature-groupbox
  -no-feature-inputdialog -no-feature-itemviews -no-feature-keysequenceedit
  -no-feature-lcdnumber -no-feature-listview -no-feature-listwidget -no-feature-mdiarea
  -no-feature-progressbar -no-feature-progressdialog -no-feature-radiobutton
  -no-feature-rubberband
  -no-feature-scroller -no-feature-sizegrip -no-feature-spinbox
  -no-feature-splashscreen -no-feature-splitter -no-feature-stackedwidget
  -no-feature-statusbar -no-feature-statustip -no-feature-syntaxhighlighter
  -no-feature-tabbar -no-feature-tableview -no-feature-tablewidget -no-feature-tabwidget
  -no-feature-textbrowser -no-feature-toolbox -no-feature-treeview
  -no-feature-treewidget -no-feature-undoview -no-feature-whatsthis -no-feature-wizard
  -no-feature-validator -no-feature-effects -no-feature-gestures -no-feature-animation
  -no-feature-standarditemmodel -no-feature-stringlistmodel -no-feature-proxymodel
  # Styles other than Fusion, and style sheets (the program sets none).
  -no-feature-style-windows -no-feature-style-stylesheet -no-feature-cssparser
  # Text formats: every label is plain text, nothing reads or writes a
  # document. (Regular expressions stay: Qt 6.4's configure requires PCRE2.)
  -no-feature-texthtmlparser -no-feature-textodfwriter -no-feature-textmarkdownreader
  -no-feature-textmarkdownwriter -no-feature-xmlstream
  # Image formats: the program loads none but the style's PNG icons (XPM and
  # MIME types stay: the wasm platform's drag and drop needs them).
  -no-feature-imageformatplugin -no-feature-imageformat_bmp -no-feature-imageformat_ppm
  -no-feature-imageformat_xbm -no-feature-movie -no-feature-picture
  -no-feature-image_heuristic_mask -no-feature-image_text
  # Painting in 16 bits a channel or floating point: the canvas is 8 bits.
  -no-feature-raster-64bit -no-feature-raster-fp
  # Desktop services a browser page has not: settings files, processes,
  # shared memory, tray icons, sessions, file watching; other calendars,
  # translations, undo, the faster (larger) SHA-3.
  -no-feature-settings -no-feature-process -no-feature-sharedmemory
  -no-feature-systemsemaphore -no-feature-systemtrayicon -no-feature-sessionmanager
  -no-feature-filesystemwatcher -no-feature-hijricalendar -no-feature-jalalicalendar
  -no-feature-islamiccivilcalendar -no-feature-datetimeparser -no-feature-translation
  -no-feature-undocommand -no-feature-undostack -no-feature-undogroup -no-feature-sha3-fast
)
qt_configure=(
  -prefix "$qt" -release -static -opensource -confirm-license
  -platform wasm-emscripten -qt-host-path /usr
  -nomake examples -nomake tests -no-dbus "${qt_features_off[@]}"
  -qt-zlib -qt-libpng -no-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
  -- -DCMAKE_TOOLCHAIN_FILE="$toolchain"
  -DCMAKE_C_FLAGS="-ffile-prefix-map=$src/=qtbase/" -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$src/=qtbase/"
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
)
# What decides the build: the source release, the compiler's release, the
# patch and the configure line. A change in any of them rebuilds Qt.
qt_stamp="$qt_version emscripten $em_version patch $(cat "${qt_patches[@]}" | sha256sum | cut -d' ' -f1) ${qt_configure[*]}"

if [ "$(cat "$qt/menseki-configure.txt" 2>/dev/null)" != "$qt_stamp" ]; then
  step "Building Qt $qt_upstream for WebAssembly into $qt"
  shared_src="$("$root/scripts/qt-source.sh")"
  rm -rf "$src"
  cp -al "$shared_src" "$src"
  for qt_patch in "${qt_patches[@]}"; do
    for f in $(sed -n 's|^+++ b/||p' "$qt_patch"); do
      cp --remove-destination "$shared_src/$f" "$src/$f"
    done
    patch -d "$src" -p1 --forward --quiet < "$qt_patch"
  done
  qt_build="$cache/qt-wasm-build"
  rm -rf "$qt_build" "$qt"
  mkdir -p "$qt_build" "$qt"
  (cd "$qt_build" && "$src/configure" "${qt_configure[@]}" > configure.log 2>&1) ||
    { tail -50 "$qt_build/configure.log"; exit 1; }
  step "Configured; building Qt"
  cmake --build "$qt_build" --parallel "$jobs" > "$qt_build/build.log" 2>&1 ||
    { grep -m20 -B2 -A10 'error' "$qt_build/build.log" || tail -50 "$qt_build/build.log"; exit 1; }
  cmake --install "$qt_build" > /dev/null
  printf '%s' "$qt_stamp" > "$qt/menseki-configure.txt"
  rm -rf "$qt_build" "$src"
  step "Qt for WebAssembly is ready"
fi

# --- menseki for WebAssembly ------------------------------------------------
bw="$root/build-web"
step "Building menseki for WebAssembly into $bw"
qt_source="$("$root/scripts/qt-source.sh")"   # Qt's licences for the site
"$qt/bin/qt-cmake" -S "$root" -B "$bw" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMENSEKI_WERROR=ON \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DMENSEKI_QT_SOURCE="$qt_source" > "$bw.configure.log" 2>&1 ||
  { cat "$bw.configure.log"; exit 1; }
rm -f "$bw.configure.log"
cmake --build "$bw" --parallel "$jobs" --target menseki web_site web_tests

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$bw/CMakeCache.txt")"
(cd "$bw/site" && find . -type f | sort | sed 's|^\./|  |')
printf '  menseki.wasm: %s bytes, %s gzip -9, %s zopfli (.gz), %s brotli (.br)\n' \
  "$(stat -c %s "$bw/site/menseki.wasm")" "$(gzip -9 -c "$bw/site/menseki.wasm" | wc -c)" \
  "$(stat -c %s "$bw/site/menseki.wasm.gz")" "$(stat -c %s "$bw/site/menseki.wasm.br")"
du -h "$bw/menseki-$version-web.zip" | cut -f1 | sed 's/^/  zip: /'
# No file names a folder of this machine; the one exception is Qt's own
# install prefix, which a static Qt keeps for QLibraryInfo and never opens.
for f in $(find "$bw/site" -type f); do
  if strings "$f" | grep -v '^\.qt_prfxpath=' | grep -qF -e "$cache" -e "$root"; then
    echo "$f names a folder of this machine." >&2
    exit 1
  fi
done

# --- the site in a browser --------------------------------------------------
step "Testing in headless Chromium"
(cd "$bw" && ctest -L web --output-on-failure)

# --- the web row of the benchmarks --------------------------------------------
step "Benchmark: menseki beside a bare Qt window, in headless Chromium"
cmake --build "$bw" --parallel "$jobs" --target bench_web_bare_site
/usr/bin/python3 "$root/bench/web/bench_web.py" "$bw/site" "$bw/bench_web_bare-site" "${WEB_RUNS:-10}" "${WEB_CLASS_RUNS:-5}"
step "Done: $bw/site and $bw/menseki-$version-web.zip"
