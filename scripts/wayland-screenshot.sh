#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the tree and takes docs/wayland-page01.png: page 1 on a Wayland
# session (weston's headless backend and desktop shell), as weston's
# screenshooter sees the whole screen. weston places the window itself and
# its panel shows the time, so each run draws a slightly different picture.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" test
"$root/scripts/build.sh"
export MENSEKI_BIN="$root/build/bin/menseki" MENSEKI_DOCS="$root/docs" MENSEKI_SCRIPTS="$root/scripts"
"$root/scripts/wayland.sh" --size=800x720 bash -c '
  set -euo pipefail
  shots="$(mktemp -d)"
  log="$shots/menseki.log"
  QT_LOGGING_RULES=menseki.startup.info=true QT_FORCE_STDERR_LOGGING=1 "$MENSEKI_BIN" 2>"$log" &
  pid=$!
  . "$MENSEKI_SCRIPTS/process.sh"
  trap "stop_process $pid; rm -rf \"$shots\"" EXIT
  for _ in $(seq 100); do grep -q "first paint" "$log" && break; sleep 0.1; done
  sleep 0.5  # the compositor has drawn the frame the window committed
  (cd "$shots" && weston-screenshooter)
  mv "$shots"/wayland-screenshot-*.png "$MENSEKI_DOCS/wayland-page01.png"
'
echo "$root/docs/wayland-page01.png"
