#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the tree and redraws the pictures in docs/ under Xvfb: the contents
# page and every exercise page after a draw (and with its hint held).
# SCALE=2 draws them at that scale factor instead and keeps the three that the
# README shows in docs/hidpi/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/xvfb.sh"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
scale="${SCALE:-1}"
if [ "$scale" = 1 ]; then
  on_virtual_display "$root/build/bin/menseki_shots" "$root/docs"
else
  out="$(mktemp -d)"
  trap 'rm -rf "$out"' EXIT
  QT_SCALE_FACTOR="$scale" on_virtual_display 2560x2048 "$root/build/bin/menseki_shots" "$out"
  mkdir -p "$root/docs/hidpi"
  cp "$out/page01.png" "$out/page06-hint.png" "$out/contents.png" "$root/docs/hidpi/"
fi
