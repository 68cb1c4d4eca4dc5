# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts: on_virtual_display [SIZE] COMMAND... runs COMMAND on a
# fresh Xvfb display (1280x1024 unless SIZE such as 2560x2048 comes first).
#
# -noreset: by default Xvfb resets itself whenever its last client
# disconnects, and drops any client whose connection arrives during the reset
# ("could not connect to display"). Tests open and close the display all the
# time, so the server must stay as it is.
on_virtual_display() {
  local size=1280x1024
  if [[ "${1:-}" =~ ^[0-9]+x[0-9]+$ ]]; then
    size="$1"
    shift
  fi
  xvfb-run -a -s "-screen 0 ${size}x24 -noreset" "$@"
}
