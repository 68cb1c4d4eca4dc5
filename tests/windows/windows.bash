# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Windows checks: fail MESSAGE, find_window TITLE, and
# stop_process PID.
. "$(dirname "${BASH_SOURCE[0]}")/../../scripts/process.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

find_window() {  # TITLE: the id of the visible window so named, once it is there (60 s at most)
  # Asked again and again rather than with --sync: a window that goes while
  # xdotool walks the tree (Wine makes and drops windows of its own at start)
  # ends that search with an X error.
  local id
  for _ in $(seq 600); do
    id="$(xdotool search --onlyvisible --name "^$1\$" 2> /dev/null | head -1)" && [ -n "$id" ] &&
      { echo "$id"; return; }
    sleep 0.1
  done
  fail "no window named $1 appeared"
}
