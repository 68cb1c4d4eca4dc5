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

# The parts, by what a demangled function name (up to its parameters) holds;
# the first rule that matches wins.
PARTS = [
    ("the program", r"\b(pages|shell|toolkit|worksheet)::"),
    ("HarfBuzz", r"\b(hb_|_hb_|OT::|AAT::|CFF::|graph::)"),
    ("FreeType", r"\b(FT_|ft_|tt_|TT_|cff_|cf2_|ps_|t1_|T1_|af_|sfnt_|pfr_|psh_|pcf_|bdf_|gray_|FTC_)"),
    ("libpng", r"\bpng_"),
    ("zlib", r"\b(z_|deflate|inflate|crc32|adler32|_tr_)"),
    ("PCRE2", r"\b_?pcre2_"),
    ("Qt: PDF (the worksheets)", r"\bQPdf"),
    ("Qt: Fusion and common style", r"\bQ(Fusion|Common)Style|\bQStyle"),
    ("Qt: OpenGL and RHI (the wasm compositor)", r"\bQ(OpenGL|Rhi|Gles2)|\bgetShader"),
    ("Qt: wasm platform", r"\bQWasm|\bqwasm"),
    ("Qt: fonts and text", r"\bQ(Font|Text|Glyph|RawFont|StaticText|Harfbuzz|FreetypeFace|WidgetTextControl)"),
    ("Qt: raster painting and images", r"\bQ(Raster|PaintEngine|Painter|Stroker|DashStroker|Outline|Gradient|Brush|Pen|Image|Pixmap|Region|Transform|Polygon|Bezier|Rasterizer|SpanData|Png|Color|PathClipper|Triangulat|CosmeticStroker|ClipData|Blitter)|\bqt_(blend|fetch|memfill|gradient|bitmapblit|alphamapblit|rectfill|convert|ft_)|\bconvert|\bfetch|\bstore|\bcomp_func|\bblend_"),
    ("Qt: widgets", r"\bQ(Widget|Application|AbstractButton|PushButton|LineEdit|Label|MessageBox|Dialog|CheckBox|Layout|BoxLayout|ToolTip|TipLabel|Frame|Shortcut|Action|Accessible|Focus|Menu|ToolBar|ToolButton|MainWindow|ScrollBar|AbstractScrollArea|ScrollArea|AbstractSlider|TextEdit|KeySequence|SpacerItem|StackedLayout)"),
    ("Qt: core and gui kernel", r"\b(Q[A-Z]|q[A-Z]|qt_|Qt::|QtPrivate|Keccak)"),
    ("emscripten runtime, libc, libc++", r"\b(std::|__|_emscripten|emscripten|dlmalloc|dlfree|malloc|free|mem|str|printf|vfprintf|fmt_|fflush|fwrite|sbrk|abort)|^\$|^operator (new|delete)"),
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
    """(name, bytes) of each section, as the file holds them."""
    out = subprocess.run(["wasm-objdump", "-h", wasm], capture_output=True, text=True, check=True).stdout
    body = open(wasm, "rb").read()
    return [(name, body[int(start, 16):int(end, 16)]) for name, start, end in
            re.findall(r"^\s*(\w+) start=(0x[0-9a-f]+) end=(0x[0-9a-f]+)", out, re.M)]


def brotli(data):
    return len(subprocess.run(["brotli", "-c", "--best", "--lgwin=24"], input=data, capture_output=True,
                              check=True).stdout)


def main():
    wasm = sys.argv[1]
    top = int(sys.argv[2]) if len(sys.argv) > 2 else 25
    print("sections (raw, and brotli alone):")
    for name, data in sections(wasm):
        if len(data) > 4096:
            print("  %-10s %9d bytes %9d brotli" % (name, len(data), brotli(data)))
    rules = [(part, re.compile(pattern)) for part, pattern in PARTS]
    parts = collections.defaultdict(list)
    for size, name in functions(wasm):
        part = next((p for p, r in rules if r.search(name.split("(")[0])), "the rest")
        parts[part].append((size, name))
    total = sum(s for fs in parts.values() for s, _ in fs)
    print("code by part (bytes of function bodies):")
    for part, fs in sorted(parts.items(), key=lambda kv: -sum(s for s, _ in kv[1])):
        size = sum(s for s, _ in fs)
        print("  %-36s %9d bytes %5.1f %%  %5d functions" % (part, size, 100 * size / total, len(fs)))
    print("the largest functions:")
    for size, name in sorted((f for fs in parts.values() for f in fs), reverse=True)[:top]:
        print("  %8d  %s" % (size, name[:140]))
    body = open(wasm, "rb").read()
    print("whole file: %d bytes, %d brotli" % (len(body), brotli(body)))


if __name__ == "__main__":
    main()
