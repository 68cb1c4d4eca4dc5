# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/windows.sh and scripts/web.sh: builds a minimal Qt for a
# target once, from Debian's own qt6-base source (scripts/qt-source.sh) of the
# same release as the host tools that the cross builds run (moc, rcc, uic),
# into the cache folder outside the tree, and rebuilds it only when what
# decides the build changes (the source release, the configure line, the
# target's own files).
#   cross_qt windows|wasm   sets qt_prefix to the installed Qt
#   use_debian_emscripten   points Qt's emscripten look-ups at Debian's
# Needs dpkg-dev, ninja-build and patch; the wasm target needs emscripten.

qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)"   # e.g. 6.4.2+dfsg-10
qt_upstream="${qt_version%%+*}"
qt_cache="${XDG_CACHE_HOME:-$HOME/.cache}/menseki"
qt_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Qt 6.4 reads the compiler's version from an emsdk folder: a .emscripten
# file that names the emscripten folder relative to it, with emcc in there.
# This one points at Debian's, whose node modules are not on the path of a
# node from elsewhere.
use_debian_emscripten() {
  export NODE_PATH=/usr/share/nodejs
  export EMSDK="$qt_cache/emsdk"
  mkdir -p "$EMSDK/emscripten"
  printf "EMSCRIPTEN_ROOT = emsdk_path + '/emscripten'\n" > "$EMSDK/.emscripten"
  local tool
  for tool in emcc em++ emar emranlib; do
    ln -sfn "/usr/bin/$tool" "$EMSDK/emscripten/$tool"
  done
  ln -sfn /usr/share/emscripten/cmake "$EMSDK/emscripten/cmake"
}

