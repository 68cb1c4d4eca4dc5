// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An exercise page: the right trapezoid (upper problem) and two right triangles side by side (lower problem).
#include "pagecontrols.h"
#include "pagedefinitions.h"
#include "palette.h"

namespace pages {

namespace {

using namespace toolkit;
using namespace palette;

// The upper figure's lower side is split at 3000: Text2(0) belongs to the left part and Text4(0)
// to the right part, both 1080 units wide like the height. The red dotted Line9 stands on that
// split and divides the figure into a square and a triangle. Below, the two triangles touch at
// 3480 and have the same height, with their upright sides at the outer ends. The filled panels
// Label11 and Label12 stay last, behind everything they frame.
constexpr Control kLayout[] = {
    button("Command6", {4320, 6000, 615, 495}, "ヒント", kPink),
    button("Command3", {5040, 6000, 735, 495}, "目次", kGreen),
    box("Text4(1)", {3600, 5160, 495, 375}).centred().bold(12).said("下の図の右の三角形の底辺の長さ（ｃｍ）"),
    box("Text4(0)", {3120, 2640, 615, 375}).centred().bold(12).said("上の図の下の辺の右の部分の長さ（ｃｍ）"),
    button("Command5", {5880, 6000, 855, 495}, "終了", kPink),
    button("Command4", {2160, 6000, 1215, 495}, "こたえあわせ", kGreen),
    button("Command2", {120, 6000, 855, 495}, "出題(&V)", kGreen).tip("（Ａｌｔ キー）＋ (Ｖ)"),
    box("Text1(1)", {240, 3840, 495, 375}).centred().bold(12).said("下の図の高さ（ｃｍ）"),
    box("Text2(1)", {2160, 5160, 495, 375}).centred().bold(12).said("下の図の左の三角形の底辺の長さ（ｃｍ）"),
    box("Text3(1)", {4560, 5040, 1935, 465}).centred().bold(20.25).said("下の図の面積のこたえ"),
    button("Command1", {1080, 6000, 975, 495}, "さいてん(&X)", kGreen),
    box("Text3(0)", {4440, 2520, 1935, 465}).centred().bold(20.25).said("上の図の面積のこたえ"),
    box("Text2(0)", {1800, 2640, 495, 375}).centred().maxLen(2).bold(12).said("上の図の下の辺の左の部分の長さ（ｃｍ）"),
    box("Text1(0)", {240, 1320, 495, 375}).centred().maxLen(2).bold(12).said("上の図の左の辺の長さ（ｃｍ）"),

    label("Label1", {3240, 1320, 1695, 495}, "二つに分けてみたり、この形は台形かも？").back(kHintYellow).bordered(),
    label("Label4", {480, 720, 870, 180}, "ヘルプ？？").back(kHelp).autoSize()
        .tip("わかりやすい形にわけて計算しましょう"),
    line("Line23", {1920, 960, 3000, 960}),
    line("Line22", {1920, 2040, 3000, 2040}),
    line("Line21", {1920, 960, 1920, 2040}),
    line("Line20", {240, 3240, 7080, 3240}).dashed(),
    line("Line19", {4080, 4680, 4080, 4920}),
    line("Line18", {3480, 4800, 4080, 4800}),
    lengthUnit("Label10(1)", {4080, 5160, 495, 375}),
    lengthUnit("Label10(0)", {3720, 2760, 495, 255}),
    line("Line17", {4080, 3480, 4080, 4560}),
    line("Line16", {3480, 4560, 4080, 4560}),
    line("Line15", {3480, 4560, 4080, 3480}),
    line("Line14", {4080, 2160, 4080, 2400}),
    line("Line13", {3000, 2280, 4080, 2280}),
    line("Line12", {1920, 3480, 3480, 4560}),
    line("Line11", {1920, 4560, 3480, 4560}),
    line("Line10", {1920, 3480, 1920, 4560}),
    line("Line9", {3000, 960, 3000, 2040}).colour(kRed).dotted(),
    line("Line8", {3000, 2040, 4080, 2040}),
    line("Line7", {3000, 960, 4080, 2040}),
    line("Line1(1)", {1920, 4800, 3480, 4800}),
    line("Line2(1)", {1680, 3480, 1680, 4560}),
    line("Line3(1)", {1560, 3480, 1800, 3480}),
    line("Line4(1)", {1560, 4560, 1800, 4560}),
    line("Line5(1)", {1920, 4680, 1920, 4920}),
    line("Line6(1)", {3480, 4680, 3480, 4920}),
    lengthUnit("Label2(1)", {720, 3840, 615, 375}),
    lengthUnit("Label3(1)", {2640, 5160, 615, 375}),
    areaUnit("Label6(1)", {6480, 5280, 735, 255}),
    answerLabel("Label7(1)", {5685, 4560, 165, 300}),
    markLabel("Label8(1)", {4935, 3600, 825, 780}, "○", 36),
    areaUnit("Label9(1)", {6600, 4560, 615, 255}),
    areaUnit("Label9(0)", {6480, 2040, 615, 255}),
    markLabel("Label8(0)", {4995, 960, 825, 780}, "○", 36),
    answerLabel("Label7(0)", {5385, 2040, 165, 300}),
    areaUnit("Label6(0)", {6360, 2640, 735, 255}),
    lengthUnit("Label3(0)", {2280, 2760, 495, 255}),
    lengthUnit("Label2(0)", {720, 1320, 615, 375}),
    line("Line6(0)", {3000, 2160, 3000, 2400}),
    line("Line5(0)", {1920, 2160, 1920, 2400}),
    line("Line4(0)", {1560, 2040, 1800, 2040}),
    line("Line3(0)", {1560, 960, 1800, 960}),
    line("Line2(0)", {1680, 960, 1680, 2040}),
    line("Line1(0)", {1920, 2280, 3000, 2280}),
    label("Label5", {120, 120, 2415, 375}).back(kBanner).bordered().bold(15.75),
    label("Label11", {1440, 3360, 2895, 1695}).back(kGreen).bordered().figurePanel("下の図"),
    label("Label12", {1320, 840, 2895, 1695}).back(kGreen).bordered().figurePanel("上の図"),
};

// The trapezoid's height, top side and overhang are one drawn digit; the
// lower figure's height and left base grow from the right base.
void fill(Sheet &s) {
    // The source of both copies below, so it has to be drawn first.
    s.digitDraw("Text1(0)");
    s.copy("Text2(0)", "Text1(0)");
    // The right part of the lower side must equal the left part, because trapezoid counts it as
    // half a square without reading this box.
    s.copy("Text4(0)", "Text1(0)");
    // For the lower figure the drawn digit is the right triangle's base, the shortest of the three
    // lengths.
    s.digitDraw("Text4(1)");
    // The common height of both triangles: a base of 4 gives 6.
    s.setNumber("Text1(1)", s.num("Text4(1)") + 2);
    // Reads the height just written, so the left base is 5 more than the right one: 4, 6, 9. The
    // largest digit gives 9, 11, 14.
    s.setNumber("Text2(1)", s.num("Text1(1)") + 3);
}

// With its three equal sides the figure is a square and half a square.
Real trapezoid(Sheet &s) {
    // This one box stands for the left part of the lower side and for the top side of the figure,
    // which has no box of its own.
    const Real a = s.num("Text2(0)");
    // Half the square is taken three times: for 6, 36 becomes 18, then 54. The usual formula
    // agrees, with bases 6 and 12 and height 6: 18 times 6, halved, is 54. This holds only while
    // Text4(0) equals the other two, so a change to fill that breaks the equality needs a new
    // formula here.
    return ((s.num("Text1(0)") * a) / 2) * 3;
}

// Adds the two triangles one by one. With height 6, left base 9 and right base 4 the parts are 27
// and 12, together 39.
Real twoTriangles(Sheet &s) {
    const Real b = s.num("Text2(1)");
    // The height, which the return line reads once more from the same box for the left triangle;
    // here it serves the right one.
    const Real c = s.num("Text1(1)");
    const Real d = s.num("Text4(1)");
    return ((s.num("Text1(1)") * b) / 2) + ((d * c) / 2);
}

// Both answers and all six lengths, the computed ones included, so nothing of the previous problem
// is left when fill starts.
const std::vector<const char *> kClears = {"Text1(0)", "Text2(0)", "Text3(0)", "Text4(0)",
                                           "Text1(1)", "Text2(1)", "Text3(1)", "Text4(1)"};
// Just the two boxes that take a drawn digit. The lower height and left base can be 11 and 14, so
// they must not get the one-digit limit.
const std::vector<const char *> kLimits = {"Text1(0)", "Text4(1)"};

}  // namespace

// Besides the usual pairing of controls and area functions, this page has a hint: Command6 is its
// button, and Line9 and Label1 are the items that belong to it. Both items concern the upper
// figure, where the dividing line shows the square and the triangle that trapezoid adds up.
PageDefinition page05() {
    // Command6 is the hint here and Command3 the contents button, whereas page01 to page03 give
    // the contents role to Command6.
    return {
        .window = {.clientWidth = 7215, .clientHeight = 6690, .backColour = kBlue, .controls = kLayout},
        .topic = {"応用問題", kTopic},
        .roles = {.grade = "Command1", .check = "Command4", .exit = "Command5", .contents = "Command3", .banner = "Label5", .hint = "Command6"},
        .draws = {{"Command2", 1, kClears, kLimits, fill}},
        .problems = {
            {.name = "台形", .answer = "Text3(0)", .answerLabel = "Label7(0)", .mark = "Label8(0)", .unit = "Label9(0)", .area = trapezoid,
             .lengths = {{"Text1(0)", "左の辺"}, {"Text2(0)", "下の辺の左の部分"}, {"Text4(0)", "下の辺の右の部分"}}, .place = "上"},
            {.name = "二つの三角形", .answer = "Text3(1)", .answerLabel = "Label7(1)", .mark = "Label8(1)", .unit = "Label9(1)", .area = twoTriangles,
             .lengths = {{"Text1(1)", "高さ"}, {"Text2(1)", "左の三角形の底辺"}, {"Text4(1)", "右の三角形の底辺"}}, .place = "下"},
        },
        .helpLabels = {"Label4"},
        .hintItems = {"Line9", "Label1"},
    };
}

}  // namespace pages
