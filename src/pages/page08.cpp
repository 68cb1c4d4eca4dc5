// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An exercise page: the running track, a rectangle with a semicircle at each end.
#include "pagecontrols.h"
#include "pagedefinitions.h"
#include "palette.h"

namespace pages {

namespace {

using namespace toolkit;
using namespace palette;

// Poses an area exercise on a track shape in which one drawn height determines everything else.
// The table below draws the track and its red hint, fill derives the other lengths from the
// height, and track turns two of them into the area. The Sheet's boxes are the link between the
// two functions, so the lengths must be filled in before the area is computed. Position in the
// table matters as well: an earlier entry lies in front of a later one, which is how the rectangle
// covers the inner halves of the circles and why the figure panel stands last.
constexpr Control kLayout[] = {
    button("Command6", {6120, 6000, 735, 495}, "目次", kGreen),
    button("Command3", {5280, 6000, 735, 495}, "ヒント", kPink),
    box("Text3", {7080, 1800, 735, 270}).back(kBlue).fore(kBlue).borderless().centred().said("使わない欄"),
    box("Text7", {4320, 5400, 1815, 375}).centred().bold(11.25).said("図の面積のこたえ"),
    box("Text6", {7080, 2760, 615, 270}).back(kBlue).fore(kBlue).borderless().centred().said("使わない欄"),
    box("Text5", {7080, 1440, 615, 270}).back(kBlue).fore(kBlue).borderless().centred().said("使わない欄"),
    box("Text4", {7080, 2280, 735, 270}).back(kBlue).fore(kBlue).borderless().centred().said("使わない欄"),
    box("Text2", {3360, 4080, 615, 270}).centred().said("図のはしからはしまでの長さ（ｃｍ）"),
    box("Text1", {600, 2400, 735, 270}).centred().said("図の高さ（半円の直径）（ｃｍ）"),
    button("Command5", {6960, 6000, 855, 495}, "終了", kPink),
    button("Command4", {2520, 6000, 1215, 495}, "こたえあわせ", kGreen),
    button("Command2", {480, 6000, 735, 495}, "出題(&V)", kGreen).tip("（Ａｌｔ キー）＋ (Ｖ)"),
    button("Command1", {1320, 6000, 1095, 495}, "さいてん(&X)", kGreen),

    label("Label4", {5160, 1080, 975, 195}, "単位（ｃｍ）").back(kPink).autoSize().bold(9.75),
    label("Label1", {2640, 1200, 1215, 255}, "　円の直径です").back(kGreen).fore(kRed),
    line("Line6", {1680, 1800, 1560, 1920}).colour(kRed),
    line("Line5", {1560, 1920, 2760, 1320}).colour(kRed),
    shape("Shape5", {3840, 1560, 1575, 1815}).circle().dotted().colour(kRed).back(kBlue),
    shape("Shape4", {1920, 1560, 1575, 1815}).circle().dotted().colour(kRed).back(kBlue),
    line("Line4", {4680, 1680, 4680, 3240}).dotted().colour(kRed),
    line("Line3", {2640, 1680, 2640, 3240}).dotted().colour(kRed),
    line("Line2", {2760, 3240, 4680, 3240}).colour(kWhite),
    line("Line1", {2760, 1680, 4560, 1680}).colour(kWhite),
    // In front of both circles, it hides their outlines between the straight sides.
    shape("Shape3", {2760, 1680, 1815, 1575}).filled(kBlue).noOutline().colour(kHintCyan),
    shape("Shape2", {3840, 1560, 1575, 1815}).circle().filled(kBlue).colour(kWhite),
    shape("Shape1", {1920, 1560, 1575, 1815}).circle().filled(kBlue).colour(kWhite),
    label("Label3", {3600, 0, 975, 375}, "Label3").back(kBlue).fore(kBlue),
    label("Label2", {2640, 0, 975, 375}, "Label2").back(kBlue).fore(kBlue),
    line("Line28", {5400, 3720, 5400, 3960}),
    line("Line23", {1920, 3840, 5400, 3840}),
    line("Line22", {1920, 3720, 1920, 3960}),
    line("Line17", {1440, 3240, 1680, 3240}),
    line("Line16", {1440, 1680, 1680, 1680}),
    line("Line15", {1560, 1680, 1560, 3240}),
    areaUnit("Label9(0)", {3480, 5400, 615, 255}),
    markLabel("Label8(0)", {6960, 5160, 825, 780}, "○", 36),
    answerLabel("Label7(0)", {2385, 5400, 165, 300}),
    areaUnit("Label6(0)", {6120, 5520, 615, 255}),
    label("Label5", {0, 0, 2415, 375}).back(kBanner).bordered().bold(15.75),
    label("Label12", {480, 720, 5775, 3975}).back(kGreen).bordered().figurePanel("トラックの形の図"),
};

// The height d is drawn; the length and the unseen boxes derive from it.
void fill(Sheet &s) {
    // Text1 must hold the new height before the lines below read it, or the other boxes would be
    // built from the previous exercise.
    s.digitDraw("Text1");
    // The length has to stay greater than the height, because track subtracts one from the other
    // to get the straight part. A height of 4 gives a length of 10, leaving 6 between the
    // semicircles.
    s.setNumber("Text2", s.num("Text1") * 2.5);
    s.setNumber("Text3", s.num("Text1") * 1.5);
    const Real x = s.num("Text1");
    // Text3 to Text6 take no part in the area and are missing from the problem's lengths. They are
    // written all the same, but their boxes have no border and use the window's blue for both text
    // and background, so the numbers do not show.
    s.setNumber("Text4", x + x);
    s.setNumber("Text5", s.num("Text1") * 3.5);
    s.setNumber("Text6", s.num("Text1") * 3.5);
}

// Both semicircles make one circle of diameter d; the rest is (L - d) x d.
// Each goes through its partial-area label.
Real track(Sheet &s) {
    // The height is the diameter, so it is halved before squaring; squaring it whole would give
    // four times the area. The factor is 3.14 rather than a more precise pi, so a height of 4
    // gives 2 × 2 × 3.14 = 12.56, as worked by hand with that value.
    const Real circle = s.partialArea("Label2", ((s.num("Text1") / 2) * (s.num("Text1") / 2)) * 3.14);
    // The full length includes one radius at each end, together one height, which is taken off
    // here. A height of 4 gives (10 - 4) × 4 = 24, and the whole track then comes to 12.56 + 24 =
    // 36.56.
    const Real rectangle = s.partialArea("Label3", (s.num("Text2") - s.num("Text1")) * s.num("Text1"));
    return circle + rectangle;
}

}  // namespace

PageDefinition page08() {
    // The hint controls include Shape4 and Shape5, which sit exactly on the white circles but
    // ahead of the covering rectangle in the table, so they show the circles whole. Line3 and
    // Line4 mark the diameters. The lengths name just the two boxes a pupil can see, and their
    // strings must match kLayout.
    return {
        .window = {.clientWidth = 8265, .clientHeight = 6690, .backColour = kBlue, .controls = kLayout},
        .topic = {"応用問題（難）", kTopic},
        .roles = {.grade = "Command1", .check = "Command4", .exit = "Command5", .contents = "Command6", .banner = "Label5", .hint = "Command3"},
        .draws = {{"Command2", 1, {"Text7"}, {"Text1"}, fill}},
        .problems = {
            {.name = "トラック", .answer = "Text7", .answerLabel = "Label7(0)", .mark = "Label8(0)", .unit = "Label9(0)", .area = track,
             .lengths = {{"Text1", "高さ（半円の直径）"}, {"Text2", "はしからはしまで"}}},
        },
        .hintItems = {"Label1", "Line3", "Line4", "Line5", "Line6", "Shape4", "Shape5"},
    };
}

}  // namespace pages
