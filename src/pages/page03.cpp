// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An exercise page: the circle given by its radius (upper problem) and by its diameter (lower problem).
#include "pagecontrols.h"
#include "pagedefinitions.h"
#include "palette.h"

namespace pages {

namespace {

using namespace toolkit;
using namespace palette;

// The dimension lines show which length is given. Above, Line2(0) runs from 1920 to 2400, about
// from the middle of Shape1 to its lower edge, so it marks the radius; below, Line2(1) runs from
// 3840 to 4920, nearly the full height of Shape2, so it marks the diameter. Unlike a figure with
// two sides, a circle needs a single length box, hence no Text2 here. The filled panels Label3 and
// Label12 close the list so that they lie behind the circles.
constexpr Control kLayout[] = {
    button("Command6", {5040, 6000, 735, 495}, "目次", kGreen),
    button("Command5", {5880, 6000, 855, 495}, "終了", kPink),
    button("Command4", {3480, 6000, 1215, 495}, "こたえあわせ", kGreen),
    button("Command3", {1320, 6000, 975, 495}, "出題2桁(&B)", kGreen),
    button("Command2", {240, 6000, 975, 495}, "出題1桁(&V)", kGreen).tip("（Ａｌｔ キー）＋ (Ｖ)"),
    box("Text1(1)", {480, 4320, 495, 375}).centred().bold(12).said("下の円の直径（ｃｍ）"),
    box("Text3(1)", {3840, 4680, 2535, 540}).centred().bold(20.25).said("下の円の面積のこたえ"),
    button("Command1", {2400, 6000, 975, 495}, "さいてん(&X)", kGreen),
    box("Text3(0)", {3840, 2040, 2775, 540}).centred().bold(20.25).said("上の円の面積のこたえ"),
    box("Text1(0)", {480, 2040, 495, 375}).centred().maxLen(2).bold(12).said("上の円の半径（ｃｍ）"),

    line("Line9", {2040, 4920, 2640, 4920}),
    line("Line8", {2040, 3840, 2520, 3840}),
    line("Line7", {2640, 3840, 2640, 4920}).dotted(),
    line("Line6", {2040, 2400, 2520, 2400}),
    line("Line5", {2040, 1920, 2400, 1920}),
    label("Label13(0)", {2520, 1800, 255, 255}, "・").back(kGreen).bold(15.75),
    line("Line1", {240, 3120, 6960, 3120}).dashed(),
    label("Label11", {120, 3720, 1335, 615}, "直径（ちょっけい）").back(kBlue).fore(kRed).centred().bold(12),
    label("Label10", {120, 1440, 1335, 495}, "半径（はんけい）").back(kBlue).fore(kRed).centred().bold(12),
    shape("Shape2", {2040, 3840, 1215, 1095}).circle(),
    shape("Shape1", {1920, 1440, 1335, 975}).circle(),
    line("Line2(1)", {1800, 3840, 1800, 4920}),
    line("Line3(1)", {1680, 3840, 1920, 3840}),
    line("Line4(1)", {1680, 4920, 1920, 4920}),
    lengthUnit("Label2(1)", {960, 4320, 495, 255}),
    areaUnit("Label6(1)", {6600, 4800, 495, 255}),
    answerLabel("Label7(1)", {5685, 4200, 165, 300}),
    markLabel("Label8(1)", {3840, 3720, 825, 780}, "○", 36),
    areaUnit("Label9(1)", {6600, 4200, 495, 255}),
    areaUnit("Label9(0)", {6600, 1560, 495, 255}),
    markLabel("Label8(0)", {3855, 1080, 825, 780}, "○", 36),
    answerLabel("Label7(0)", {5625, 1560, 165, 300}),
    areaUnit("Label6(0)", {6600, 2160, 495, 375}),
    label("Label4(0)", {240, 720, 1005, 180}, "円　ヘルプ？").back(kHelp).centred().autoSize()
        .tip("半径×半径×π（3.14）　です"),
    lengthUnit("Label2(0)", {960, 2040, 495, 255}),
    line("Line4(0)", {1680, 2400, 1920, 2400}),
    line("Line3(0)", {1680, 1920, 1920, 1920}),
    line("Line2(0)", {1800, 1920, 1800, 2400}),
    label("Label5", {120, 120, 2415, 375}).back(kBanner).bordered().bold(15.75),
    label("Label3", {1560, 1320, 1695, 1215}).back(kGreen).bordered().figurePanel("上の円の図"),
    label("Label12", {1560, 3600, 1815, 1575}).back(kGreen).bordered().figurePanel("下の円の図"),
};

// Radius and diameter are drawn independently: no relation, no retry.
void fill(Sheet &s) {
    // The upper box receives a radius.
    s.digitDraw("Text1(0)");
    // The lower box receives a diameter, so equal digits in the two boxes still mean different
    // circles: 6 above gives 113.04, 6 below gives 28.26.
    s.digitDraw("Text1(1)");
}

// Squares the radius first and multiplies by 3.14 last: 5 gives 25, then 78.5. A diameter of 10
// leads byDiameter to the same 25 by way of 5 and 50, and so to the same area. Keep 3.14 rather
// than a finer value of pi, since the help text gives the pupil that figure.
Real byRadius(Sheet &s) { return (s.num("Text1(0)") * s.num("Text1(0)")) * 3.14; }

// Halve, multiply by the diameter, halve, multiply by 3.14: strictly in this order.
Real byDiameter(Sheet &s) { return (((s.num("Text1(1)") / 2) * s.num("Text1(1)")) / 2) * 3.14; }

// One length and one answer for each circle. The lengths are cleared too, so this has to be done
// before fill runs.
const std::vector<const char *> kClears = {"Text1(0)", "Text3(0)", "Text1(1)", "Text3(1)"};
// Both lengths are drawn directly and neither is copied or computed, so both take the digit limit
// of the draw. Text1(1) has no maxLen in kLayout, while Text1(0) starts with 2.
const std::vector<const char *> kLimits = {"Text1(0)", "Text1(1)"};

}  // namespace

// The two problems differ in what their length means, so the pairing of box, caption and function
// has to be kept: Text1(0) is a radius for byRadius, Text1(1) a diameter for byDiameter.
// Exchanging the functions would make the expected area four times too large or too small.
PageDefinition page03() {
    // Designated initialisers have to follow the order in which the fields are declared; those
    // left out, such as hintItems, take their defaults.
    return {
        .window = {.clientWidth = 7215, .clientHeight = 6690, .backColour = kBlue, .controls = kLayout},
        .topic = {"円の面積", kTopic},
        .roles = {.grade = "Command1", .check = "Command4", .exit = "Command5", .contents = "Command6", .banner = "Label5"},
        .draws = {{"Command2", 1, kClears, kLimits, fill}, {"Command3", 2, kClears, kLimits, fill}},
        .problems = {
            {.name = "円（半径）", .answer = "Text3(0)", .answerLabel = "Label7(0)", .mark = "Label8(0)", .unit = "Label9(0)", .area = byRadius,
             .lengths = {{"Text1(0)", "半径"}}, .place = "上"},
            {.name = "円（直径）", .answer = "Text3(1)", .answerLabel = "Label7(1)", .mark = "Label8(1)", .unit = "Label9(1)", .area = byDiameter,
             .lengths = {{"Text1(1)", "直径"}}, .place = "下"},
        },
        .helpLabels = {"Label4(0)"},
    };
}

}  // namespace pages
