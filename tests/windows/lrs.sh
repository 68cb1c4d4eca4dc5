#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The MSI's learning record store settings under Wine, against a real store
# (xapi-statements, on 127.0.0.1), in a Wine prefix of its own made afresh.
# Installed without LRS_ENDPOINT and LRS_KEY_FILE, the registry has no lrs key
# and a pupil's draw and grading stay on the device. Installed with them (the
# address of the store, the path of a key file), the registry holds them where
# the program reads its system-wide settings, and what the pupil does on page
# 1 -- real clicks and keys on the installed menseki.exe: a draw, a grading
# with the boxes empty, the first box answered right and graded again --
# arrives in the store with the verbs, the results and the device's actor; the
# record kept before it was configured goes out too, each statement once. The
# uninstall takes the settings away.
# Usage: lrs.sh BUILD_DIR SCRATCH_DIR PACKAGE_NAME BUTTONS LRS_START LRS_DIR WINE...
set -euo pipefail
build=$1 scratch=$2 name=$3 buttons=$4 lrs_start=$5 lrs_dir=$6
shift 6
wine=("$@")
. "$(dirname "$0")/windows.bash"
[ -n "${DISPLAY:-}" ] || fail "no X display"
msi="$build/$name.msi"
[ -f "$msi" ] || fail "no $msi"
[ -f "$lrs_dir/node_modules/xapi-statements/package.json" ] || fail "no learning record store in $lrs_dir (scripts/lrs.sh)"

declare -A caption x y
while IFS=$'\t' read -r title role bx by; do
  caption[$role]=$title x[$role]=$bx y[$role]=$by
done < "$buttons"
for role in draw answer grade pageExit; do
  [ -n "${x[$role]:-}" ] || fail "$buttons places no $role control"
done
page1="${caption[draw]}"

rm -rf "$scratch"
mkdir -p "$scratch"
lrs_pid="" program_pid=""
stop() {
  stop_process "$program_pid"
  stop_own_prefix
  stop_process "$lrs_pid"
}
trap stop EXIT

# --- the store ---------------------------------------------------------------
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
endpoint="http://127.0.0.1:$port/xAPI/"
key="menseki:secret"
(cd "$scratch" && EXPRESS_PORT="$port" exec node "$lrs_start" "$lrs_dir") > "$scratch/lrs.log" 2>&1 &
lrs_pid=$!
lrs_get() {  # WHAT: the body of a GET of the store's WHAT
  curl -sf --max-time 10 -u "$key" -H 'X-Experience-API-Version: 1.0.3' "$endpoint$1"
}
for _ in $(seq 200); do
  lrs_get about > /dev/null && break
  kill -0 "$lrs_pid" 2> /dev/null || { cat "$scratch/lrs.log"; fail "the store ended"; }
  sleep 0.1
done
lrs_get about > /dev/null || fail "the store does not answer at $endpoint"
stored() { lrs_get 'statements?limit=500&ascending=true'; }  # every statement the store holds, oldest first

# What the store holds (stored's answer on standard input), read by a few
# lines of Python: query WHAT ARGS...
query() {
  python3 -c '
import json, sys
what, args = sys.argv[1], sys.argv[2:]
stored = json.load(sys.stdin)["statements"]
def of(visit):
    return [s for s in stored if s["context"]["registration"] == visit]
if what == "count":           # the statements
    print(len(stored))
elif what == "same":          # RECORD: "yes" if the store holds each statement of the device record once, and no other
    with open(args[0], encoding="utf-8") as f:
        kept = [json.loads(line)["id"] for line in f if line.strip()]
    print("yes" if sorted(s["id"] for s in stored) == sorted(kept) else "no")
elif what == "visit":         # VISIT: its statements, one "verb success response-or-score" a line
    for s in of(args[0]):
        result = s.get("result", {})
        score = result.get("score")
        print(s["verb"]["id"].rsplit("/", 1)[-1], result.get("success", "-"),
              "%s/%s" % (score["raw"], score["max"]) if score else result.get("response") or "-")
elif what == "right":         # VISIT N: the right area that its Nth statement gives
    print(next(iter(of(args[0])[int(args[1]) - 1]["result"]["extensions"].values())))
elif what == "actors":        # each actor account, once
    for actor in sorted({json.dumps(s["actor"]["account"], sort_keys=True) for s in stored}):
        print(actor)
' "$@"
}

