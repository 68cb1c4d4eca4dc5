#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds menseki for the browser (WebAssembly) with Debian's emscripten
# against a minimal static Qt built from Debian's own qt6-base source, writes
# the site (build-web/site/) and its zip, and proves the result in headless
# Chromium, WebKitGTK and Firefox, then runs the web row of the benchmarks.
# Safe to run again: Qt is built once into a cache folder outside the tree and
# rebuilt only when its configuration changes. With --qt the script stops once
# Qt is built; with --site it stops before the benchmark; --bench runs the
# benchmark alone, on the site built before.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:-}"
case "$mode" in ""|--qt|--site|--bench) ;; *) echo "web.sh: [--qt | --site | --bench]" >&2; exit 2 ;; esac

step() { printf '\n== [%d s] %s\n' "$SECONDS" "$*"; }
trap 'echo "web.sh: line $LINENO failed: $BASH_COMMAND" >&2' ERR

# --- packages ---------------------------------------------------------------
packages=(
  emscripten                   # the compilers, Debian's 3.1.6
  dpkg-dev ninja-build patch   # apt-get source unpacks with dpkg-source; Qt builds with ninja
  python3-fonttools            # cutting the embedded face down
  chromium python3-websocket   # the tests and the benchmark in a real browser
  webkit2gtk-driver            # the tests in WebKitGTK, Safari's engine (WebDriver)
  firefox-esr                  # and in Firefox (its own WebDriver BiDi)
  python3-pil                  # comparing the browser's pictures with the Linux build's
  librsvg2-bin                 # the site's icons from the program's SVG
  brotli zopfli                # the site's files pre-compressed as a server sends them
  wabt                         # wasm-objdump: where the program's bytes go
)
"$root/scripts/setup.sh" "${packages[@]}"
"$root/scripts/lrs.sh" > /dev/null   # the learning record store that the record's tests send to

# --- Qt for WebAssembly, built once from Debian's qt6-base source -----------
. "$root/scripts/qt-cross.sh"
cross_qt wasm
[ "$mode" = --qt ] && exit 0
export MENSEKI_QT_WASM="$qt_prefix"
export MENSEKI_QT_SOURCE="$("$root/scripts/qt-source.sh")"   # Qt's licences for the site
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export CMAKE_BUILD_PARALLEL_LEVEL="$jobs" CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$jobs}"

# --- menseki for WebAssembly, tested in headless Chromium --------------------
bw="$root/build-web"
if [ "$mode" != --bench ]; then
  # WebKitGTK and Firefox run in windows: the tests run on a virtual display.
  step "The workflow web: building into $bw and testing the site in Chromium, WebKitGTK and Firefox"
  . "$root/scripts/xvfb.sh"
  (cd "$root" && on_virtual_display cmake --workflow --preset web)
  printf '  menseki.wasm: %s bytes, %s gzip -9, %s zopfli (.gz), %s brotli (.br)\n' \
    "$(stat -c %s "$bw/site/menseki.wasm")" "$(gzip -9 -c "$bw/site/menseki.wasm" | wc -c)" \
    "$(stat -c %s "$bw/site/menseki.wasm.gz")" "$(stat -c %s "$bw/site/menseki.wasm.br")"
  # The benchmark's baseline is built with the site, so that the benchmark
  # itself only measures.
  cmake --build "$bw" --target bench_web_bare_site
fi
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$bw/CMakeCache.txt")"
du -h "$bw/menseki-$version-web.zip" | cut -f1 | sed 's/^/  zip: /'
[ "$mode" = --site ] && { step "Done: $bw/site and $bw/menseki-$version-web.zip"; exit 0; }

# --- the web row of the benchmarks --------------------------------------------
step "Benchmark: menseki beside a bare Qt window, in headless Chromium"
# WEB_BEFORE_SITE: the site of an earlier build, whose first paint is set beside this one's.
/usr/bin/python3 "$root/bench/web/bench_web.py" "$bw/site" "$bw/bench_web_bare-site" "${WEB_RUNS:-10}" "${WEB_CLASS_RUNS:-5}" \
  --tests-site "$bw/test-site" \
  ${WEB_BEFORE_SITE:+--before "$WEB_BEFORE_SITE"}
step "Done: $bw/site and $bw/menseki-$version-web.zip"
