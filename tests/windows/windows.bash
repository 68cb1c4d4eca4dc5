# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the Windows checks: fail MESSAGE, find_window TITLE,
# stop_process PID, and in a check that sets scratch (its folder) and wine
# (the emulator's command): own_prefix and stop_own_prefix, windows_path,
# msiexec and reg_export.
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

own_prefix() {  # a Wine prefix made afresh in $scratch/prefix, the one the check runs in from now on
  export WINEPREFIX="$scratch/prefix"
  # No Mono or Gecko; and no menu entries of this machine's desktop for the
  # prefix's shortcuts.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  timeout 300 "${wine[@]}" wineboot --init > "$scratch/wineboot.log" 2>&1 ||
    { cat "$scratch/wineboot.log"; fail "wineboot could not make the prefix"; }
}

stop_own_prefix() {  # ends that prefix's Wine server, if own_prefix made one; never fails
  [ "${WINEPREFIX:-}" = "$scratch/prefix" ] || return 0
  timeout 30 wineserver -k 2> /dev/null || true
  timeout 30 wineserver -w 2> /dev/null || true
}

windows_path() { printf 'Z:%s' "${1//\//\\}"; }  # PATH: a path of this machine as Wine names it

msiexec() {  # ARGS...: msiexec's exit status, its output in msiexec.log
  local status=0
  timeout 300 "${wine[@]}" msiexec "$@" > "$scratch/msiexec.log" 2>&1 || status=$?
  return $status
}

reg_export() {  # KEY: the key and all below it, as Wine's reg exports it, in UTF-8; nothing if there is no such key
  local file="$scratch/export.reg"
  rm -f "$file"
  timeout 60 "${wine[@]}" reg export "$1" "$(windows_path "$file")" /y > /dev/null 2>&1 || return 0
  iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r'
}