# --- the program, driven by clicks and keys ------------------------------------
record="" program_log="$scratch/menseki.log"
start_program() {  # menseki.exe, as the shortcut starts it; its page 1's window id
  "${wine[@]}" 'C:\Program Files\menseki\menseki.exe' >> "$program_log" 2>&1 &
  program_pid=$!
  window="$(find_window "$page1")"
}
click() {  # ROLE
  xdotool mousemove --window "$window" "${x[$1]}" "${y[$1]}" click 1
}
end_program() {  # by the page's exit button
  click pageExit
  timeout 30 tail --pid="$program_pid" -f /dev/null || fail "the exit button did not end the program"
  program_pid=""
}
wait_for() {  # SECONDS COMMAND...: until COMMAND succeeds
  local until=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $until ] || return 1
    sleep 0.5
  done
}
record_has() { [ -s "$record" ] && [ "$(grep -c . "$record")" -ge "$1" ]; }  # N: lines in the device's record
visit_of() { stored | query visit "$visit"; }  # the visit's statements, as query visit has them
visit_has() { [ "$(visit_of 2> /dev/null | wc -l)" -ge "$1" ]; }  # N: statements of the visit in the store
all_sent() { [ "$(stored | query same "$record")" = yes ]; }

own_prefix
record="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/menseki/record.jsonl"
settings='HKLM\Software\menseki\menseki\lrs'
key_file="$WINEPREFIX/drive_c/ProgramData/menseki/lrs-key.txt"
key_path='C:\ProgramData\menseki\lrs-key.txt'
mkdir -p "$(dirname "$key_file")"
printf '%s\n' "$key" > "$key_file"

# Without the properties: no settings, and the store hears nothing.
msiexec /i "$(windows_path "$msi")" /qn || { cat "$scratch/msiexec.log"; fail "the silent install failed"; }
[ -z "$(reg_export "$settings")" ] || fail "installed without LRS_ENDPOINT, the registry has $settings: $(reg_export "$settings")"
start_program
click draw
click grade
wait_for 30 record_has 3 || fail "no draw and grading in the device's record $record"
sleep 2
[ "$(stored | query count)" = 0 ] || fail "unconfigured, the program sent $(stored | query count) statements"
end_program
kept="$(grep -c . "$record")"
echo "installed without the properties: no $settings; $kept statements kept on the device, none sent"
msiexec /x "$(windows_path "$msi")" /qn || { cat "$scratch/msiexec.log"; fail "the silent uninstall failed"; }

# With them: the settings, and what the pupil does arrives.
msiexec /i "$(windows_path "$msi")" /qn LRS_ENDPOINT="$endpoint" LRS_KEY_FILE="$key_path" ||
  { cat "$scratch/msiexec.log"; fail "the silent install with LRS_ENDPOINT and LRS_KEY_FILE failed"; }
exported="$(reg_export "$settings")"
grep -qxF "\"endpoint\"=\"$endpoint\"" <<< "$exported" &&
  grep -qxF "\"keyFile\"=\"${key_path//\\/\\\\}\"" <<< "$exported" ||
  fail "the registry's $settings is not the properties given: $exported"
echo "installed with LRS_ENDPOINT=$endpoint LRS_KEY_FILE=$key_path: $settings holds them"

start_program
click draw
click grade
wait_for 60 record_has $((kept + 3)) || fail "no draw and grading in the device's record"
visit="$(tail -1 "$record" | python3 -c 'import json, sys; print(json.load(sys.stdin)["context"]["registration"])')"
wait_for 60 visit_has 3 || fail "the draw and the grading did not arrive in the store: $(visit_of)"
right="$(stored | query right "$visit" 2)"
[[ "$right" =~ ^[0-9]+$ ]] || fail "the first slot's right area is '$right'"
click answer
xdotool type --delay 100 "$right"
click grade
wait_for 60 visit_has 5 || fail "the second grading did not arrive in the store: $(visit_of)"
import -window "$window" "$scratch/graded.png"  # what the pupil saw, to look at
end_program
# The visit's completion, left on the device at the end, goes out at the next
# start at the latest.
start_program
wait_for 60 all_sent || fail "the store does not hold the device's record, each statement once"
end_program
expected="attempted - -
answered False -
answered False -
answered True $right
answered False -
completed - 1/4"
if [ "$(visit_of)" != "$expected" ]; then
  diff <(echo "$expected") <(visit_of) || true
  fail "the store holds another visit than the draw and the two gradings (- expected, + stored)"
fi
echo "the store holds the visit: $(visit_of | tr '\n' ';')"
pseudonym="$(reg_export 'HKCU\Software\menseki\menseki\record' | sed -n 's/^"pseudonym"="\(.*\)"$/\1/p')"
[ -n "$pseudonym" ] || fail "no pseudonym in the user's settings"
actors="$(stored | query actors)"
[ "$actors" = "{\"homePage\": \"urn:menseki:device\", \"name\": \"$pseudonym\"}" ] ||
  fail "the store's actors are not the device's pseudonym $pseudonym: $actors"
echo "the store holds all $(stored | query count) statements of the device's record ($kept of them from before), once each, from the device's pseudonym"

msiexec /x "$(windows_path "$msi")" /qn || { cat "$scratch/msiexec.log"; fail "the silent uninstall failed"; }
[ -z "$(reg_export "$settings")" ] || fail "the uninstall left $settings"
echo "the uninstall took $settings away"
