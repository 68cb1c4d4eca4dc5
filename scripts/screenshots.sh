#!/usr/bin/env bash
# Builds the tree and redraws the pictures in docs/ under Xvfb: the contents
# page and every exercise page after a draw (and with its hint held).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" "$root/build/bin/menseki_shots" "$root/docs"
