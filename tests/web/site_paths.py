#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# No file of the site names a folder of this machine: neither the source tree
# nor the folder Qt for WebAssembly was built in. The one exception is Qt's
# own install prefix, which a static Qt keeps for QLibraryInfo and never
# opens. Text is read as `strings` reads it: runs of printable characters.
#   site_paths.py SITE FOLDER...
import os
import re
import sys

PRINTABLE = re.compile(rb"[\t\x20-\x7e]{4,}")
# The byte before Qt's prefix is whatever the data before it happens to end with.
QT_PREFIX = re.compile(rb"^.?qt_prfxpath=")


def named_folders(path, folders):
    with open(path, "rb") as f:
        data = f.read()
    return {folder for text in PRINTABLE.findall(data) if not QT_PREFIX.match(text)
            for folder in folders if folder.encode() in text}


def main():
    site, folders = sys.argv[1], sys.argv[2:]
    files = [os.path.join(top, name) for top, _, names in os.walk(site) for name in names]
    if not files:
        print(site + " holds no file")
        return 1
    faults = [(f, folder) for f in sorted(files) for folder in sorted(named_folders(f, folders))]
    for f, folder in faults:
        print("%s names %s" % (os.path.relpath(f, site), folder))
    print("%d files, %d naming a folder of this machine (%s)" % (len(files), len({f for f, _ in faults}),
                                                                  ", ".join(folders)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
