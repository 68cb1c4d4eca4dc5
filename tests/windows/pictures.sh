#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of page 1 and of the contents page, from the Linux program and then
# from the Windows program under Wine, on the current X display, driven by
# real clicks on the buttons that BUTTONS (written by menseki_buttons) places
# by their roles: page 1, its contents button, the contents page, its
# home-page button (Windows only: the address goes to the default browser,
# which here writes it down) and its exit button, which must end the program.
# Each Windows picture must have the Linux one's size and differ from it in at
# most a fifth of its pixels. Text is drawn by different font rasterisers
# (FreeType on Linux, DirectWrite under Wine, which draws the bold labels
# regular), so glyph pixels differ; a control out of place would differ over
# its whole area and its frame.
# Usage: pictures.sh BUTTONS LINUX_MENSEKI WINDOWS_EXE HOME_PAGE OUT_DIR WINE...
set -euo pipefail
buttons=$1 linux=$2 windows=$3 home_page=$4 out=$5
shift 5
wine=("$@")

. "$(dirname "$0")/windows.bash"
[ -n "${DISPLAY:-}" ] || fail "no X display"
for program in "$linux" "$windows"; do
  [ -f "$program" ] || fail "no $program"
done

declare -A caption x y
while IFS=$'\t' read -r title role bx by; do
  caption[$role]=$title x[$role]=$bx y[$role]=$by
done < "$buttons"
for role in contents homePage exit; do
  [ -n "${x[$role]:-}" ] || fail "$buttons places no $role button"
done

rm -rf "$out"
mkdir -p "$out"
pid=""
stop() {  # the program started last, if it still runs
  stop_process "$pid"
  pid=""
}
trap stop EXIT

picture() {  # WINDOW FILE: once two pictures in a row agree, so the window is painted
  local previous="$2.previous.png"
  import -window "$1" "$previous"
  for _ in $(seq 20); do
    sleep 0.3
    import -window "$1" "$2"
    cmp -s "$2" "$previous" && break
    mv "$2" "$previous"
  done
  rm -f "$previous"
}
click() {  # WINDOW ROLE
  xdotool mousemove --window "$1" "${x[$2]}" "${y[$2]}" click 1
}
pictures() {  # NAME PROGRAM...: pictures NAME-page01.png and NAME-contents.png
  local name="$1" window
  shift
  xdotool mousemove 0 0  # off every window, so that nothing is pictured hovered
  "$@" > "$out/$name.log" 2>&1 &
  pid=$!
  window="$(find_window "${caption[contents]}")"
  picture "$window" "$out/$name-page01.png"
  click "$window" contents
  window="$(find_window "${caption[exit]}")"
  picture "$window" "$out/$name-contents.png"
  if [ "$name" = windows ]; then
    click "$window" homePage
    sleep 2
  fi
  click "$window" exit
  timeout 30 tail --pid="$pid" -f /dev/null || fail "$name: the exit button did not end the program"
  pid=""
}

# Addresses handed to "the default browser" under Wine are written down, not opened.
browser_log="$out/opened-addresses.txt"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >> %q\n' "$browser_log" > "$out/record-address.sh"
chmod +x "$out/record-address.sh"
"${wine[@]}" reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /d "$out/record-address.sh" /f > /dev/null

pictures linux "$linux"
pictures windows "${wine[@]}" "$windows"

grep -qxF "$home_page" "$browser_log" 2> /dev/null ||
  fail "the home-page button did not hand $home_page to the default browser"
echo "home-page button: $home_page handed to the default browser"

for name in page01 contents; do
  linux_picture="$out/linux-$name.png" windows_picture="$out/windows-$name.png"
  size="$(identify -format %wx%h "$linux_picture")"
  [ "$(identify -format %wx%h "$windows_picture")" = "$size" ] ||
    fail "$name: the Windows window is $(identify -format %wx%h "$windows_picture"), the Linux one $size"
  differing="$(compare -metric AE -fuzz 10% "$linux_picture" "$windows_picture" "$out/difference-$name.png" 2>&1 || true)"
  pixels=$((${size%x*} * ${size#*x}))
  echo "$name: $size on both; $differing of $pixels pixels differ" \
       "($(awk -v d="$differing" -v p="$pixels" 'BEGIN { printf "%.2f %%", 100 * d / p }'))"
  [ "$differing" -le $((pixels / 5)) ] || fail "$name: too many pixels differ; see $out"
done
