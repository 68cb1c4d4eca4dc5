#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs the benchmarks under Xvfb, printing medians and ratios.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/xvfb.sh"
"$root/scripts/setup.sh" test
"$root/scripts/build.sh"
bin="$root/build/bin"
on_virtual_display "$bin/bench_startup" "$bin/menseki" "$bin/bench_bare_window" "${RUNS:-30}"
on_virtual_display "$bin/bench_switch" "${SWITCHES:-200}"
on_virtual_display "$bin/bench_browser" "${BROWSER_RUNS:-15}"
on_virtual_display "$bin/bench_record" "$bin/menseki" "${GRADINGS:-1000}"
echo "On a Wayland session (weston):"
"$root/scripts/wayland.sh" "$bin/bench_startup" "$bin/menseki" "$bin/bench_bare_window" "${RUNS:-30}"
"$root/scripts/wayland.sh" "$bin/bench_switch" "${SWITCHES:-200}"
echo "In a browser (scripts/web.sh builds the site and runs the web row):"
"$root/scripts/web.sh"
