# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts and test scripts: the one way a process they started
# is ended.
#   stop_process PID [SECONDS]
# asks the process to end (SIGTERM), waits for it at most SECONDS (10 unless
# given), then kills it. Quiet, and never fails, so it can stand in a trap.
stop_process() {
  local pid="$1" seconds="${2:-10}"
  [ -n "$pid" ] || return 0
  kill "$pid" 2> /dev/null || return 0
  timeout "$seconds" tail --pid="$pid" -f /dev/null 2> /dev/null || kill -9 "$pid" 2> /dev/null || true
}
