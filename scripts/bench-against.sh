#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares this tree's build with an older one in one run: bench_startup's
# ratio to the bare window and bench_switch's 95th percentiles, the two builds
# alternating ROUNDS times (default 5), and the medians of the rounds.
#   scripts/bench-against.sh OLD_BUILD [NEW_BUILD]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/xvfb.sh"
old="$(realpath "${1:?usage: bench-against.sh OLD_BUILD [NEW_BUILD]}")"
new="$(realpath "${2:-$root/build}")"
rounds="${ROUNDS:-5}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

one_round() {  # BUILD NAME ROUND
  local bin="$1/bin"
  on_virtual_display "$bin/bench_startup" "$bin/menseki" "$bin/bench_bare_window" "${RUNS:-30}" \
    > "$out/$2-startup-$3.txt"
  on_virtual_display "$bin/bench_switch" "${SWITCHES:-200}" > "$out/$2-switch-$3.txt"
}
for round in $(seq "$rounds"); do
  if [ $((round % 2)) = 1 ]; then
    one_round "$old" old "$round"; one_round "$new" new "$round"
  else
    one_round "$new" new "$round"; one_round "$old" old "$round"
  fi
done

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
printf '%s rounds, medians of the rounds\n' "$rounds"
printf '%-4s %28s %22s %22s\n' "" "start-up ratio to one label" "p95 page 1 -> contents" "p95 contents -> page 1"
for name in old new; do
  ratio="$(cat "$out/$name"-startup-*.txt | sed -n 's/.*ratio to bare window, one label *time \([0-9.]*\).*/\1/p' | median)"
  to_contents="$(cat "$out/$name"-switch-*.txt | sed -n 's/.*page 1 -> contents.*p95 *\([0-9.]*\) ms.*/\1/p' | median)"
  to_page="$(cat "$out/$name"-switch-*.txt | sed -n 's/.*contents -> page 1.*p95 *\([0-9.]*\) ms.*/\1/p' | median)"
  printf '%-4s %28s %19s ms %19s ms\n' "$name" "$ratio" "$to_contents" "$to_page"
done
