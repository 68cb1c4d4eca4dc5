// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An exercise page: a slanted quadrilateral with one corner on each side of a rectangle.
#include "pagecontrols.h"
#include "pagedefinitions.h"
#include "palette.h"

namespace pages {

namespace {

using namespace toolkit;
using namespace palette;

// Poses an area exercise on a tilted quadrilateral that is solved by subtraction. The table below
// draws the figure with a split length on each side of its enclosing rectangle, fill sets those
// eight lengths from one drawn number, and quadrilateral reads them back to take the corner
// triangles off the rectangle. The numbers pass between the two functions through the Sheet's
// boxes, so the fill comes first. The eight lengths are not independent: opposite sides must add
// up to the same total, or the figure would not close and the computed area would be meaningless.
constexpr Control kLayout[] = {
    button("Command6", {6000, 6000, 855, 495}, "目次", kGreen),
    box("Text9", {3120, 840, 975, 270}).centred().said("上の辺の右の部分の長さ（ｃｍ）"),
    box("Text8", {5640, 1800, 615, 270}).centred().said("右の辺の上の部分の長さ（ｃｍ）"),
    button("Command3", {5160, 6000, 735, 495}, "ヒント", kPink),
    box("Text3", {360, 3120, 735, 270}).centred().said("左の辺の下の部分の長さ（ｃｍ）"),
    box("Text7", {4320, 5400, 1815, 375}).centred().bold(11.25).said("図の面積のこたえ"),
    box("Text6", {5640, 3120, 615, 270}).centred().said("右の辺の下の部分の長さ（ｃｍ）"),
    box("Text5", {3720, 4560, 615, 270}).centred().said("下の辺の右の部分の長さ（ｃｍ）"),
    box("Text4", {2040, 4560, 735, 270}).centred().said("下の辺の左の部分の長さ（ｃｍ）"),
    box("Text2", {480, 2040, 615, 270}).centred().said("左の辺の上の部分の長さ（ｃｍ）"),
    box("Text1", {1680, 840, 735, 270}).centred().said("上の辺の左の部分の長さ（ｃｍ）"),
    button("Command5", {6960, 6000, 855, 495}, "終了", kPink),
    button("Command4", {2160, 6000, 1215, 495}, "こたえあわせ", kGreen),
    button("Command2", {240, 6000, 735, 495}, "出題(&V)", kGreen).tip("（Ａｌｔ キー）＋ (Ｖ)"),
    button("Command1", {1080, 6000, 975, 495}, "さいてん(&X)", kGreen),

    label("Label4", {5400, 960, 975, 195}, "単位（ｃｍ）").back(kPink).autoSize().bold(9.75),
    label("Label1", {5040, 2520, 2460, 420}, "大きな長方形と４個の三角形で考えてみてください").back(kHintCyan).bordered(),
    line("Line32", {2520, 1560, 4920, 2280}).dotted().colour(kRed),
    line("Line31", {3120, 4080, 4920, 2280}).dotted().colour(kRed),
    line("Line30", {1680, 2640, 3120, 4080}).dotted().colour(kRed),
    line("Line29", {2400, 1560, 1680, 2640}).dotted().colour(kRed),
    shape("Shape1", {1680, 1560, 3255, 2535}).dotted().colour(kRed).back(kBlack),
    line("Line28", {1680, 1200, 1680, 1440}),
    line("Line27", {4920, 1200, 4920, 1440}),
    line("Line26", {5520, 1560, 5280, 1560}),
    line("Line25", {5520, 4080, 5280, 4080}),
    line("Line24", {4920, 4440, 4920, 4200}),
    line("Line23", {1680, 4440, 1680, 4200}),
    line("Line22", {1080, 4080, 1320, 4080}),
    line("Line21", {1080, 1560, 1320, 1560}),
    line("Line20", {1080, 2640, 1440, 2640}),
    line("Line19", {5520, 2280, 5280, 2280}),
    line("Line18", {5520, 4080, 3240, 4080}).dotted(),
    line("Line17", {5520, 1560, 3120, 1560}).dotted(),
    line("Line16", {1080, 4080, 2640, 4080}).dotted(),
    line("Line15", {1080, 1560, 2040, 1560}).dotted(),
    line("Line14", {4920, 4440, 4920, 2640}).dotted(),
    line("Line13", {3120, 4440, 3120, 4200}),
    line("Line12", {1680, 4440, 1680, 3000}).dotted(),
    line("Line11", {4920, 1200, 4920, 1800}).dotted(),
    line("Line10", {2400, 1200, 2400, 1440}),
    line("Line9", {1680, 1200, 1680, 2280}).dotted(),
    line("Line8", {5400, 1560, 5400, 4080}),
    line("Line7", {1680, 1320, 4920, 1320}),
    line("Line6", {1680, 4320, 4920, 4320}),
    line("Line5", {1200, 1560, 1200, 4080}),
    line("Line4", {3120, 4080, 4920, 2280}).width(2),
    line("Line3", {3120, 4080, 1680, 2640}).width(2),
    line("Line2", {1680, 2640, 2400, 1560}).width(2),
    line("Line1", {2400, 1560, 4920, 2280}).width(2),
    label("Label3", {3600, 0, 975, 375}, "Label3").back(kBlue).fore(kBlue),
    label("Label2", {2640, 0, 975, 375}, "Label2").back(kBlue).fore(kBlue),
    areaUnit("Label9(0)", {3480, 5400, 615, 255}),
    markLabel("Label8(0)", {6960, 5160, 825, 780}, "○", 36),
    answerLabel("Label7(0)", {2400, 5400, 165, 300}),
    areaUnit("Label6(0)", {6120, 5520, 615, 255}),
    label("Label5", {0, 0, 2415, 375}).back(kBanner).bordered().bold(15.75),
    label("Label12", {240, 720, 6495, 4335}).back(kGreen).bordered().figurePanel("長方形の中のかたむいた四角形の図"),
};

// One piece of the top side is drawn; the other seven pieces are multiples of it.
void fill(Sheet &s) {
    // Drawn before anything else, since the other seven boxes are multiples of the value read back
    // from Text1.
    s.digitDraw("Text1");
    // The factors for the left side, 1.5 and 2, add up to 3.5, and so must those for the right
    // side, 1 and 2.5. With x = 2 the left side is 3 + 4 and the right side 2 + 5, both 7.
    s.setNumber("Text2", s.num("Text1") * 1.5);
    const Real x = s.num("Text1");
    s.setNumber("Text3", x + x);
    const Real y = s.num("Text1");
    // The bottom side is split into 2 and 2.5 times x, the top into 1 and 3.5 times x. Both make
    // 4.5 times x, so a change to one factor needs a matching change on the opposite side. With x
    // = 2 they are 4 + 5 and 2 + 7, both 9.
    s.setNumber("Text4", y + y);
    s.setNumber("Text5", s.num("Text1") * 2.5);
    s.setNumber("Text6", s.num("Text1") * 2.5);
    // The upper right piece is equal to the drawn one, so this box and Text1 show the same number.
    s.setNumber("Text8", s.num("Text1"));
    s.setNumber("Text9", s.num("Text1") * 3.5);
}

// The enclosing rectangle less its four corner triangles, each of the two
// through its partial-area label.
Real quadrilateral(Sheet &s) {
    // Each product pairs the two pieces that meet at one corner of the rectangle: upper left,
    // lower left, lower right, then upper right. They are the legs of a right triangle, so one
    // division by 2 after the sum serves all four. With x = 2 the products are 6, 16, 25 and 14,
    // and their sum 61 gives 30.5. Swapping boxes between corners would still compile but give a
    // wrong area.
    const Real triangles = s.partialArea("Label2", ((((s.num("Text1") * s.num("Text2")) + (s.num("Text4") * s.num("Text3"))) +
                                                     (s.num("Text6") * s.num("Text5"))) +
                                                    (s.num("Text9") * s.num("Text8"))) /
                                                       2);
    // The width comes from the two top pieces and the height from the two left ones. The bottom
    // and right pieces would do as well, but only as long as fill keeps opposite sides equal. For
    // x = 2 this is 9 × 7 = 63.
    const Real rectangle = s.partialArea("Label3", (s.num("Text1") + s.num("Text9")) * (s.num("Text3") + s.num("Text2")));
    // For x = 2 the answer is 63 - 30.5 = 32.5, in general 8.125 times x squared.
    return rectangle - triangles;
}

}  // namespace

PageDefinition page09() {
    // All eight length boxes are visible here, so all eight are described in lengths, unlike pages
    // with concealed boxes. Among the hint controls, Shape1 outlines the enclosing rectangle, and
    // Line29 to Line32 retrace the quadrilateral's own edges in dotted red; they stand ahead of
    // the black lines in kLayout.
    return {
        .window = {.clientWidth = 8265, .clientHeight = 6690, .backColour = kBlue, .controls = kLayout},
        .topic = {"応用問題（難）", kTopic},
        .roles = {.grade = "Command1", .check = "Command4", .exit = "Command5", .contents = "Command6", .banner = "Label5", .hint = "Command3"},
        .draws = {{"Command2", 1, {"Text7"}, {"Text1"}, fill}},
        .problems = {
            {.name = "ななめの四角形", .answer = "Text7", .answerLabel = "Label7(0)", .mark = "Label8(0)", .unit = "Label9(0)", .area = quadrilateral,
             .lengths = {{"Text1", "上の辺の左の部分"}, {"Text9", "上の辺の右の部分"}, {"Text8", "右の辺の上の部分"}, {"Text2", "左の辺の上の部分"}, {"Text3", "左の辺の下の部分"}, {"Text6", "右の辺の下の部分"}, {"Text4", "下の辺の左の部分"}, {"Text5", "下の辺の右の部分"}}},
        },
        .hintItems = {"Label1", "Shape1", "Line29", "Line30", "Line31", "Line32"},
    };
}

}  // namespace pages
