#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The menseki developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Where a .wasm's bytes go: its sections, and its code by the part of Qt (or
# the program, or the runtime) each function belongs to. Needs function names: link once more with
# --profiling-funcs (names only, the code is the same) and pass that file.
#   wasm_profile.py PROGRAM.wasm [TOP]
import collections
import re
import subprocess
import sys
import zlib

# The parts, by a demangled function name's first match; the first rule that
# matches wins, the rest is the program and the C++ runtime.
PARTS = [
    ("HarfBuzz", r"^(hb_|_hb_|OT::|AAT::|CFF::|graph::)|\bhb_"),
    ("FreeType", r"^(FT_|ft_|tt_|TT_|cff_|ps_|t1_|T1_|af_|sfnt_|pfr_|psh_|pcf_|bdf_|gray_|Gzip|FTC_)"),
    ("libpng", r"^png_"),
    ("zlib", r"^(z_|deflate|inflate|crc32|adler32|_tr_|zcalloc|zcfree)"),
    ("PCRE2", r"^(pcre2_|_pcre2)"),
    ("emscripten runtime, libc, libc++", r"^(std::|__|_emscripten|emscripten|dlmalloc|dlfree|malloc|free|mem|str|operator |fmt_|printf|vfprintf|pthread|abort|sbrk|fflush|fwrite|\$)"),
    ("Qt: fonts and text", r"^Q(Font|TextEngine|TextLayout|TextLine|TextDocument|TextFormat|TextBlock|TextCursor|TextFrame|TextTable|TextOption|TextObject|TextList|TextImage|Glyph|RawFont|StaticText|Harfbuzz|FreetypeFace|FontEngine)|^QFontEngineFT|qt_fontdata|^QtFontEngine|^qHB|^Q.*Font"),
    ("Qt: raster painting", r"^(QRaster|QPaintEngine|QPainter|QPainterPath|QStroker|QDashStroker|QOutline|QGradient|QBrush|QPen|QImage|QPixmap|QRegion|QTransform|QPolygon|QBezier|QRasterizer|QSpanData|QT_FT_|qt_ft_|qt_memfill|qt_blend|qt_fetch|qt_store|comp_func|blend_|fetch|convert|qt_convert|QBlitter|QPdf|QColor|QRgba|QPathClipper|QTriangulat|QCosmeticStroker|QClipData)|^qt_(blend|fetch|memfill|gradient|bitmapblit|alphamapblit|rectfill|convert)"),
    ("Qt: PDF (worksheets)", r"^QPdf|^QtPdf"),
    ("Qt: Fusion and common style", r"^Q(Fusion|Common|Style)|^QStyle"),
    ("Qt: widgets", r"^Q(Widget|Application|AbstractButton|PushButton|LineEdit|Label|MessageBox|Dialog|DialogButtonBox|CheckBox|Layout|BoxLayout|VBoxLayout|HBoxLayout|GridLayout|ToolTip|TipLabel|Frame|Shortcut|Action|WidgetLineControl|WidgetTextControl|Accessible|Focus|Desktop|Window|Backing|Sizegrip|KeySequence|StackedLayout|SpacerItem|WidgetItem|Gesture|FocusFrame|Shortcut)"),
    ("Qt: OpenGL (the wasm compositor)", r"^QOpenGL|^QWasmCompositor|^QWasmBackingStore|^QOpenGLTextureBlitter"),
    ("Qt: wasm platform", r"^QWasm|^qwasm|^qt_wasm"),
    ("Qt: core", r"^(Q|q[A-Z]|qt_|Qt::|QtPrivate::|qvsnprintf|qstrcmp|qHash|qFromUtf16|qt[A-Z])"),
]


def functions(wasm):
    """(size, name) of each function body, from wasm-objdump's details."""
    out = subprocess.run(["wasm-objdump", "-x", "-j", "Code", wasm], capture_output=True, text=True,
                         check=True).stdout
    found = re.findall(r"- func\[\d+\] size=(\d+) <(.*)>", out)
    names = subprocess.run(["c++filt"], input="\n".join(n for _, n in found), capture_output=True,
                           text=True, check=True).stdout.split("\n")
    return [(int(size), name) for (size, _), name in zip(found, names)]


def sections(wasm):
    out = subprocess.run(["wasm-objdump", "-h", wasm], capture_output=True, text=True, check=True).stdout
    return re.findall(r"^\s*(\w+) start=\S+ end=\S+ \(size=(0x[0-9a-f]+)\)", out, re.M)


def main():
    wasm = sys.argv[1]
    top = int(sys.argv[2]) if len(sys.argv) > 2 else 25
    print("sections:")
    for name, size in sections(wasm):
        print("  %-10s %9d bytes" % (name, int(size, 16)))
    rules = [(part, re.compile(pattern)) for part, pattern in PARTS]
    parts = collections.defaultdict(list)
    for size, name in functions(wasm):
        part = next((p for p, r in rules if r.search(name)), "the program and the rest")
        parts[part].append((size, name))
    body = open(wasm, "rb").read()
    total = sum(s for fs in parts.values() for s, _ in fs)
    print("code by part (bytes of function bodies):")
    for part, fs in sorted(parts.items(), key=lambda kv: -sum(s for s, _ in kv[1])):
        size = sum(s for s, _ in fs)
        print("  %-36s %9d bytes %5.1f %%  %5d functions" % (part, size, 100 * size / total, len(fs)))
    print("the largest functions:")
    for size, name in sorted((f for fs in parts.values() for f in fs), reverse=True)[:top]:
        print("  %8d  %s" % (size, name[:140]))
    print("whole file: %d bytes, %d deflated" % (len(body), len(zlib.compress(body, 9))))


if __name__ == "__main__":
    main()
