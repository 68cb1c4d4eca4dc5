#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs COMMAND as a client of a fresh Wayland session: Debian's weston on its
# headless backend with the pixman renderer and the desktop shell, in a
# runtime folder of its own, so that runs side by side never meet.
#   scripts/wayland.sh [--xwayland] [--size=WxH] [--scale=N] COMMAND...
# The client sees what a pupil's Wayland session gives it (WAYLAND_DISPLAY,
# XDG_SESSION_TYPE=wayland, no platform chosen with QT_QPA_PLATFORM) and no
# X display unless --xwayland starts one. weston's screenshooter is allowed.
set -euo pipefail
. "$(dirname "$0")/process.sh"
size=1024x768
weston_args=()
xwayland=0
while [[ "${1:-}" == --* ]]; do
  case "$1" in
    --xwayland) xwayland=1; weston_args+=(--xwayland) ;;
    --size=*) size="${1#--size=}" ;;
    --scale=*) weston_args+=("$1") ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
[ $# -gt 0 ] || { echo "usage: $0 [--xwayland] [--size=WxH] [--scale=N] COMMAND..." >&2; exit 2; }

runtime="$(mktemp -d "${TMPDIR:-/tmp}/menseki-wayland.XXXXXX")"
chmod 700 "$runtime"
weston_pid=""
cleanup() {
  stop_process "$weston_pid"
  rm -rf "$runtime"
}
trap cleanup EXIT

XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --use-pixman \
  --width="${size%x*}" --height="${size#*x}" --socket=wayland-menseki --idle-time=0 \
  --debug "${weston_args[@]}" >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$runtime/wayland-menseki" ] && break
  kill -0 "$weston_pid" 2>/dev/null || { cat "$runtime/weston.log" >&2; exit 1; }
  sleep 0.1
done
[ -S "$runtime/wayland-menseki" ] || { echo "weston did not start" >&2; cat "$runtime/weston.log" >&2; exit 1; }

unset QT_QPA_PLATFORM DISPLAY
if [ "$xwayland" = 1 ]; then
  # weston names its X display in its log once the module has loaded.
  for _ in $(seq 100); do
    display="$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$runtime/weston.log")"
    [ -n "$display" ] && break
    sleep 0.1
  done
  [ -n "$display" ] || { echo "weston started no X server" >&2; exit 1; }
  export DISPLAY="$display"
fi
export XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-menseki XDG_SESSION_TYPE=wayland
"$@"
