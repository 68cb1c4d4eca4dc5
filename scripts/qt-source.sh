#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fetches Debian's qt6-base source of the same release as the installed host
# tools (qt6-base-dev-tools) once into the cache folder, and prints its path.
# The cross builds of Qt (Windows, WebAssembly) all start from this one copy.
# Needs dpkg-dev (apt-get source unpacks with dpkg-source).
set -euo pipefail

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)"   # e.g. 6.4.2+dfsg-10
cache="${XDG_CACHE_HOME:-$HOME/.cache}/menseki"
src="$cache/src/qtbase-$qt_version"

if [ ! -x "$src/configure" ]; then
  mkdir -p "$cache/src"
  # One fetch at a time: the Windows and web builds may ask at once.
  exec 9> "$cache/src/.lock"
  flock 9
  if [ ! -x "$src/configure" ]; then
    if ! apt-get source --print-uris "qt6-base=$qt_version" > /dev/null 2>&1; then
      # Source entries for the Debian archive the machine already uses.
      keyring=/usr/share/keyrings/debian-archive-keyring.gpg
      apt-get indextargets --format \
        "deb-src [signed-by=$keyring] \$(REPO_URI) \$(RELEASE) \$(COMPONENT)" \
        'Identifier: Packages' 'Origin: Debian' | sort -u |
        $sudo tee /etc/apt/sources.list.d/menseki-deb-src.list > /dev/null
      $sudo apt-get update -qq
    fi
    rm -rf "$src.tmp"
    mkdir -p "$src.tmp"
    (cd "$src.tmp" && apt-get source "qt6-base=$qt_version" > ../source.log 2>&1) ||
      { cat "$cache/src/source.log" >&2; exit 1; }
    mv "$src.tmp"/qt6-base-*/ "$src"
    rm -rf "$src.tmp"
  fi
fi
printf '%s\n' "$src"