cross_qt() {
  local target="$1" src shared_src stamp_extra build f p
  # cmake/qt-features.patch goes on for every target (see unshown below).
  local -a patches=("$qt_root/cmake/qt-features.patch")
  local jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
  # Qt is configured from a copy of the shared source with the target's
  # patches (each says why in its header), so the source stays as Debian
  # ships it. The copy is hard links but for the patched files, and goes once
  # Qt is installed.
  shared_src="$qt_cache/src/qtbase-$qt_version"
  src="$qt_cache/qt-$target-src"
  local -a own network
  # Widgets and dialogs that no window of the program shows, on any target,
  # with their models and views (Qt Widgets then misses three includes,
  # cmake/qt-features.patch). The text edit stays for the message box's
  # details, with its scroll area and bars. Menus, tool bars, main windows,
  # the slider base and the file system model stay: Qt Widgets' own
  # compatibility code and precompiled headers need them (the linker leaves
  # out what the program does not call).
  local -a unshown=(
    -no-feature-buttongroup -no-feature-calendarwidget -no-feature-colordialog
    -no-feature-columnview -no-feature-combobox -no-feature-commandlinkbutton
    -no-feature-completer -no-feature-datawidgetmapper
    -no-feature-datetimeedit -no-feature-dial -no-feature-dockwidget
    -no-feature-errormessage -no-feature-filedialog -no-feature-fontcombobox
    -no-feature-fontdialog -no-feature-formlayout -no-feature-fscompleter
    -no-feature-graphicseffect -no-feature-graphicsview -no-feature-groupbox
    -no-feature-inputdialog -no-feature-itemviews -no-feature-keysequenceedit
    -no-feature-lcdnumber -no-feature-listview -no-feature-listwidget -no-feature-mdiarea
    -no-feature-progressbar -no-feature-progressdialog -no-feature-radiobutton
    -no-feature-rubberband -no-feature-scroller -no-feature-sizegrip -no-feature-spinbox
    -no-feature-splashscreen -no-feature-splitter -no-feature-stackedwidget
    -no-feature-statusbar -no-feature-syntaxhighlighter
    -no-feature-tabbar -no-feature-tableview -no-feature-tablewidget -no-feature-tabwidget
    -no-feature-textbrowser -no-feature-toolbox -no-feature-treeview
    -no-feature-treewidget -no-feature-undoview -no-feature-wizard
    -no-feature-standarditemmodel -no-feature-stringlistmodel -no-feature-proxymodel
  )
  case "$target" in
    windows)
      # Shared, with the windows and offscreen platform plugins. Debian's
      # source leaves out src/3rdparty/wintab, hence no tablet events.
      # Direct2D stays: Qt 6.4 builds its DirectWrite font database only with
      # it; Direct2D 1.1 goes, which only builds a second platform plugin
      # (qdirect2d, the windows one compiled again with a Direct2D paint
      # engine: a tenth of this Qt's compiling) that the program never loads.
      # TUIO touch (touch tables over UDP) goes too, and the plugins the
      # package never carries (cmake/packaging.cmake takes the windows
      # platform and the TLS backend): the image formats and the Vista style.
      # OpenGL stays: the home-page button prepares a QOpenGLContext. Qt keeps
      # the toolchain file's path for the programs built with it: the file
      # lives in Qt's folder, not in this clone.
      qt_prefix="$qt_cache/qt-win-$qt_upstream"
      # Qt Network sends the learning record, over TLS through Windows' own
      # Schannel (no OpenSSL to ship; Windows checks the certificates). Left
      # out of it: the network information plugin (Network List Manager, COM
      # the sender never asks), QLocalServer, QNetworkDiskCache, QDnsLookup,
      # DTLS and the built-in public suffix list: the sender posts to one
      # address, keeps nothing in a cache and takes no cookies.
      network=(-schannel -no-openssl -no-feature-networklistmanager -no-feature-localserver
               -no-feature-networkdiskcache -no-feature-dnslookup -no-feature-dtls
               -no-feature-topleveldomain)
      own=(-shared -xplatform win32-g++ -no-feature-tabletevent -no-feature-direct2d1_1
           -no-feature-tuiotouch -no-feature-gif -no-feature-ico -no-feature-style-windowsvista
           -- -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/mingw-w64-x86_64.cmake")
      stamp_extra="$(sha256sum < "$qt_root/cmake/mingw-w64-x86_64.cmake")"
      ;;
    wasm)
      # Static, single-threaded and without SIMD, so the site needs no
      # cross-origin isolation headers.
      use_debian_emscripten
      qt_prefix="$qt_cache/qt-wasm-$qt_upstream"
      # No Qt Network in the page: size.
      network=(-no-feature-network)
      patches+=("$qt_root"/cmake/qt-wasm-*.patch)
      # Only what the program uses goes in (`configure -list-features` lists
      # the rest): each left-out group below says why it can go. What stays on
      # purpose: the widgets the pages, the contents page and the end page
      # show (push button, line edit with its validator, which folds
      # full-width digits, label, message box with its check box and button
      # box, tool tip), actions and shortcuts (access keys), the clipboard,
      # input methods, accessibility (the page's element layer mirrors it),
      # Fusion, FreeType and HarfBuzz for the embedded face, PNG (Qt Gui's
      # built-in format; no picture of the program is one since the style's
      # are left out, cmake/qt-wasm-no-style-images.patch), PDF (the worksheet
      # library compiles for every target, though a tab links no writer),
      # JSON, dates as text, settings (the learning record's pseudonym), the
      # command line parser and desktop services (the home page opens in a new
      # tab).
      local -a features_off=(
        # Left out of the page alone: the line edit's right-click menu (its
        # keyboard shortcuts stay), status and what's-this tips, and the widgets'
        # animations, effects and gestures. The Windows build keeps them, as a
        # pupil at a desktop may meet them.
        -no-feature-contextmenu -no-feature-statustip -no-feature-whatsthis
        -no-feature-effects -no-feature-gestures -no-feature-animation
        # Styles other than Fusion, and style sheets (the program sets none).
        -no-feature-style-windows -no-feature-style-stylesheet -no-feature-cssparser
        # Text formats: every label is plain text, nothing reads or writes a
        # document. (Regular expressions stay: Qt 6.4's configure requires PCRE2.)
        -no-feature-texthtmlparser -no-feature-textodfwriter -no-feature-textmarkdownreader
        -no-feature-textmarkdownwriter -no-feature-xmlstream
        # Image formats: the program loads none; the message box's icons and the
        # wasm platform's title bar are XPM, which stays with MIME types: the wasm
        # platform's drag and drop needs them.
        -no-feature-imageformatplugin -no-feature-imageformat_bmp -no-feature-imageformat_ppm
        -no-feature-imageformat_xbm -no-feature-movie -no-feature-picture
        -no-feature-image_heuristic_mask -no-feature-image_text
        # Painting in 16 bits a channel or floating point: the canvas is 8 bits.
        -no-feature-raster-64bit -no-feature-raster-fp
        # Desktop services a browser page has not: processes, shared memory, tray
        # icons, sessions, file watching; other calendars, translations, undo, the
        # faster (larger) SHA-3.
        -no-feature-process -no-feature-sharedmemory
        -no-feature-systemsemaphore -no-feature-systemtrayicon -no-feature-sessionmanager
        -no-feature-filesystemwatcher -no-feature-hijricalendar -no-feature-jalalicalendar
        -no-feature-islamiccivilcalendar -no-feature-datetimeparser -no-feature-translation
        -no-feature-undocommand -no-feature-undostack -no-feature-undogroup -no-feature-sha3-fast
      )
      # Qt's code is compiled for size (-Os): what the first visit downloads.
      own=(-static -platform wasm-emscripten -optimize-size "${features_off[@]}"
           -- -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
      stamp_extra="emscripten $(dpkg-query -W -f='${Version}' emscripten)"
      ;;
    *) echo "cross_qt: no target $target" >&2; return 2 ;;
  esac
  # What every target shares: Core, Gui, Widgets and Test, none of Qt's
  # examples, tests, D-Bus, SQL, printing, concurrency or XML, nor the
  # widgets no window shows, and Qt's own copies of the libraries it draws
  # with (no JPEG: nothing in a page is a JPEG). Qt's messages name its source files relative to the
  # source folder.
  local -a configure=(
    -prefix "$qt_prefix" -release -opensource -confirm-license -qt-host-path /usr
    -nomake examples -nomake tests
    -no-dbus -no-feature-sql "${network[@]}"
    -no-feature-printsupport -no-feature-concurrent -no-feature-xml
    "${unshown[@]}"
    -qt-zlib -qt-libpng -no-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
    "${own[@]}"
    -DCMAKE_C_FLAGS="-ffile-prefix-map=$src/=qtbase/" -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$src/=qtbase/"
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
  )
  local stamp="$qt_version ${configure[*]} $stamp_extra patches $(cat "${patches[@]}" | sha256sum | cut -d' ' -f1)"
  [ "$(cat "$qt_prefix/menseki-configure.txt" 2> /dev/null)" = "$stamp" ] && return 0

  printf '\n== [%d s] Building Qt %s for %s into %s\n' "$SECONDS" "$qt_upstream" "$target" "$qt_prefix"
  "$qt_root/scripts/qt-source.sh" > /dev/null
  rm -rf "$src"
  cp -al "$shared_src" "$src"
  for p in "${patches[@]}"; do
    for f in $(sed -n 's|^+++ b/||p' "$p"); do
      cp --remove-destination "$shared_src/$f" "$src/$f"
    done
    patch -d "$src" -p1 --forward --quiet < "$p"
  done
  build="$qt_cache/qt-$target-build"
  rm -rf "$build" "$qt_prefix"
  mkdir -p "$build" "$qt_prefix"
  [ "$target" = windows ] && cp "$qt_root/cmake/mingw-w64-x86_64.cmake" "$qt_prefix/"
  (cd "$build" && "$src/configure" "${configure[@]}" > configure.log 2>&1) ||
    { tail -50 "$build/configure.log"; return 1; }
  cmake --build "$build" --parallel "$jobs" > "$build/build.log" 2>&1 ||
    { grep -m20 -B2 -A10 'error' "$build/build.log" || tail -50 "$build/build.log"; return 1; }
  cmake --install "$build" > /dev/null
  printf '%s' "$stamp" > "$qt_prefix/menseki-configure.txt"
  rm -rf "$build"
  rm -rf "$src"
}
