#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The MSI under Wine, in a Wine prefix of its own made afresh, as a school's
# deployment tool uses it: a silent install puts the zip's very files into
# Program Files\menseki, the Start-menu shortcut and one entry under installed
# programs (name, publisher, version, icon); the installed program starts on
# page 1 (on the current X display); an MSI of a higher version, which this
# test has CPack build, replaces it in place, leaving one entry; the older
# MSI is then refused; a silent uninstall leaves no file, shortcut or entry.
# Usage: msi.sh BUILD_DIR SCRATCH_DIR PACKAGE_NAME VERSION UNPACKED_ZIP BUTTONS ICON WINE...
set -euo pipefail
build=$1 scratch=$2 name=$3 version=$4 unpacked=$5 buttons=$6 icon=$7
shift 7
wine=("$@")
. "$(dirname "$0")/windows.bash"
[ -n "${DISPLAY:-}" ] || fail "no X display"

msi="$build/$name.msi"
[ -f "$msi" ] || fail "no $msi"
# The same version with its last number raised, packed by CPack as it packs the release.
newer_version="${version%.*}.$((${version##*.} + 1))"
newer_name="${name/$version/$newer_version}"
rm -rf "$scratch"
mkdir -p "$scratch"
cpack --config "$build/CPackConfig.cmake" -G External -B "$scratch/newer" \
  -D CPACK_PACKAGE_VERSION="$newer_version" -D CPACK_PACKAGE_FILE_NAME="$newer_name" > "$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack could not build the MSI of version $newer_version"; }
newer_msi="$scratch/newer/$newer_name.msi"
[ -f "$newer_msi" ] || fail "no $newer_msi"

# A prefix of its own, and its own Wine server, stopped on every way out.
program_pid=""
stop() {
  stop_process "$program_pid"
  stop_own_prefix
}
trap stop EXIT
own_prefix

folder="$WINEPREFIX/drive_c/Program Files/menseki"
# The Start menu of all users, where Windows puts a per-machine MSI's
# shortcut; Wine 8 puts it in the installing user's.
shortcuts=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/面積ドリル.lnk"
           "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/面積ドリル.lnk")
shortcut() {  # the shortcut's path, if there is one
  local lnk
  for lnk in "${shortcuts[@]}"; do
    [ -f "$lnk" ] && { echo "$lnk"; return; }
  done
  return 0
}
values() {  # NAME...: for each key below that has a value named like NAME[0] matching /menseki/, its NAME values, joined by |
  awk -v names="$*" '
    function flush() { if (v[n[1]] ~ /menseki/) { line = v[n[1]]; for (i = 2; i <= count; i++) line = line "|" v[n[i]]; print line } delete v }
    BEGIN { count = split(names, n, " ") }
    /^\[/ { flush() }
    /^"[^"]+"="/ { name = $0; sub(/^"/, "", name); sub(/"=".*/, "", name)
                   value = $0; sub(/^"[^"]+"="/, "", value); sub(/"$/, "", value); gsub(/\\\\/, "\\", value)
                   v[name] = value }
    END { flush() }'
}
entries() {  # the installed programs that name menseki, one "DisplayName|Publisher|DisplayVersion" each
  reg_export 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' | values DisplayName Publisher DisplayVersion
}
product_icon() {  # the icon that Windows Installer keeps for the installed programs' entry, as a path of this machine
  local icon
  icon="$(reg_export 'HKLM\Software\Classes\Installer\Products' | values ProductName ProductIcon | cut -d'|' -f2)"
  [ -n "$icon" ] || return 0
  icon="${icon#C:\\}"
  printf '%s/drive_c/%s\n' "$WINEPREFIX" "${icon//\\//}"
}
installed() {  # VERSION: the zip's files, the shortcut and one entry of VERSION
  diff -r "$unpacked" "$folder" > "$scratch/diff.log" 2>&1 ||
    { cat "$scratch/diff.log"; fail "Program Files\\menseki does not hold the zip's files"; }
  local lnk
  lnk="$(shortcut)"
  [ -n "$lnk" ] || fail "no Start-menu shortcut 面積ドリル"
  grep -qi 'menseki\\menseki\.exe' <<< "$(strings -a "$lnk"; strings -el "$lnk")" ||
    fail "the shortcut does not lead to menseki.exe"
  echo "  shortcut: ${lnk#"$WINEPREFIX/"}"
  local list
  list="$(entries)"
  echo "  uninstall entry: $list"
  [ "$(printf '%s\n' "$list" | grep -c .)" = 1 ] || fail "not one uninstall entry: $list"
  IFS='|' read -r entry_name publisher entry_version <<< "$list"
  [ "$entry_name" = "面積ドリル (menseki)" ] || fail "the entry is named $entry_name"
  [ "$publisher" = "The menseki developers" ] || fail "the entry's publisher is $publisher"
  [ "$entry_version" = "$1" ] || fail "the entry's version is $entry_version, not $1"
  # Windows shows the entry with the product's icon (Wine writes no DisplayIcon).
  local product_icon
  product_icon="$(product_icon)"
  [ -n "$product_icon" ] && cmp -s "$product_icon" "$icon" || fail "the entry's icon is not the program's: $product_icon"
}

started=$(date +%s%N)
msiexec /i "$(windows_path "$msi")" /qn || { cat "$scratch/msiexec.log"; fail "the silent install failed"; }
echo "silent install of $name.msi ($(du -k "$msi" | cut -f1) KiB): $((($(date +%s%N) - started) / 1000000)) ms"
installed "$version"

# The installed program, started as the shortcut starts it, shows page 1.
page1="$(awk -F'\t' '$2 == "contents" { print $1 }' "$buttons")"
[ -n "$page1" ] || fail "$buttons names no page with a contents button"
"${wine[@]}" 'C:\Program Files\menseki\menseki.exe' > "$scratch/menseki.log" 2>&1 &
program_pid=$!
find_window "$page1" > /dev/null
echo "the installed menseki.exe shows $page1"
stop_process "$program_pid"
program_pid=""

started=$(date +%s%N)
msiexec /i "$(windows_path "$newer_msi")" /qn || { cat "$scratch/msiexec.log"; fail "the upgrade to $newer_version failed"; }
echo "upgrade to $newer_version: $((($(date +%s%N) - started) / 1000000)) ms"
installed "$newer_version"

status=0
msiexec /i "$(windows_path "$msi")" /qn || status=$?
[ $status -ne 0 ] || fail "the older MSI installed over the newer one"
echo "the older MSI is refused (msiexec status $status)"
installed "$newer_version"

msiexec /x "$(windows_path "$newer_msi")" /qn || { cat "$scratch/msiexec.log"; fail "the silent uninstall failed"; }
[ ! -e "$folder" ] || { find "$folder"; fail "the uninstall left the files above"; }
[ -z "$(shortcut)" ] || fail "the uninstall left the shortcut $(shortcut)"
[ -z "$(entries)" ] || fail "the uninstall left the entry $(entries)"
[ -z "$(product_icon)" ] || fail "the uninstall left the product's icon $(product_icon)"
echo "the silent uninstall left no file, shortcut or entry"
