// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An exercise page: a trapezoid with a notch of two triangles cut into its right side.
#include "pagecontrols.h"
#include "pagedefinitions.h"
#include "palette.h"

namespace pages {

namespace {

using namespace toolkit;
using namespace palette;

// Poses an area exercise on a trapezoid with a piece missing from its right side. The table below
// draws the figure, fill derives its lengths from the notch's short edge, and notchedTrapezoid
// computes the full trapezoid and takes the missing part away. As the functions communicate
// through the boxes on the Sheet, the lengths must be in place before the area is asked for. One
// box holds a length the pupil sees but does not need, and another is filled without being
// visible, so a value written by fill is not necessarily part of the solution.
constexpr Control kLayout[] = {
    button("Command6", {6120, 6000, 735, 495}, "目次", kGreen),
    box("Text9", {4920, 480, 975, 270}).back(kBlue).fore(kBlue).borderless().centred().said("使わない欄"),
    box("Text8", {1920, 960, 615, 270}).centred().said("図の左上の、下の辺からずれた長さ（ｃｍ）"),
    button("Command3", {5280, 6000, 735, 495}, "ヒント", kPink),
    box("Text3", {3480, 960, 735, 270}).centred().said("図の上の辺の長さ（ｃｍ）"),
    box("Text7", {4320, 5400, 1815, 375}).centred().bold(12).said("図の面積のこたえ"),
    box("Text6", {5520, 3120, 615, 270}).centred().said("図の右の下の部分の長さ（ｃｍ）"),
    box("Text5", {5520, 1920, 615, 270}).centred().said("図の右の上の部分の長さ（ｃｍ）"),
    box("Text4", {3000, 4440, 735, 270}).centred().said("図の下の辺の長さ（ｃｍ）"),
    box("Text2", {4200, 3120, 615, 270}).centred().said("切りこみの短い辺から右はしまでの長さ（ｃｍ）"),
    box("Text1", {3000, 3240, 615, 270}).centred().said("切りこみの短い辺の長さ（ｃｍ）"),
    button("Command5", {6960, 6000, 855, 495}, "終了", kPink),
    button("Command4", {2280, 6000, 1215, 495}, "こたえあわせ", kGreen),
    button("Command2", {240, 6000, 735, 495}, "出題(&V)", kGreen).tip("（Ａｌｔ キー）＋ (Ｖ)"),
    button("Command1", {1080, 6000, 1095, 495}, "さいてん(&X)", kGreen),

    label("Label11", {5280, 1080, 975, 195}, "単位（ｃｍ）").back(kPink).autoSize().bold(9.75),
    line("Line36", {4680, 2400, 4920, 2400}).dotted().colour(kRed),
    line("Line35", {4680, 2400, 4680, 2640}).dotted().colour(kRed),
    line("Line34", {3480, 2640, 4920, 4080}).dotted().colour(kRed),
    line("Line33", {3120, 2640, 4920, 1560}).dotted().colour(kRed),
    line("Line30", {3120, 2640, 4920, 2640}).dotted().colour(kRed),
    line("Line29", {4920, 1560, 4920, 4080}).dotted().colour(kRed),
    line("Line28", {1680, 1320, 2760, 1320}),
    line("Line22", {1680, 1200, 1680, 1440}),
    line("Line20", {1680, 1800, 1920, 1800}),
    line("Line16", {1920, 1800, 1920, 1560}),
    line("Line15", {1680, 1560, 1680, 4080}).dotted(),
    line("Line13", {2760, 1560, 1680, 1560}).dotted(),
    label("Label10", {5280, 0, 615, 375}, "Label10").back(kBlue).fore(kBlue),
    label("Label4", {4560, 0, 735, 375}, "Label4").back(kBlue).fore(kBlue),
    line("Line14", {3480, 2760, 3480, 3000}).dotted(),
    line("Line12", {3120, 2760, 3120, 3000}).dotted(),
    line("Line11", {3120, 2880, 3120, 3120}),
    line("Line9", {3480, 2880, 3480, 3120}),
    line("Line5", {4920, 2880, 4920, 3120}),
    line("Line32", {3120, 2640, 3480, 2640}).width(2),
    line("Line31", {4920, 1560, 3120, 2640}).width(2),
    label("Label1", {5760, 2400, 2100, 465}, "大きな台形と２個の三角形で考えてみてください").back(kHintCyan).bordered(),
    line("Line27", {4920, 1200, 4920, 1440}),
    line("Line26", {5520, 1560, 5280, 1560}),
    line("Line25", {5520, 4080, 5280, 4080}),
    line("Line24", {4920, 4440, 4920, 4200}),
    line("Line23", {1680, 4440, 1680, 4200}),
    line("Line21", {3120, 3000, 4920, 3000}),
    line("Line19", {5520, 2640, 5280, 2640}),
    line("Line18", {5520, 4080, 5040, 4080}).dotted(),
    line("Line17", {5280, 2640, 4680, 2640}).dotted(),
    line("Line10", {2760, 1200, 2760, 1440}),
    line("Line8", {5400, 1560, 5400, 4080}),
    line("Line7", {2760, 1320, 4920, 1320}),
    line("Line6", {1680, 4320, 4920, 4320}),
    line("Line4", {4920, 4080, 3480, 2640}).width(2),
    line("Line3", {4920, 4080, 1680, 4080}).width(2),
    line("Line2", {1680, 4080, 2760, 1560}).width(2),
    line("Line1", {2760, 1560, 4920, 1560}).width(2),
    label("Label3", {3600, 0, 975, 375}, "Label3").back(kBlue).fore(kBlue),
    label("Label2", {2640, 0, 975, 375}, "Label2").back(kBlue).fore(kBlue),
    areaUnit("Label9(0)", {3480, 5400, 615, 255}),
    markLabel("Label8(0)", {6960, 5040, 825, 780}, "○", 36),
    answerLabel("Label7(0)", {2400, 5400, 165, 300}),
    areaUnit("Label6(0)", {6120, 5520, 615, 255}),
    label("Label5", {0, 0, 2415, 375}).back(kBanner).bordered().bold(15.75),
    label("Label12", {240, 840, 6255, 4215}).back(kGreen).bordered().figurePanel("切りこみのある台形の図"),
};

// The notch's short edge is drawn; Text8 is a given length the solution does
// not need, Text9 is never seen.
void fill(Sheet &s) {
    // The other lengths are multiples of this one, so it has to be in Text1 before the first of
    // them is computed.
    s.digitDraw("Text1");
    // Together with Text1 this spans the notch at its level, x + 4x = 5x. It must stay below the
    // top side's 6x for the notch to end inside the figure as drawn; with x = 2 the notch reaches
    // 10 in from the right and the top side is 12 long.
    s.setNumber("Text2", s.num("Text1") * 4);
    s.setNumber("Text3", s.num("Text1") * 6);
    // The bottom exceeds the top by 3x, which is the offset written to Text8 below. The three
    // factors 6, 9 and 3 have to change together, or the lengths shown would contradict each other
    // although the computed area would not reveal it.
    s.setNumber("Text4", s.num("Text1") * 9);
    // Text5 and Text6 are the two parts of the vertical right side, above and below the notch's
    // level. Their sum, 7x, is the height of the trapezoid, and each is also the height of one
    // notch triangle.
    s.setNumber("Text5", s.num("Text1") * 3);
    s.setNumber("Text6", s.num("Text1") * 4);
    s.setNumber("Text8", s.num("Text1") * 3);
    s.setNumber("Text9", s.num("Text1") * 3.5);
}

// The big trapezoid less the notch's two triangles on their common base, each
// of the two through its partial-area label.
Real notchedTrapezoid(Sheet &s) {
    // The notch is ignored at this step: parallel sides added, times the full height, halved. With
    // x = 2 this is (12 + 18) × (8 + 6) / 2 = 210.
    const Real trapezoid = s.partialArea("Label2", ((s.num("Text3") + s.num("Text4")) * (s.num("Text6") + s.num("Text5"))) / 2);
    // The two bases lie on one horizontal line but differ in length. The upper triangle reaches to
    // the far end of the short edge, so its base is Text1 + Text2, while the lower one starts at
    // the near end and has Text2 alone. With x = 2 that is (10 × 6 + 8 × 8) / 2 = 62. Using the
    // same base for both would misstate the notch by a triangle as wide as the short edge.
    const Real triangles =
        s.partialArea("Label3", (((s.num("Text1") + s.num("Text2")) * s.num("Text5")) + (s.num("Text6") * s.num("Text2"))) / 2);
    // For x = 2 the area is 210 - 62 = 148, which is 37 times x squared for the present factors.
    return trapezoid - triangles;
}

}  // namespace

PageDefinition page10() {
    // Text9 is left out of lengths because its box blends into the window, while Text8 is
    // described there although the area never uses it. The hint controls close the notch: Line29
    // completes the right side, Line30 separates the two triangles, Line33 and Line34 retrace the
    // slanted edges, and Line35 and Line36 form the right-angle mark.
    return {
        .window = {.clientWidth = 8265, .clientHeight = 6690, .backColour = kBlue, .controls = kLayout},
        .topic = {"応用問題（難）", kTopic},
        .roles = {.grade = "Command1", .check = "Command4", .exit = "Command5", .contents = "Command6", .banner = "Label5", .hint = "Command3"},
        .draws = {{"Command2", 1, {"Text7"}, {"Text1"}, fill}},
        .problems = {
            {.name = "切りこみのある台形", .answer = "Text7", .answerLabel = "Label7(0)", .mark = "Label8(0)", .unit = "Label9(0)", .area = notchedTrapezoid,
             .lengths = {{"Text8", "左上の、下の辺からずれた長さ"}, {"Text3", "上の辺"}, {"Text5", "右の上の部分"}, {"Text2", "切りこみの短い辺から右はしまで"}, {"Text6", "右の下の部分"}, {"Text1", "切りこみの短い辺"}, {"Text4", "下の辺"}}},
        },
        .hintItems = {"Label1", "Line29", "Line30", "Line33", "Line34", "Line35", "Line36"},
    };
}

}  // namespace pages
