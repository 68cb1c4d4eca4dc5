#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under Wine in menseki's own Wine prefix (which
# scripts/windows.sh prepares). CTest runs the Windows build's tests through it.
#
# Wine hands a Windows program no QT_* variable unless it is spelt WINEQT_*,
# so each Qt variable of this environment is passed on in that spelling. Qt's
# log goes to stderr rather than to the debugger channel, which no one reads.
# MENSEKI_WINE_DLL_DIRS, folders of this machine separated by ":", become
# Wine's search path for DLLs (the build tree's programs find Qt's there).
set -euo pipefail
export WINEPREFIX="${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/menseki/wine}"
if [ -n "${MENSEKI_WINE_DLL_DIRS:-}" ]; then
  IFS=: read -ra dirs <<< "$MENSEKI_WINE_DLL_DIRS"
  WINEPATH="$(printf 'Z:%s;' "${dirs[@]}")"
  export WINEPATH="${WINEPATH%;}"
  unset MENSEKI_WINE_DLL_DIRS
fi
export WINEDEBUG="${WINEDEBUG:--all}"
export QT_FORCE_STDERR_LOGGING=1
while IFS= read -r name; do
  export "WINE$name=${!name}"
done < <(compgen -e | grep -E '^QT(EST)?_')
exec wine "$@"
