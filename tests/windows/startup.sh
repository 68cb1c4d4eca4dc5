#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The start-up of the unpacked zip's menseki.exe under Wine beside the bare Qt
# window of bench_startup, cross-built with the same Qt and placed beside it
# (stripped the same way, loading the same DLLs), both started through Wine on
# the current X display and timed by the Linux build's bench_startup from
# launch to first paint (WINDOWS_RUNS rounds, 20 unless set).
# Usage: startup.sh BENCH_STARTUP UNPACKED_DIR BARE_WINDOW_EXE STRIP WORK_DIR WINE...
set -euo pipefail
bench=$1 unpacked=$2 bare=$3 strip=$4 work=$5
shift 5
wine=("$@")

[ -n "${DISPLAY:-}" ] || { echo "FAIL: no X display" >&2; exit 1; }
rm -rf "$work"
cp -r "$unpacked" "$work"
"$strip" --strip-unneeded -o "$work/bench_bare_window.exe" "$bare"
for program in menseki bench_bare_window; do
  { echo '#!/bin/sh'; printf 'exec'; printf ' %q' "${wine[@]}" "$work/$program.exe"; echo ' "$@"'; } > "$work/$program"
  chmod +x "$work/$program"
done
# A start that does not paint within bench_startup's 20 s ends its round; on
# a crowded machine Wine can take that long once, so the round is run again.
for attempt in 1 2; do
  "$bench" "$work/menseki" "$work/bench_bare_window" "${WINDOWS_RUNS:-20}" && exit 0
  echo "Timing again from the start."
done
exit 1
