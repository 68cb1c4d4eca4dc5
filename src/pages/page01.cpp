// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An exercise page: the square (upper problem) and the rectangle (lower problem).
#include "pagecontrols.h"
#include "pagedefinitions.h"
#include "palette.h"

namespace pages {

namespace {

using namespace toolkit;
using namespace palette;

// Entries earlier in this list lie in front of later ones, so the filled figure panels Label10 and
// Label11 have to stay last; moved up, they would cover the lines and shapes of the figures. The
// names are the keys by which fill, the area functions and page01 refer to a control, so a rename
// has to be made there too. The suffix (0) marks the upper problem and (1) the lower one.
constexpr Control kLayout[] = {
    button("Command6", {4920, 6360, 615, 495}, "目次", kGreen),
    button("Command5", {5760, 6360, 855, 495}, "終了", kPink),
    button("Command4", {3360, 6360, 1335, 495}, "こたえあわせ", kGreen),
    button("Command3", {1200, 6360, 975, 495}, "出題2桁(&B)", kGreen).tip("（Ａｌｔ キー）＋ (Ｂ)"),
    button("Command2", {120, 6360, 975, 495}, "出題1桁(&V)", kGreen).tip("（Ａｌｔ キー）＋ (Ｖ)"),
    box("Text1(1)", {120, 4440, 495, 375}).centred().bold(12).said("長方形のたての辺の長さ（ｃｍ）"),
    box("Text2(1)", {2160, 5760, 495, 375}).centred().bold(12).said("長方形のよこの辺の長さ（ｃｍ）"),
    box("Text3(1)", {4080, 4920, 1335, 540}).centred().bold(20.25).said("長方形の面積のこたえ"),
    button("Command1", {2280, 6360, 975, 495}, "さいてん(&X)", kGreen).tip("（Ａｌｔ キー）＋ (Ｘ)"),
    box("Text3(0)", {4080, 2160, 1335, 540}).centred().bold(20.25).said("正方形の面積のこたえ"),
    box("Text2(0)", {1920, 2880, 495, 375}).centred().maxLen(2).bold(12).said("正方形のよこの辺の長さ（ｃｍ）"),
    box("Text1(0)", {120, 1560, 495, 375}).centred().maxLen(2).bold(12).said("正方形のたての辺の長さ（ｃｍ）"),

    line("Line7", {120, 3360, 6720, 3360}).dashed(),
    shape("Shape2(1)", {1800, 4080, 1575, 1095}),
    line("Line1(1)", {1800, 5400, 3360, 5400}),
    line("Line2(1)", {1560, 4080, 1560, 5160}),
    line("Line3(1)", {1440, 4080, 1680, 4080}),
    line("Line4(1)", {1440, 5160, 1680, 5160}),
    line("Line5(1)", {1800, 5280, 1800, 5520}),
    line("Line6(1)", {3360, 5280, 3360, 5520}),
    lengthUnit("Label2(1)", {600, 4440, 615, 375}),
    lengthUnit("Label3(1)", {2640, 5760, 615, 375}),
    label("Label4(1)", {360, 3600, 1365, 180}, "長方形　ヘルプ？").back(kHelp).centred().autoSize()
        .tip("四角形の面積は一辺×一辺です！"),
    areaUnit("Label6(1)", {5400, 5040, 735, 375}),
    answerLabel("Label7(1)", {5445, 3960, 165, 300}),
    markLabel("Label8(1)", {4350, 3960, 315, 780}, "", 36),
    areaUnit("Label9(1)", {6120, 3960, 615, 375}),
    areaUnit("Label9(0)", {6120, 1200, 615, 375}),
    markLabel("Label8(0)", {4095, 1200, 825, 780}, "○", 36),
    answerLabel("Label7(0)", {5445, 1200, 165, 300}),
    areaUnit("Label6(0)", {5400, 2280, 855, 375}),
    label("Label4(0)", {345, 720, 1365, 180}, "正方形　ヘルプ？").back(kHelp).centred().autoSize()
        .tip("四角形の面積は一辺×一辺です！"),
    lengthUnit("Label3(0)", {2400, 2880, 615, 375}),
    lengthUnit("Label2(0)", {600, 1560, 615, 375}),
    line("Line6(0)", {2880, 2400, 2880, 2640}),
    line("Line5(0)", {1800, 2400, 1800, 2640}),
    line("Line4(0)", {1440, 2280, 1680, 2280}),
    line("Line3(0)", {1440, 1200, 1680, 1200}),
    line("Line2(0)", {1560, 1200, 1560, 2280}),
    line("Line1(0)", {1800, 2520, 2880, 2520}),
    shape("Shape2(0)", {1800, 1200, 1095, 1095}),
    label("Label5", {240, 120, 2175, 375}).back(kBanner).bordered().bold(15.75),
    label("Label10", {1320, 1080, 1935, 1695}).back(kGreen).bordered().figurePanel("正方形の図"),
    label("Label11", {1320, 3960, 2295, 1695}).back(kGreen).bordered().figurePanel("長方形の図"),
};

// The square's second side copies the first; the rectangle is drawn again
// until its horizontal side's text sorts after its vertical side's text.
void fill(Sheet &s) {
    // Has to come before the copy, which takes over the text Text1(0) holds at that moment.
    s.digitDraw("Text1(0)");
    s.copy("Text2(0)", "Text1(0)");
    // Texts are compared, not numbers: 4 and 7 are kept, while 7 and 4 or 4 and 4 are drawn again.
    // The result is sure to match numeric order only for texts of equal length, since "9" sorts
    // after "12".
    s.digitDrawUntilSecondSortsAfter("Text1(1)", "Text2(1)");
}

// Works from what the boxes hold at the call, not from remembered draws: 7 and 7 give 49. The
// product is a checked Real, so an overflow raises ArithmeticFault.
Real square(Sheet &s) {
    // Holding this side in a local makes Text2(0) the first box read; within one product C++
    // leaves the order of the two reads open.
    const Real a = s.num("Text2(0)");
    return s.num("Text1(0)") * a;
}

// Same scheme as square on the lower boxes: 4 and 7 give 28.
Real rectangle(Sheet &s) {
    const Real b = s.num("Text2(1)");
    return s.num("Text1(1)") * b;
}

// Includes the answer boxes, so an old answer does not stay beside a new problem. It also names
// the boxes fill writes, so clearing has to precede filling.
const std::vector<const char *> kClears = {"Text1(0)", "Text2(0)", "Text3(0)", "Text1(1)", "Text2(1)", "Text3(1)"};
// Text2(0) is absent and so keeps maxLen(2) from kLayout, enough for a copied side of one or two
// digits.
const std::vector<const char *> kLimits = {"Text1(0)", "Text1(1)", "Text2(1)"};

}  // namespace

// Both draw buttons share the lists and fill and differ in the digit count, 1 or 2. A swapped (0)
// or (1) in a problem would pair an answer box with the other figure's area. The two vectors are
// built during static initialisation, so another source file's static initialiser must not call
// this.
PageDefinition page01() {
    return {
        .window = {.clientWidth = 6915, .clientHeight = 7005, .backColour = kBlue, .controls = kLayout},
        .topic = {"正方形と長方形の面積", kLongTopic},
        .roles = {.grade = "Command1", .check = "Command4", .exit = "Command5", .contents = "Command6", .banner = "Label5"},
        .draws = {{"Command2", 1, kClears, kLimits, fill}, {"Command3", 2, kClears, kLimits, fill}},
        .problems = {
            {.name = "正方形", .answer = "Text3(0)", .answerLabel = "Label7(0)", .mark = "Label8(0)", .unit = "Label9(0)", .area = square,
             .lengths = {{"Text1(0)", "たての辺"}, {"Text2(0)", "よこの辺"}}, .place = "上"},
            {.name = "長方形", .answer = "Text3(1)", .answerLabel = "Label7(1)", .mark = "Label8(1)", .unit = "Label9(1)", .area = rectangle,
             .lengths = {{"Text1(1)", "たての辺"}, {"Text2(1)", "よこの辺"}}, .place = "下"},
        },
        .helpLabels = {"Label4(0)", "Label4(1)"},
    };
}

}  // namespace pages
