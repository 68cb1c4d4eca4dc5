#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs the whole test suite under Xvfb.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/xvfb.sh"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
cd "$root/build"
# Widget tests pick the offscreen platform themselves; the browser tests need
# the virtual display.
on_virtual_display ctest --output-on-failure -j "$(nproc)" --timeout 600

# The widget and number tests again as clang builds them, warnings as errors,
# so that a break of the clang build shows here too. Only those tests, in a
# folder of their own, without the browser plugin.
cd "$root"
cmake --preset clang -DMENSEKI_BUILD_BROWSER=OFF >/dev/null
cmake --build --preset clang -j "$(nproc)" --target widget_tests
ctest --preset clang -j "$(nproc)" --timeout 600 -L widgets

# The Windows build, cross-built and run under Wine (Qt for Windows is built
# once into the cache folder when it is not there).
"$root/scripts/windows.sh"
# The web build, tested in headless Chromium (Qt for WebAssembly likewise).
"$root/scripts/web.sh"

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer,
# with leak detection on, the browser plugin included (the tests whose
# programs start Qt WebEngine tell the sanitizers to pass over its own
# reports: docs/quality.md). Without the packaging tests: a sanitized build is
# no package.
cd "$root"
cmake --preset asan -DMENSEKI_BUILD_BROWSER=ON >/dev/null
cmake --build --preset asan -j "$(nproc)"
cd "$root/build-asan"
# On a display the offscreen platform serves OpenGL through GLX (the home-page
# button creates a context); Mesa's software driver, unloaded again before the
# end, leaves LeakSanitizer 128 bytes it can no longer trace. No offscreen test
# needs OpenGL, and the Wayland test, which Qt would give Mesa's EGL for the
# same leak, draws its windows in shared memory all the same.
QT_QPA_OFFSCREEN_NO_GLX=1 QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none \
  on_virtual_display ctest --output-on-failure -j "$(nproc)" --timeout 600 -LE packaging
