#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the learning record store that the record's tests send to: npm's
# xapi-statements (GPL-3.0), at the version and with the dependencies that
# tests/lrs/package-lock.json pins, into a cache folder outside the tree
# (MENSEKI_LRS_DIR, ~/.cache/menseki/lrs unless set). Safe to run again: npm
# runs only when the lock file changed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
# Debian's nodejs comes without npm, which Debian packages apart; a node from
# elsewhere brings its own.
command -v npm > /dev/null || "$root/scripts/setup.sh" npm
dir="${MENSEKI_LRS_DIR:-$HOME/.cache/menseki/lrs}"
mkdir -p "$dir"
if ! cmp -s "$root/tests/lrs/package-lock.json" "$dir/package-lock.json" ||
   [ ! -f "$dir/node_modules/xapi-statements/package.json" ]; then
  cp "$root/tests/lrs/package.json" "$root/tests/lrs/package-lock.json" "$dir/"
  (cd "$dir" && npm ci --ignore-scripts --no-audit --no-fund)
fi
echo "$dir"
