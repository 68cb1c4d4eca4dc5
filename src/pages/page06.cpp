// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An exercise page: a rectangle with a semicircle (upper problem) and a concave seven-sided polygon (lower problem).
#include "pagecontrols.h"
#include "pagedefinitions.h"
#include "palette.h"

namespace pages {

namespace {

using namespace toolkit;
using namespace palette;

// List order decides what covers what: an earlier entry lies in front. For the semicircle the
// edges Line7 to Line9 come first, then the mask Shape2, the circle Shape1 and the panel Label10,
// and any other order would hide an edge or show the whole circle. The mask ends at 3015, close to
// the circle's middle at about 3007, so moving either shape means moving both. The lower polygon
// sits on a grid of 600 units, three wide and two high, and its boxes give the length of one grid
// step.
constexpr Control kLayout[] = {
    button("Command6", {4200, 6000, 735, 495}, "ヒント", kPink),
    button("Command3", {5040, 6000, 735, 495}, "目次", kGreen),
    button("Command5", {5880, 6000, 855, 495}, "終了", kPink),
    button("Command4", {2520, 6000, 1215, 495}, "こたえあわせ", kGreen),
    button("Command2", {240, 6000, 975, 495}, "出題(&V)", kGreen).tip("（Ａｌｔ キー）＋ (Ｖ)"),
    box("Text1(1)", {240, 3600, 495, 375}).centred().bold(12).said("下の図の左の辺の1目もりの長さ（ｃｍ）"),
    box("Text2(1)", {2040, 5280, 495, 375}).centred().bold(12).said("下の図の下の辺の1目もりの長さ（ｃｍ）"),
    box("Text3(1)", {4320, 4680, 2295, 540}).centred().bold(20.25).said("下の図の面積のこたえ"),
    button("Command1", {1320, 6000, 1095, 495}, "さいてん(&X)", kGreen),
    box("Text3(0)", {4200, 2040, 2535, 540}).centred().bold(20.25).said("上の図の面積のこたえ"),
    box("Text2(0)", {2280, 2640, 495, 375}).centred().maxLen(2).bold(12).said("上の図の長方形の部分のよこの長さ（ｃｍ）"),
    box("Text1(0)", {240, 1320, 495, 375}).centred().maxLen(2).bold(12).said("上の図の左の辺の長さ（ｃｍ）"),

    label("Label12", {3840, 4200, 1575, 495}, "このように線を入れてみましょう").back(kHintYellow).bordered(),
    label("Label1", {3720, 1560, 1215, 495}, "半円の直径になりますね！").back(kHintYellow).bordered(),
    line("Line39", {3000, 1560, 3240, 1560}).colour(kRed),
    line("Line38", {3000, 1560, 3720, 1800}).colour(kRed),
    line("Line37", {2400, 2040, 2400, 1800}),
    line("Line36", {2160, 1800, 2400, 1800}),
    line("Line35", {2160, 1200, 2400, 1200}),
    line("Line34", {2400, 960, 2400, 1200}),
    line("Line9", {2160, 2040, 3000, 2040}),
    line("Line8", {2160, 960, 2160, 2040}),
    line("Line7", {2160, 960, 3120, 960}),
    label("Label4", {120, 600, 975, 255}, "ヘルプ？？").back(kHelp).tip("わかりやすい形にわけて計算しましょう"),
    line("Line50", {120, 3120, 7080, 3120}).dashed(),
    line("Line32", {2640, 4080, 2640, 4680}).colour(kRed).dotted(),
    line("Line31", {2040, 4680, 2640, 4680}),
    line("Line30", {2040, 3480, 2640, 3480}),
    line("Line29", {2640, 3480, 2640, 4080}),
    line("Line28", {2040, 3480, 2040, 4680}),
    line("Line27", {3840, 4080, 2640, 4680}),
    line("Line26", {2040, 4080, 3840, 4080}).colour(kRed).dotted(),
    line("Line25", {3600, 4800, 3720, 5040}),
    line("Line24", {3480, 4800, 3600, 5040}),
    line("Line23", {3000, 4800, 3120, 5040}),
    line("Line22", {2880, 4800, 3000, 5040}),
    line("Line21", {2400, 4800, 2520, 5040}),
    line("Line20", {2280, 4800, 2400, 5040}),
    line("Line19", {1560, 4440, 1800, 4560}),
    line("Line18", {1560, 4320, 1800, 4440}),
    line("Line17", {1560, 3600, 1800, 3720}),
    line("Line16", {1560, 3720, 1800, 3840}),
    line("Line15", {3240, 4800, 3240, 5040}),
    line("Line14", {2640, 4800, 2640, 5040}),
    line("Line13", {1560, 4080, 1800, 4080}),
    line("Line12", {3840, 3480, 2640, 4080}),
    line("Line11", {3840, 4080, 3840, 3480}),
    line("Line10", {3000, 960, 3000, 2040}).colour(kRed).dotted(),
    line("Line1(1)", {2040, 4920, 3840, 4920}),
    line("Line2(1)", {1680, 3480, 1680, 4680}),
    line("Line3(1)", {1560, 3480, 1800, 3480}),
    line("Line4(1)", {1560, 4680, 1800, 4680}),
    line("Line5(1)", {2040, 4800, 2040, 5040}),
    line("Line6(1)", {3840, 4800, 3840, 5040}),
    lengthUnit("Label2(1)", {720, 3600, 615, 375}),
    lengthUnit("Label3(1)", {2520, 5280, 615, 375}),
    areaUnit("Label6(1)", {6600, 4800, 495, 255}),
    answerLabel("Label7(1)", {5640, 4200, 165, 300}),
    markLabel("Label8(1)", {4545, 3360, 645, 615}, "○", 27.75),
    areaUnit("Label9(1)", {6600, 4200, 615, 375}),
    areaUnit("Label9(0)", {6600, 1560, 615, 375}),
    markLabel("Label8(0)", {4425, 840, 645, 615}, "○", 27.75),
    answerLabel("Label7(0)", {5505, 1560, 165, 300}),
    areaUnit("Label6(0)", {6720, 2160, 495, 255}),
    lengthUnit("Label3(0)", {2760, 2640, 615, 375}),
    lengthUnit("Label2(0)", {720, 1320, 615, 375}),
    line("Line6(0)", {3000, 2160, 3000, 2400}),
    line("Line5(0)", {2160, 2160, 2160, 2400}),
    line("Line4(0)", {1560, 2040, 1800, 2040}),
    line("Line3(0)", {1560, 960, 1800, 960}),
    line("Line2(0)", {1680, 960, 1680, 2040}),
    line("Line1(0)", {2160, 2280, 3000, 2280}),
    label("Label5", {120, 120, 2415, 375}).back(kBanner).bordered().bold(15.75),
    label("Label11", {1440, 3360, 2775, 1815}).back(kGreen).bordered().figurePanel("下の図"),
    // Masks the circle's left half in the panel colour, leaving the semicircle.
    shape("Shape2", {2160, 960, 855, 1095}).filled(kGreen).colour(kGreen),
    shape("Shape1", {2400, 960, 1215, 1095}).circle().filled(kGreen),
    label("Label10", {1440, 720, 2655, 1815}).back(kGreen).bordered().figurePanel("上の図"),
};

// The rectangle's height, the semicircle's diameter, is its width + 2.
void fill(Sheet &s) {
    // The width is drawn and the height computed from it, so this line has to come first.
    s.digitDraw("Text2(0)");
    // A width of 4 gives a height of 6, and 9 gives 11, which still fits the limit of 2 in the
    // layout.
    s.setNumber("Text1(0)", s.num("Text2(0)") + 2);
    s.digitDraw("Text1(1)");
    // Gives both axes the same step, so the grid cells behind the polygon are squares.
    s.copy("Text2(1)", "Text1(1)");
}

// The semicircle with pi taken as 3.14, plus the rectangle.
Real rectangleAndSemicircle(Sheet &s) {
    // The left side in its role as diameter of the semicircle; it is read from the same box again
    // in the return line.
    const Real a = s.num("Text1(0)");
    // The same box in its second role, as the height of the rectangle.
    const Real b = s.num("Text1(0)");
    // The width of the rectangle alone, up to the dotted Line10; the semicircle beyond it is not
    // included.
    const Real c = s.num("Text2(0)");
    // Half the diameter times the diameter, halved, is the radius squared, and 1.57 is half of
    // 3.14 because only half a circle counts. For height 6 and width 4: 3, 18, 9, then 14.13, plus
    // 24 makes 38.13.
    return ((((s.num("Text1(0)") / 2) * a) / 2) * 1.57) + (c * b);
}

// Two squares and two triangles that together make four squares of the unit length.
Real polygon(Sheet &s) {
    // The step along the lower side; the other factor is the step along the left side. Their
    // product is one grid cell.
    const Real d = s.num("Text2(1)");
    // The left column holds two cells. Each triangle is two steps long and one step high, which is
    // one cell again, so the total is four: a step of 5 gives 25, then 100. The 4 comes from the
    // shape drawn in kLayout and has to change with it.
    return (s.num("Text1(1)") * d) * 4;
}

// Three boxes for each figure. The lengths are cleared along with the answers, so this must
// precede fill.
const std::vector<const char *> kClears = {"Text1(0)", "Text2(0)", "Text3(0)", "Text1(1)", "Text2(1)", "Text3(1)"};
// The boxes that receive a drawn digit. Text1(0) is left out because its computed value can have
// two digits, and Text2(1) because it is a copy.
const std::vector<const char *> kLimits = {"Text2(0)", "Text1(1)"};

}  // namespace

// One draw button suffices, as each figure depends on a single drawn digit. The hint list serves
// both figures: Line10, Line38, Line39 and Label1 point out the diameter above, while Line26,
// Line32 and Label12 cut the polygon into the two squares and two triangles that polygon counts. A
// dividing line added to the layout needs an entry here to belong to the hint.
PageDefinition page06() {
    // Contents and hint are Command3 and Command6, as on page05; the numbers in the button names
    // do not tell their roles.
    return {
        .window = {.clientWidth = 7215, .clientHeight = 6690, .backColour = kBlue, .controls = kLayout},
        .topic = {"応用問題", kTopic},
        .roles = {.grade = "Command1", .check = "Command4", .exit = "Command5", .contents = "Command3", .banner = "Label5", .hint = "Command6"},
        .draws = {{"Command2", 1, kClears, kLimits, fill}},
        .problems = {
            {.name = "長方形と半円", .answer = "Text3(0)", .answerLabel = "Label7(0)", .mark = "Label8(0)", .unit = "Label9(0)", .area = rectangleAndSemicircle,
             .lengths = {{"Text1(0)", "左の辺"}, {"Text2(0)", "長方形の部分のよこ"}}, .place = "上"},
            {.name = "へこんだ形", .answer = "Text3(1)", .answerLabel = "Label7(1)", .mark = "Label8(1)", .unit = "Label9(1)", .area = polygon,
             .lengths = {{"Text1(1)", "左の辺の1目もり"}, {"Text2(1)", "下の辺の1目もり"}}, .place = "下"},
        },
        .helpLabels = {"Label4"},
        .hintItems = {"Line10", "Line38", "Line39", "Line26", "Line32", "Label1", "Label12"},
    };
}

}  // namespace pages
