#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the tree and redraws the pictures in docs/ under Xvfb: the contents
# page and every exercise page after a draw (and with its hint held); and,
# without any display, a worksheet sheet and an answer-key sheet as printed
# by default, and the worksheet sheet in the screen's colours (--colour).
# SCALE=2 draws them at that scale factor instead and keeps the three that the
# README shows in docs/hidpi/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/xvfb.sh"
"$root/scripts/setup.sh" test
"$root/scripts/build.sh"
scale="${SCALE:-1}"
if [ "$scale" = 1 ]; then
  on_virtual_display "$root/build/bin/menseki_shots" "$root/docs"
  pdf="$(mktemp -d)"
  trap 'rm -rf "$pdf"' EXIT
  asked=(--worksheet 1,4 --count 6 --seed 20261222)
  "$root/build/bin/menseki" "${asked[@]}" --output "$pdf/worksheet.pdf"
  "$root/build/bin/menseki" "${asked[@]}" --colour --output "$pdf/colour.pdf"
  sheets="$(pdfinfo "$pdf/worksheet.pdf" | awk '/^Pages:/ { print $2 }')"
  pdftoppm -png -r 100 -singlefile -f 1 -l 1 "$pdf/worksheet.pdf" "$root/docs/worksheet"
  pdftoppm -png -r 100 -singlefile -f "$sheets" -l "$sheets" "$pdf/worksheet.pdf" "$root/docs/worksheet-key"
  pdftoppm -png -r 100 -singlefile -f 1 -l 1 "$pdf/colour.pdf" "$root/docs/worksheet-colour"
  echo "wrote $root/docs/worksheet.png, worksheet-key.png and worksheet-colour.png"
else
  out="$(mktemp -d)"
  trap 'rm -rf "$out"' EXIT
  QT_SCALE_FACTOR="$scale" on_virtual_display 2560x2048 "$root/build/bin/menseki_shots" "$out"
  mkdir -p "$root/docs/hidpi"
  cp "$out/page01.png" "$out/page06-hint.png" "$out/contents.png" "$root/docs/hidpi/"
fi
