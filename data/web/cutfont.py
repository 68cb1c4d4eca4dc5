#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cuts Debian's IPAPGothic down to the characters the program shows (every
# non-ASCII character of the given sources), ASCII, full-width ASCII, kana and
# the Japanese punctuation, so that whatever a pupil types still renders; and
# names the result "Menseki Gothic P", since the IPA Font License forbids the
# original's name on a derived font. Glyphs, metrics and hinting stay IPAPGothic's.
#   cutfont.py ORIGINAL.ttf OUTPUT.ttf SOURCE...
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "Menseki Gothic P"
POSTSCRIPT = "MensekiGothicP"


def main():
    original, output, sources = sys.argv[1], sys.argv[2], sys.argv[3:]
    codepoints = set(range(0x20, 0x7F))         # ASCII
    codepoints |= set(range(0xFF01, 0xFF5F))    # full-width ASCII
    codepoints |= set(range(0x3000, 0x3040))    # Japanese punctuation and space
    codepoints |= set(range(0x3041, 0x3100))    # hiragana and katakana
    for path in sources:
        with open(path, encoding="utf-8") as f:
            codepoints |= {ord(c) for c in f.read() if ord(c) >= 0x80}

    font = TTFont(original, recalcTimestamp=False)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.recalc_bounds = False
    options.recalc_average_width = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(codepoints))
    subsetter.subset(font)

    # Family, full name, PostScript name and unique id: none may keep the
    # original's name. The copyright and licence records stay.
    for record in font["name"].names:
        if record.nameID in (1, 4, 16, 18, 21):
            record.string = FAMILY
        elif record.nameID == 3:
            record.string = FAMILY + " " + font["head"].fontRevision.__format__(".2f")
        elif record.nameID == 6:
            record.string = POSTSCRIPT
        elif record.nameID in (2, 17):
            record.string = "Regular"
    font.save(output, reorderTables=True)


if __name__ == "__main__":
    main()
