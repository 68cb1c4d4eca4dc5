#!/usr/bin/env bash
# Builds and runs the benchmarks under Xvfb, printing medians and ratios.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
bin="$root/build/bin"
xvfb-run -a -s "-screen 0 1280x1024x24" "$bin/bench_startup" "$bin/menseki" "$bin/bench_bare_window" "${RUNS:-30}"
xvfb-run -a -s "-screen 0 1280x1024x24" "$bin/bench_switch" "${SWITCHES:-200}"
xvfb-run -a -s "-screen 0 1280x1024x24" "$bin/bench_browser" "${BROWSER_RUNS:-15}"
