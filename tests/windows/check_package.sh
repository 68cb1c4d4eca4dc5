#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows packages with CPack (the zip, and the MSI where wixl is),
# unpacks the zip into SCRATCH_DIR/zip and checks
# what it holds: the program with its icon, the DLLs it loads besides Windows'
# own, the platform and TLS plugins and the licence, each binary stripped, and no file
# that names a folder of this machine (the tree, the build, Qt's folders).
# Usage: check_package.sh BUILD_DIR SCRATCH_DIR PACKAGE_NAME SOURCE_DIR QT_DIR OBJDUMP
set -euo pipefail
build=$1 scratch=$2 name=$3 source=$4 qt=$5 objdump=$6

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$scratch"
mkdir -p "$scratch/zip"
(cd "$build" && cpack) > "$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; fail "cpack failed"; }
zip="$build/$name.zip"
[ -f "$zip" ] || fail "no $zip"
(cd "$scratch/zip" && cmake -E tar xf "$zip")
folder="$scratch/zip/$name"
[ -d "$folder" ] || fail "the zip has no folder $name"

expected="LICENSE.txt
Qt6Core.dll
Qt6Gui.dll
Qt6Network.dll
Qt6Widgets.dll
libgcc_s_seh-1.dll
libstdc++-6.dll
libwinpthread-1.dll
menseki.exe
platforms/qwindows.dll
tls/qschannelbackend.dll"
actual="$(cd "$folder" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)"
if [ "$actual" != "$expected" ]; then
  diff <(echo "$expected") <(echo "$actual") || true
  fail "the zip holds other files than those above (- expected, + found)"
fi
cmp -s "$folder/LICENSE.txt" "$source/LICENSE" || fail "LICENSE.txt is not the tree's LICENSE"

# The program's icon: an icon group among menseki.exe's resources (type 14).
grep -qE '^[0-9a-f]+ {3}Entry: ID: 0x0*e,' <<< "$("$objdump" -p "$folder/menseki.exe")" ||
  fail "menseki.exe carries no icon"
for binary in "$folder"/*.exe "$folder"/*.dll "$folder"/*/*.dll; do
  if grep -q ' \.debug_' <<< "$("$objdump" -h "$binary")"; then
    fail "${binary#"$folder/"} is not stripped"
  fi
done

if grep -rlF -e "$source" -e "$build" -e "$qt" -e "$(dirname "$qt")" "$folder"; then
  fail "the files above name folders of this machine"
fi
(cd "$folder" && find . -type f | LC_ALL=C sort | xargs du -k) | sed 's|\./||; s/^/  /'
echo "zip: $(du -k "$zip" | cut -f1) KiB"
