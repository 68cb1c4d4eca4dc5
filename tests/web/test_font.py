#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The embedded face is current: cutting the original down to the characters
# of today's sources gives the committed file byte for byte, and that file
# has every character the sources show, under its own name, with the
# original's metrics.
#   test_font.py ORIGINAL.ttf COMMITTED.ttf SOURCE_FOLDER
import os
import subprocess
import sys
import tempfile

from fontTools.ttLib import TTFont

original, committed, folder = sys.argv[1:4]
sources = sorted(os.path.join(d, f) for d, _, files in os.walk(folder) for f in files
                 if f.endswith((".cpp", ".h")))
cutter = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "web", "cutfont.py")
failures = 0


def check(condition, what):
    global failures
    print(("ok      " if condition else "FAILED  ") + what)
    failures += not condition


with tempfile.TemporaryDirectory() as scratch:
    fresh = os.path.join(scratch, "menseki-gothic-p.ttf")
    subprocess.run([sys.executable, cutter, original, fresh] + sources, check=True)
    with open(fresh, "rb") as a, open(committed, "rb") as b:
        check(a.read() == b.read(), "cutting %s again gives %s (if not: run data/web/cutfont.py as in "
              "data/web/FONT.txt.in and commit the result)" % (original, committed))

face, source = TTFont(committed), TTFont(original)
shown = set()
for path in sources:
    with open(path, encoding="utf-8") as f:
        shown |= {c for c in f.read() if ord(c) >= 0x80}
missing = sorted(c for c in shown if ord(c) not in face.getBestCmap())
check(not missing, "the face has all %d characters the sources show%s" %
      (len(shown), (": missing " + "".join(missing)) if missing else ""))
names = {n.toUnicode() for n in face["name"].names if n.nameID in (1, 3, 4, 6, 16)}
check(not any("IPA" in n for n in names), "its names do not carry the original's: " + ", ".join(sorted(names)))
same = all(getattr(face[t], f) == getattr(source[t], f) for t, fields in
           (("head", ("unitsPerEm",)), ("hhea", ("ascent", "descent", "lineGap")),
            ("OS/2", ("sTypoAscender", "sTypoDescender", "sTypoLineGap", "usWinAscent", "usWinDescent")))
           for f in fields)
ours, theirs = face.getBestCmap(), source.getBestCmap()
widths = all(face["hmtx"][ours[c]] == source["hmtx"][theirs[c]] for c in ours)
check(same and widths, "its vertical metrics and the advance of each of its %d characters are the original's"
      % len(ours))
sys.exit(1 if failures else 0)
