#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang and runs each for SECONDS (default
# 600) at the same time, then prints each one's summary. Safe to leave in the
# background: everything goes to build-fuzz/fuzz-*/log as well.
#   scripts/fuzz.sh [SECONDS] [lenient_number|number_text ...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/process.sh"
seconds="${1:-600}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(lenient_number number_text)
build="${FUZZ_BUILD:-$root/build-fuzz}"

"$root/scripts/setup.sh" test
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMENSEKI_FUZZ=ON -DMENSEKI_BUILD_BROWSER=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

# Long texts are the point of the lenientNumber target; numberText takes nine
# bytes a double, so a few hundred bytes are plenty.
declare -A max_len=([lenient_number]=65536 [number_text]=512)
pids=()
# The fuzzers stop by themselves after $seconds; on any other way out they are stopped.
stop_fuzzers() {
  local pid
  for pid in "${pids[@]}"; do
    stop_process "$pid"
  done
  return 0
}
trap stop_fuzzers EXIT
for t in "${targets[@]}"; do
  work="$build/fuzz-$t"
  mkdir -p "$work/corpus"
  # New inputs go to the scratch corpus first; the committed seeds are only read.
  (cd "$work" && exec "$build/bin/fuzz_$t" -max_total_time="$seconds" -max_len="${max_len[$t]}" \
     -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 corpus "$root/fuzz/corpus/$t" >log 2>&1) &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then result="no finding"; else result="FINDING (see $build/fuzz-$t)"; status=1; fi
  echo "== fuzz_$t: $result"
  grep -E '^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb)' \
    "$build/fuzz-$t/log" || true
  grep -E -A3 '^(SUMMARY|==[0-9]+==ERROR)|lenientNumber\(|numberText\(' "$build/fuzz-$t/log" | head -20 || true
done
exit $status
