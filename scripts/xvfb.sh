# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts: the one place a virtual X display is started.
#   on_virtual_display [SIZE] COMMAND...  runs COMMAND on a fresh display
#   start_virtual_display [SIZE]          starts one for the rest of the
#                                         script: sets DISPLAY; the caller's
#                                         EXIT trap calls stop_virtual_display
# SIZE is 1280x1024 unless given, such as 2560x2048.
#
# -noreset: by default Xvfb resets itself whenever its last client
# disconnects, and drops any client whose connection arrives during the reset
# ("could not connect to display"). Tests open and close the display all the
# time, so the server must stay as it is.
. "$(dirname "${BASH_SOURCE[0]}")/process.sh"

xvfb_pid=""
start_virtual_display() {
  local size=1280x1024 display_file
  if [[ "${1:-}" =~ ^[0-9]+x[0-9]+$ ]]; then
    size="$1"
  fi
  display_file="$(mktemp)"
  Xvfb -displayfd 5 -screen 0 "${size}x24" -nolisten tcp -noreset 5> "$display_file" 2> /dev/null &
  xvfb_pid=$!
  for _ in $(seq 300); do
    [ -s "$display_file" ] && break
    kill -0 "$xvfb_pid" 2> /dev/null || { rm -f "$display_file"; echo "Xvfb did not start." >&2; return 1; }
    sleep 0.1
  done
  [ -s "$display_file" ] || { rm -f "$display_file"; echo "Xvfb gave no display within 30 s." >&2; return 1; }
  export DISPLAY=":$(cat "$display_file")"
  rm -f "$display_file"
}

stop_virtual_display() {
  stop_process "$xvfb_pid"
  xvfb_pid=""
}

on_virtual_display() {
  local size=""
  if [[ "${1:-}" =~ ^[0-9]+x[0-9]+$ ]]; then
    size="$1"
    shift
  fi
  (
    trap stop_virtual_display EXIT
    start_virtual_display $size || exit 1
    "$@"
  )
}
