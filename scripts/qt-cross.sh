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
# Needs dpkg-dev and ninja-build; the wasm target needs emscripten and patch.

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
  local target="$1" src shared_src patch="" stamp_extra build f
  local jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
  shared_src="$qt_cache/src/qtbase-$qt_version"
  src="$shared_src"
  local -a own
  case "$target" in
    windows)
      # Shared, with the windows and offscreen platform plugins. Debian's
      # source leaves out src/3rdparty/wintab, hence no tablet events.
      # Direct2D stays: Qt 6.4 builds its DirectWrite font database only with
      # it. OpenGL stays: the home-page button prepares a QOpenGLContext. Qt
      # keeps the toolchain file's path for the programs built with it: the
      # file lives in Qt's folder, not in this clone.
      qt_prefix="$qt_cache/qt-win-$qt_upstream"
      own=(-shared -xplatform win32-g++ -no-feature-tabletevent
           -- -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/mingw-w64-x86_64.cmake")
      stamp_extra="$(sha256sum < "$qt_root/cmake/mingw-w64-x86_64.cmake")"
      ;;
    wasm)
      # Static, single-threaded and without SIMD, so the site needs no
      # cross-origin isolation headers. Qt is configured from a copy of the
      # shared source with one patch to the wasm platform (see the patch's
      # header), so the source the Windows build uses stays as Debian ships
      # it. The copy is hard links but for the patched files, and goes once
      # Qt is installed.
      use_debian_emscripten
      qt_prefix="$qt_cache/qt-wasm-$qt_upstream"
      patch="$qt_root/cmake/qt-wasm-native-pixels.patch"
      src="$qt_cache/qt-wasm-src"
      own=(-static -platform wasm-emscripten
           -- -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
      stamp_extra="emscripten $(dpkg-query -W -f='${Version}' emscripten) patch $(sha256sum < "$patch" | cut -d' ' -f1)"
      ;;
    *) echo "cross_qt: no target $target" >&2; return 2 ;;
  esac
  # What every target shares: Core, Gui, Widgets and Test, none of Qt's
  # examples, tests, D-Bus, SQL, network, printing, concurrency or XML, and
  # Qt's own copies of the libraries it draws with. Qt's messages name its
  # source files relative to the source folder.
  local -a configure=(
    -prefix "$qt_prefix" -release -opensource -confirm-license -qt-host-path /usr
    -nomake examples -nomake tests
    -no-dbus -no-feature-sql -no-feature-network
    -no-feature-printsupport -no-feature-concurrent -no-feature-xml
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre
    "${own[@]}"
    -DCMAKE_C_FLAGS="-ffile-prefix-map=$src/=qtbase/" -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$src/=qtbase/"
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
  )
  local stamp="$qt_version ${configure[*]} $stamp_extra"
  [ "$(cat "$qt_prefix/menseki-configure.txt" 2> /dev/null)" = "$stamp" ] && return 0

  printf '\n== [%d s] Building Qt %s for %s into %s\n' "$SECONDS" "$qt_upstream" "$target" "$qt_prefix"
  "$qt_root/scripts/qt-source.sh" > /dev/null
  if [ -n "$patch" ]; then
    rm -rf "$src"
    cp -al "$shared_src" "$src"
    for f in $(sed -n 's|^+++ b/||p' "$patch"); do
      cp --remove-destination "$shared_src/$f" "$src/$f"
    done
    patch -d "$src" -p1 --forward --quiet < "$patch"
  fi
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
  [ -z "$patch" ] || rm -rf "$src"
}
