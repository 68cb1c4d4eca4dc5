#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, checks that apt can resolve it, unpacks it and
# starts the program from the unpacked tree on the current X display.
# Usage: check_package.sh BUILD_DIR SCRATCH_DIR PLUGIN_SUBDIR APP_ID WITH_BROWSER
set -euo pipefail
. "$(dirname "$0")/../../scripts/process.sh"
build=$1 scratch=$2 plugin_subdir=$3 app_id=$4 with_browser=$5

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch/out" "$scratch/root"

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 \
  || { cat "$scratch/cpack.log"; fail "cpack failed"; }
debs=("$scratch"/out/menseki_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one menseki_*.deb, found: ${debs[*]}"
deb=${debs[0]}
echo "package: $(basename "$deb")"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = menseki ] || fail "package name is '$(field Package)'"
[ "$(field Section)" = education ] || fail "section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
depends=$(field Depends)
echo "depends: $depends"
declared=" $(echo "$depends" | sed -E 's/\([^)]*\)//g; s/[,|]/ /g') "

# apt must find every dependency, installed or in its lists.
apt-get install --simulate "$deb" >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log"; fail "apt cannot resolve the package"; }
grep -q '^Inst menseki ' "$scratch/apt.log" || { cat "$scratch/apt.log"; fail "apt would not install menseki"; }

# Debian's own checks of the package: any error or warning fails.
lintian --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 \
  || { cat "$scratch/lintian.log"; fail "lintian reports errors or warnings"; }

dpkg-deb -x "$deb" "$scratch/root"
usr=$scratch/root/usr
exe=$usr/bin/menseki
# The executable looks for the plugin in <bindir>/../<plugin subdir>.
plugin=$usr/bin/../$plugin_subdir/libmenseki_browser.so
desktop=$usr/share/applications/$app_id.desktop
metainfo=$usr/share/metainfo/$app_id.metainfo.xml
expected=("$exe" "$desktop" "$metainfo")
[ "$with_browser" = ON ] && expected+=("$plugin")
for f in "${expected[@]}"; do
  [ -f "$f" ] || fail "missing from the package: ${f#"$scratch/root"}"
done
[ -x "$exe" ] || fail "usr/bin/menseki is not executable"

# The project's one version reaches the program, the metainfo, the manual
# pages and the changelog.
version=$(field Version)
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$exe" --version)" = "menseki $version" ] \
  || fail "menseki --version does not say 'menseki $version'"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
for page in man/man1/menseki.1.gz man/ja/man1/menseki.1.gz; do
  zcat "$usr/share/$page" | grep -q "^\.TH MENSEKI 1 .* \"menseki $version\"" \
    || fail "$page is not the manual page of menseki $version"
done
zcat "$usr/share/doc/menseki/changelog.gz" | head -n 1 | grep -q "^menseki ($version) " \
  || fail "the changelog's newest entry is not $version"

# The menu entry's icon and the metainfo's launchable must name installed files.
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon '$icon'"
png=$usr/share/icons/hicolor/256x256/apps/$icon.png
[ -f "$png" ] || fail "no 256x256 icon '$icon'"
# PNG width and height are the big-endian words at bytes 16 and 20.
size=$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')
[ "$size" = 0000010000000100 ] || fail "the 256x256 icon's header says $size"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ "$launchable" = "$app_id.desktop" ] || fail "metainfo launches '$launchable'"

# Every library the binaries link must come from a package that Depends
# names (dpkg-shlibdeps writes them in), and resolve from the unpacked place.
binaries=("$exe")
[ "$with_browser" = ON ] && binaries+=("$plugin")
for bin in "${binaries[@]}"; do
  ldd "$bin" >"$scratch/ldd.txt"
  if grep -q 'not found' "$scratch/ldd.txt"; then cat "$scratch/ldd.txt"; fail "unresolved libraries in $bin"; fi
  for lib in $(objdump -p "$bin" | awk '$1 == "NEEDED" { print $2 }'); do
    path=$(awk -v l="$lib" '$1 == l { print $3 }' "$scratch/ldd.txt")
    owner=$(dpkg -S "$(readlink -f "$path")" 2>/dev/null || dpkg -S "$path") || fail "no package owns $path"
    owner=${owner%%:*}
    case $declared in
      *" $owner "*) ;;
      *) fail "$(basename "$bin") links $lib from $owner, which Depends does not name" ;;
    esac
  done
done

# Start the unpacked program and wait for page 1's first frame.
log=$scratch/menseki.log
QT_QPA_PLATFORM=xcb QT_LOGGING_RULES="menseki.startup.info=true" QT_FORCE_STDERR_LOGGING=1 \
  "$exe" >"$log" 2>&1 </dev/null &
pid=$!
trap 'stop_process "$pid"' EXIT
for _ in $(seq 200); do
  grep -q 'menseki.startup: first paint' "$log" && break
  kill -0 "$pid" 2>/dev/null || { cat "$log"; fail "the program ended before painting"; }
  sleep 0.1
done
grep -q 'menseki.startup: first paint' "$log" || { cat "$log"; fail "no first paint within 20 s"; }
kill -0 "$pid" 2>/dev/null || { cat "$log"; fail "the program ended after painting"; }
stop_process "$pid"
trap - EXIT
echo "the unpacked program painted its first window"
