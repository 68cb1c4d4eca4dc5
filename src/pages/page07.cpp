// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An exercise page: one composite polygon of a band, a square and a right isosceles triangle.
#include "pagecontrols.h"
#include "pagedefinitions.h"
#include "palette.h"

namespace pages {

namespace {

using namespace toolkit;
using namespace palette;

// Poses an area exercise whose whole figure scales from one drawn number. The table below fixes
// the controls and the drawing, fill writes the six length boxes, and polygon reads some of them
// back to compute the area that the answer in Text7 is for. Those two functions share no
// variables: the boxes on the Sheet carry the numbers between them, so fill has to run before
// polygon. The PageDefinition at the end ties the table and both functions together by control
// name, which makes a renamed control a change in several places.
constexpr Control kLayout[] = {
    button("Command6", {6120, 6000, 735, 495}, "目次", kGreen).font(9),
    button("Command3", {5280, 6000, 735, 495}, "ヒント", kPink).font(9),
    box("Text3", {600, 1800, 735, 270}).centred().font(9).said("図の左上のたての長さ（ｃｍ）"),
    box("Text7", {4320, 5400, 1815, 375}).centred().bold(11.25).said("図の面積のこたえ"),
    box("Text6", {5880, 2520, 615, 270}).centred().font(9).said("図の右の辺の長さ（ｃｍ）"),
    box("Text5", {3840, 840, 615, 270}).centred().font(9).said("図の上の辺の右の部分の長さ（ｃｍ）"),
    box("Text4", {2040, 4560, 735, 270}).centred().font(9).said("図の下の辺の左の部分の長さ（ｃｍ）"),
    box("Text2", {2040, 840, 615, 270}).centred().font(9).said("図の上の辺の左の部分の長さ（ｃｍ）"),
    box("Text1", {3240, 4560, 735, 270}).centred().font(9).said("図の下の辺の右の部分の長さ（ｃｍ）"),
    button("Command5", {6960, 6000, 855, 495}, "終了", kPink).font(9),
    button("Command4", {2160, 6000, 1215, 495}, "こたえあわせ", kGreen).font(9),
    button("Command2", {240, 6000, 735, 495}, "出題(&V)", kGreen).font(9).tip("（Ａｌｔ キー）＋ (Ｖ)"),
    button("Command1", {1080, 6000, 975, 495}, "さいてん(&X)", kGreen).font(9),

    label("Label10", {5640, 960, 810, 180}, "単位（ｃｍ）").back(kPink).autoSize().font(9),
    label("Label4", {4320, 1800, 2055, 375}, "図形を三つに分けました").back(kHintYellow).bordered().font(9),
    line("Line37", {3360, 3960, 5520, 3960}).dotted(),
    line("Line36", {2880, 2520, 3240, 2520}).colour(kRed).dotted(),
    line("Line35", {5400, 2520, 3960, 2520}).colour(kRed).dotted(),
    line("Line34", {2040, 3960, 2040, 3720}),
    line("Line33", {1800, 3720, 2040, 3720}),
    line("Line32", {1800, 2760, 2040, 2760}),
    line("Line31", {2040, 2520, 2040, 2760}),
    line("Line30", {2880, 1680, 3120, 1680}),
    line("Line29", {3120, 1440, 3120, 1680}),
    // Text stores between the grading steps; never shown.
    label("Label3", {3600, 0, 975, 375}, "Label3").font(9),
    label("Label2", {2640, 0, 975, 375}, "Label2").font(9),
    label("Label1", {5040, 3360, 255, 255}, "45°").back(kGreen).font(9),
    line("Line25", {5400, 3600, 5160, 3720}).dotted(),
    line("Line14", {5160, 1680, 5400, 1680}),
    line("Line6", {5160, 1440, 5160, 1680}),
    line("Line28", {3960, 4200, 3960, 4440}),
    line("Line27", {3480, 4320, 3960, 4320}),
    line("Line26", {3960, 2760, 3960, 4080}).dotted(),
    line("Line24", {3240, 4200, 3240, 4440}),
    line("Line23", {1800, 4320, 3480, 4320}),
    line("Line22", {1800, 4200, 1800, 4440}),
    line("Line21", {2880, 1080, 2880, 1320}),
    line("Line20", {1800, 1200, 5400, 1200}),
    line("Line19", {1800, 1080, 1800, 1320}),
    line("Line18", {5400, 1080, 5400, 1320}),
    line("Line17", {1440, 2520, 1680, 2520}),
    line("Line16", {1440, 1440, 1680, 1440}),
    line("Line15", {1560, 1440, 1560, 2520}),
    line("Line13", {5520, 3960, 5760, 3960}),
    line("Line12", {5640, 1440, 5640, 3960}),
    line("Line7", {5760, 1440, 5520, 1440}),
    line("Line11", {3960, 2520, 5400, 3960}).width(2),
    line("Line10", {5400, 1440, 2880, 1440}).width(2),
    line("Line8", {5400, 1440, 5400, 3960}).width(2),
    line("Line5", {3240, 2520, 3960, 2520}).width(2),
    line("Line4", {2880, 1440, 2880, 2520}).width(2),
    line("Line3", {1800, 2520, 2880, 2520}).width(2),
    line("Line2", {3240, 2520, 3240, 3960}).width(2),
    line("Line1", {1800, 2520, 1800, 3960}).width(2),
    line("Line9", {1800, 3960, 3240, 3960}).width(2),
    areaUnit("Label9(0)", {3480, 5400, 615, 255}),
    markLabel("Label8(0)", {6960, 5160, 825, 780}, "○", 36),
    answerLabel("Label7(0)", {2385, 5400, 165, 300}),
    areaUnit("Label6(0)", {6120, 5520, 615, 255}),
    label("Label5", {0, 0, 2415, 375}).back(kBanner).bordered().bold(15.75),
    label("Label12", {480, 720, 6135, 4455}).back(kGreen).bordered().font(9).figurePanel("長方形と正方形と三角形を組み合わせた図"),
};

// One drawn digit x sets every length: x × 1.5 for the band's height,
// x + x for the square, x × 3.5 for the band's width and the right side.
void fill(Sheet &s) {
    // The draw comes first because every length below is computed from what Text1 holds at that
    // moment.
    s.digitDraw("Text1");
    // Text2 and Text3 share the factor 1.5 because the slanted edge, extended up and left, meets
    // the band's upper left corner at 45° in the drawing. With x = 2 both are 3.
    s.setNumber("Text2", s.num("Text1") * 1.5);
    s.setNumber("Text3", s.num("Text1") * 1.5);
    const Real x = s.num("Text1");
    // This has to equal Text6 - Text3, since polygon multiplies the two as the sides of the
    // square: with x = 2 that is 4 = 7 - 3.
    s.setNumber("Text4", x + x);
    // Text5 and Text6 must stay equal, because polygon takes Text5 as both legs of its larger
    // triangle and never reads the right side for it. With x = 2 both are 7.
    s.setNumber("Text5", s.num("Text1") * 3.5);
    s.setNumber("Text6", s.num("Text1") * 3.5);
}

// The two half-squares and the square, each through its partial-area label.
Real polygon(Sheet &s) {
    // Band and triangle are computed together. Extending the slanted edge through the band splits
    // them into two right isosceles triangles, one with legs Text5, the other with legs Text3, so
    // the area is half of each squared. With x = 2 that is (7 × 7 + 3 × 3) / 2 = 29, the same as
    // the band's 7 × 3 = 21 plus the triangle's 4 × 4 / 2 = 8. The hint lines cut the figure
    // differently, into band, square and triangle, but the total agrees.
    const Real a = s.num("Text5");
    const Real b = s.num("Text3");
    const Real c = s.num("Text3");
    const Real halfSquares = s.partialArea("Label2", ((s.num("Text5") * a) + (c * b)) / 2);
    const Real d = s.num("Text3");
    const Real e = s.num("Text4");
    // The square's height is not given directly: it is the right side less the band's height. For
    // x = 2 this gives (7 - 3) × 4 = 16.
    const Real square = s.partialArea("Label3", (s.num("Text6") - d) * e);
    // For x = 2 the total is 29 + 16 = 45, or 11.25 times x squared in general, a quick check
    // after any change to the factors in fill.
    return halfSquares + square;
}

}  // namespace

PageDefinition page07() {
    // Controls are referred to by plain strings that the compiler cannot match against kLayout, so
    // a typo here still builds. Label2 and Label3 are listed in hiddenAtLoad because, unlike on
    // the pages that paint them in the window's blue, they have no concealing colours here.
    return {
        .window = {.clientWidth = 8265, .clientHeight = 6690, .backColour = kBlue, .font = {9.75, Weight::Bold}, .controls = kLayout},
        .topic = {"応用問題（難）", kTopic},
        .roles = {.grade = "Command1", .check = "Command4", .exit = "Command5", .contents = "Command6", .banner = "Label5", .hint = "Command3"},
        .draws = {{"Command2", 1, {"Text7"}, {"Text1"}, fill}},
        .problems = {
            {.name = "組み合わせた形", .answer = "Text7", .answerLabel = "Label7(0)", .mark = "Label8(0)", .unit = "Label9(0)", .area = polygon,
             .lengths = {{"Text2", "上の辺の左の部分"}, {"Text5", "上の辺の右の部分"}, {"Text3", "左上のたて"}, {"Text6", "右の辺"}, {"Text4", "下の辺の左の部分"}, {"Text1", "下の辺の右の部分"}}},
        },
        .hintItems = {"Line35", "Line36", "Label4"},
        .hiddenAtLoad = {"Label2", "Label3"},
    };
}

}  // namespace pages
