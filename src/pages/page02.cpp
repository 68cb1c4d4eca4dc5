// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An exercise page: the right isosceles triangle (upper problem) and the right triangle (lower problem).
#include "pagecontrols.h"
#include "pagedefinitions.h"
#include "palette.h"

namespace pages {

namespace {

using namespace toolkit;
using namespace palette;

// The drawing carries the proportions the problems rely on. The upper legs, Line9 and Line8, both
// span 1080 units, which makes that triangle isosceles; the lower legs, Line10 and Line11, span
// 1080 and 1560, so the base is the longer one. The figures are fixed here and fill changes box
// texts only, so the picture does not scale with the drawn lengths. Label10 and Label11 are filled
// panels and stay last, because later entries lie behind earlier ones.
constexpr Control kLayout[] = {
    button("Command6", {5040, 6120, 735, 495}, "目次", kGreen),
    button("Command5", {5880, 6120, 855, 495}, "終了", kPink),
    button("Command4", {3360, 6120, 1215, 495}, "こたえあわせ", kGreen),
    button("Command3", {1200, 6120, 975, 495}, "出題2桁(&B)", kGreen).tip("（Ａｌｔ キー）＋ (Ｂ)"),
    button("Command2", {120, 6120, 975, 495}, "出題1桁(&V)", kGreen),
    box("Text1(1)", {120, 4080, 495, 375}).centred().bold(12).said("直角三角形の高さ（ｃｍ）"),
    box("Text2(1)", {2040, 5640, 495, 375}).centred().bold(12).said("直角三角形の底辺の長さ（ｃｍ）"),
    box("Text3(1)", {4080, 4920, 2415, 495}).centred().bold(20.25).said("直角三角形の面積のこたえ"),
    button("Command1", {2280, 6120, 975, 495}, "さいてん(&X)", kGreen),
    box("Text3(0)", {3960, 2040, 2535, 495}).centred().bold(20.25).said("直角二等辺三角形の面積のこたえ"),
    box("Text2(0)", {2040, 2880, 495, 375}).centred().maxLen(2).bold(12).said("直角二等辺三角形の底辺の長さ（ｃｍ）"),
    box("Text1(0)", {240, 1680, 495, 375}).centred().maxLen(2).bold(12).said("直角二等辺三角形の高さ（ｃｍ）"),

    line("Line13", {120, 3360, 7080, 3360}).dashed(),
    line("Line12", {1920, 3960, 3480, 5040}),
    line("Line11", {1920, 5040, 3480, 5040}),
    line("Line10", {1920, 3960, 1920, 5040}),
    line("Line9", {1920, 1200, 1920, 2280}),
    line("Line8", {1920, 2280, 3000, 2280}),
    line("Line7", {1920, 1200, 3000, 2280}),
    line("Line1(1)", {1920, 5280, 3480, 5280}),
    line("Line2(1)", {1680, 3960, 1680, 5040}),
    line("Line3(1)", {1560, 3960, 1800, 3960}),
    line("Line4(1)", {1560, 5040, 1800, 5040}),
    line("Line5(1)", {1920, 5160, 1920, 5400}),
    line("Line6(1)", {3480, 5160, 3480, 5400}),
    lengthUnit("Label2(1)", {600, 4080, 495, 375}),
    lengthUnit("Label3(1)", {2520, 5640, 615, 375}),
    areaUnit("Label6(1)", {6480, 5040, 735, 375}),
    answerLabel("Label7(1)", {5565, 3960, 165, 300}),
    markLabel("Label8(1)", {4095, 3960, 825, 780}, "○", 36),
    areaUnit("Label9(1)", {6240, 3960, 495, 375}),
    areaUnit("Label9(0)", {6240, 1200, 495, 375}),
    markLabel("Label8(0)", {4020, 1080, 825, 780}, "○", 36),
    answerLabel("Label7(0)", {5565, 1200, 165, 300}),
    areaUnit("Label6(0)", {6480, 2160, 615, 375}),
    label("Label4(0)", {360, 720, 1365, 180}, "三角形　ヘルプ？").back(kHelp).centred().autoSize()
        .tip("底辺×高さ÷２　です"),
    lengthUnit("Label3(0)", {2520, 2880, 615, 375}),
    lengthUnit("Label2(0)", {720, 1680, 615, 375}),
    line("Line6(0)", {3000, 2400, 3000, 2640}),
    line("Line5(0)", {1920, 2400, 1920, 2640}),
    line("Line4(0)", {1560, 2280, 1800, 2280}),
    line("Line3(0)", {1560, 1200, 1800, 1200}),
    line("Line2(0)", {1680, 1200, 1680, 2280}),
    line("Line1(0)", {1920, 2520, 3000, 2520}),
    label("Label5", {120, 120, 2415, 375}).back(kBanner).bordered().bold(15.75),
    label("Label10", {1440, 1080, 2055, 1695}).back(kGreen).bordered().figurePanel("直角二等辺三角形の図"),
    label("Label11", {1440, 3840, 2175, 1695}).back(kGreen).bordered().figurePanel("直角三角形の図"),
};

// The upper triangle's base copies its height; the lower one is drawn again
// until its base's text sorts after its height's text.
void fill(Sheet &s) {
    // The height is the one length drawn for the upper triangle, so it has to be in place before
    // the base is copied from it.
    s.digitDraw("Text1(0)");
    // Keeps the two legs equal, which the figure and the problem's name promise.
    s.copy("Text2(0)", "Text1(0)");
    // The argument order matters: the height comes first and the base second, so the base is the
    // one that must sort after. Height 4 with base 7 is kept; 7 with 4, or 4 with 4, is drawn
    // again, in keeping with the wider lower figure.
    s.digitDrawUntilSecondSortsAfter("Text1(1)", "Text2(1)");
}

// Both legs are read although fill makes them equal, so the result follows the boxes as they
// stand. An odd product gives a half: 5 and 5 make 25, then 12.5, which a double holds exactly.
Real isosceles(Sheet &s) { return (s.num("Text1(0)") * s.num("Text2(0)")) / 2; }

// The legs meet at the right angle, so one serves as the height of the other: 4 and 7 make 28,
// then 14.
Real rightTriangle(Sheet &s) { return (s.num("Text1(1)") * s.num("Text2(1)")) / 2; }

// Three boxes for each triangle: two lengths and the answer. Since the lengths are among them, the
// clearing has to happen before fill writes new ones.
const std::vector<const char *> kClears = {"Text1(0)", "Text2(0)", "Text3(0)", "Text1(1)", "Text2(1)", "Text3(1)"};
// Text2(0) keeps the layout's 2: a copy of a one- or two-digit height fits.
const std::vector<const char *> kLimits = {"Text1(0)", "Text1(1)", "Text2(1)"};

}  // namespace

// Ties the names in kLayout to their jobs: Command2 and Command3 run the same fill with 1 and 2
// digits, and each problem joins its answer, mark, unit and length controls to one area function.
// The names are plain strings, so the compiler does not notice a misspelt one. One help label
// serves both triangles, as the same formula applies to both.
PageDefinition page02() {
    return {
        .window = {.clientWidth = 7215, .clientHeight = 6690, .backColour = kBlue, .controls = kLayout},
        .topic = {"三角形の面積", kTopic},
        .roles = {.grade = "Command1", .check = "Command4", .exit = "Command5", .contents = "Command6", .banner = "Label5"},
        .draws = {{"Command2", 1, kClears, kLimits, fill}, {"Command3", 2, kClears, kLimits, fill}},
        .problems = {
            {.name = "直角二等辺三角形", .answer = "Text3(0)", .answerLabel = "Label7(0)", .mark = "Label8(0)", .unit = "Label9(0)", .area = isosceles,
             .lengths = {{"Text1(0)", "高さ"}, {"Text2(0)", "底辺"}}, .place = "上"},
            {.name = "直角三角形", .answer = "Text3(1)", .answerLabel = "Label7(1)", .mark = "Label8(1)", .unit = "Label9(1)", .area = rightTriangle,
             .lengths = {{"Text1(1)", "高さ"}, {"Text2(1)", "底辺"}}, .place = "下"},
        },
        .helpLabels = {"Label4(0)"},
    };
}

}  // namespace pages
