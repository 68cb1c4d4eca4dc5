#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing and runs the CMake workflows of CMakePresets.json
# that make up the whole test: the suite (`default`), the widget and number
# tests built with clang (`clang`), the suite under the sanitizers (`asan`),
# the Windows build under Wine (scripts/windows.sh, which starts its own
# session for the workflow `windows`) and the web build in three browser
# engines (scripts/web.sh). The suites run on a virtual X display
# (scripts/xvfb.sh); the Wayland tests start their own weston
# (scripts/wayland.sh); the record's tests send to a learning record store
# from npm (scripts/lrs.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/xvfb.sh"
"$root/scripts/setup.sh" test
"$root/scripts/lrs.sh" >/dev/null
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
cd "$root"
step() { printf '\n== [%d s] %s\n' "$SECONDS" "$*"; }

# Both cross-built Qts, where still to build, start at once in the
# background at the lowest priority (in sessions of their own, which Linux
# schedules apart: the session's own priority is lowered too), Windows' above
# the web's. The suites in the foreground take the cores whenever they want
# them, and Qt takes what their tests leave idle.
background() {
  setsid bash -c 'echo "$1" > /proc/self/autogroup 2> /dev/null || true; shift; exec nice -n 19 "$@"' \
    background "$@" &
}
background 10 "$root/scripts/windows.sh" --qt
windows_qt=$!
background 19 "$root/scripts/web.sh" --qt
web_qt=$!
trap 'kill -- "-$windows_qt" "-$web_qt" 2> /dev/null || true' EXIT

step "The workflow default"
on_virtual_display cmake --workflow --preset default
step "The workflow clang"
cmake --workflow --preset clang
step "The workflow asan"
on_virtual_display cmake --workflow --preset asan
step "Waiting for Qt for Windows"
wait "$windows_qt"
# The Windows workflow goes on beside Qt for WebAssembly and then the web
# workflow: the tests of each, under Wine and in the browsers, leave the
# cores idle much of their time. Its lines come together once it is done.
step "The Windows workflow, beside the web's (its lines come at its end)"
windows_log="$(mktemp)"
setsid "$root/scripts/windows.sh" > "$windows_log" 2>&1 &
windows=$!
trap 'kill -- "-$web_qt" "-$windows" 2> /dev/null || true; rm -f "$windows_log"' EXIT
step "Waiting for Qt for WebAssembly"
wait "$web_qt"
# The web build, tested in headless Chromium, WebKitGTK and Firefox.
"$root/scripts/web.sh" --site
step "Waiting for the Windows workflow"
windows_status=0
wait "$windows" || windows_status=$?
cat "$windows_log"
rm -f "$windows_log"
trap - EXIT
[ "$windows_status" -eq 0 ] || exit "$windows_status"
# Then, with the machine to itself, the web row of the benchmarks, run to
# prove that it still runs, with fewer repeats than scripts/bench.sh takes for
# the figures.
step "The web benchmark"
WEB_RUNS="${WEB_RUNS:-2}" WEB_CLASS_RUNS="${WEB_CLASS_RUNS:-1}" "$root/scripts/web.sh" --bench
step "Done"
