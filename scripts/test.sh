#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing and runs the CMake workflows of CMakePresets.json
# that make up the whole test: the suite (`default`), the widget and number
# tests built with clang (`clang`), the Windows build under Wine
# (scripts/windows.sh, which starts its own session for the workflow
# `windows`), and the suite under the sanitizers (`asan`). The suites run on
# a virtual X display (scripts/xvfb.sh); the Wayland tests start their own
# weston (scripts/wayland.sh); the record's tests send to a learning record
# store from npm (scripts/lrs.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/xvfb.sh"
"$root/scripts/setup.sh" test
"$root/scripts/lrs.sh" >/dev/null
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
cd "$root"

on_virtual_display cmake --workflow --preset default
cmake --workflow --preset clang
# Both cross-built Qts side by side, where still to build: Qt's configure
# compiles its checks one at a time, so two of them keep two cores busy.
setsid "$root/scripts/windows.sh" --qt &
windows_qt=$!
setsid "$root/scripts/web.sh" --qt &
web_qt=$!
trap 'kill -- "-$windows_qt" "-$web_qt" 2> /dev/null || true' EXIT
wait "$windows_qt"
wait "$web_qt"
trap - EXIT
"$root/scripts/windows.sh"
# The web build, tested in headless Chromium (Qt for WebAssembly likewise).
# Its benchmark row is run to prove that it still runs, with fewer repeats
# than scripts/bench.sh takes for the figures.
WEB_RUNS="${WEB_RUNS:-4}" WEB_CLASS_RUNS="${WEB_CLASS_RUNS:-2}" "$root/scripts/web.sh"
on_virtual_display cmake --workflow --preset asan
