// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An exercise page: the trapezoid (upper problem) and the parallelogram (lower problem).
#include "pagecontrols.h"
#include "pagedefinitions.h"
#include "palette.h"

namespace pages {

namespace {

using namespace toolkit;
using namespace palette;

// The same number in a name does not mean the same length in both figures: Text4(0) is the
// trapezoid's upper base but Text4(1) the parallelogram's height, and Text1(0) is a height but
// Text1(1) a base. Check the said text before using a box in a formula. The trapezoid's lower base
// is drawn in two pieces, Line22 and Line8, with their dimension lines Line1(0) and Line13. The
// filled panels Label11 and Label12 stay last so that they lie behind the figures.
constexpr Control kLayout[] = {
    button("Command3", {4920, 6120, 735, 495}, "目次", kGreen),
    box("Text4(1)", {360, 4200, 495, 375}).centred().bold(12).said("平行四辺形の高さ（ｃｍ）"),
    box("Text4(0)", {2640, 480, 615, 375}).centred().bold(12).said("台形の上底の長さ（ｃｍ）"),
    button("Command5", {5880, 6120, 855, 495}, "終了", kPink),
    button("Command4", {2400, 6120, 1215, 495}, "こたえあわせ", kGreen),
    button("Command2", {120, 6120, 975, 495}, "出題(&V)", kGreen).tip("（Ａｌｔ キー）＋ (Ｖ)"),
    box("Text1(1)", {2040, 5400, 495, 375}).centred().bold(12).said("平行四辺形の底辺の長さ（ｃｍ）"),
    box("Text2(1)", {240, 5400, 495, 375}).centred().bold(12).said("使わない欄"),
    box("Text3(1)", {4560, 5040, 1935, 465}).centred().bold(20.25).said("平行四辺形の面積のこたえ"),
    button("Command1", {1200, 6120, 1095, 495}, "さいてん(&X)", kGreen),
    box("Text3(0)", {4440, 2520, 1935, 465}).centred().bold(20.25).said("台形の面積のこたえ"),
    box("Text2(0)", {2520, 2880, 615, 375}).centred().maxLen(2).bold(12).said("台形の下底の長さ（ｃｍ）"),
    box("Text1(0)", {240, 1560, 495, 375}).centred().maxLen(2).bold(12).said("台形の高さ（ｃｍ）"),

    label("Label1", {120, 3480, 2055, 255}, "平行四辺形　ヘルプ？？").back(kHelp).tip("底辺×高さ"),
    line("Line32", {2280, 4680, 2280, 4800}),
    line("Line31", {2280, 4680, 2400, 4680}),
    line("Line30", {2400, 4080, 2400, 4800}).dotted(),
    line("Line29", {3360, 4440, 3480, 4560}),
    line("Line28", {3480, 4320, 3600, 4440}),
    line("Line19", {2040, 4440, 2160, 4560}),
    line("Line18", {2160, 4320, 2280, 4440}),
    line("Line17", {2640, 4680, 2760, 4920}),
    line("Line16", {2880, 3960, 3000, 4200}),
    line("Line15", {2400, 4080, 3720, 4080}),
    line("Line27", {2640, 2280, 2640, 2400}),
    line("Line26", {2520, 2280, 2640, 2280}),
    line("Line25", {3600, 960, 3600, 1200}),
    line("Line24", {2520, 1080, 3600, 1080}),
    label("Label4", {240, 720, 1350, 180}, "台形　ヘルプ？？").back(kHelp).autoSize().tip("（上辺＋下辺）×高さ÷２"),
    line("Line23", {2520, 1320, 3600, 1320}),
    line("Line22", {1800, 2400, 2880, 2400}),
    line("Line21", {2520, 1320, 1800, 2400}),
    line("Line20", {240, 3360, 7080, 3360}).dashed(),
    lengthUnit("Label10(1)", {840, 4200, 495, 375}),
    lengthUnit("Label10(0)", {3240, 600, 495, 255}),
    line("Line14", {3960, 2520, 3960, 2760}),
    line("Line13", {2880, 2640, 3960, 2640}),
    line("Line12", {3720, 4080, 3240, 4800}),
    line("Line11", {1920, 4800, 3240, 4800}),
    line("Line10", {2400, 4080, 1920, 4800}),
    line("Line9", {2520, 1320, 2520, 2400}).dotted(),
    line("Line8", {2880, 2400, 3960, 2400}),
    line("Line7", {3600, 1320, 3960, 2400}),
    line("Line1(1)", {1920, 5040, 3240, 5040}),
    line("Line2(1)", {1680, 4080, 1680, 4800}),
    line("Line3(1)", {1560, 4080, 1800, 4080}),
    line("Line4(1)", {1560, 4800, 1800, 4800}),
    line("Line5(1)", {1920, 4920, 1920, 5160}),
    line("Line6(1)", {3240, 4920, 3240, 5160}),
    lengthUnit("Label2(1)", {2520, 5400, 615, 375}),
    lengthUnit("Label3(1)", {720, 5400, 615, 375}),
    areaUnit("Label6(1)", {6480, 5280, 735, 255}),
    answerLabel("Label7(1)", {5685, 4560, 165, 300}),
    markLabel("Label8(1)", {4935, 3600, 825, 780}, "○", 36),
    areaUnit("Label9(1)", {6600, 4560, 615, 255}),
    areaUnit("Label9(0)", {6480, 2040, 615, 255}),
    markLabel("Label8(0)", {4995, 960, 825, 780}, "○", 36),
    answerLabel("Label7(0)", {5385, 2040, 165, 300}),
    areaUnit("Label6(0)", {6360, 2640, 735, 255}),
    lengthUnit("Label3(0)", {3120, 3000, 495, 255}),
    lengthUnit("Label2(0)", {720, 1560, 495, 375}),
    line("Line6(0)", {2520, 960, 2520, 1200}),
    line("Line5(0)", {1800, 2520, 1800, 2760}),
    line("Line4(0)", {1440, 2400, 1680, 2400}),
    line("Line3(0)", {1440, 1320, 1680, 1320}),
    line("Line2(0)", {1560, 1320, 1560, 2400}),
    line("Line1(0)", {1800, 2640, 2880, 2640}),
    label("Label5", {120, 120, 2415, 375}).back(kBanner).bordered().bold(15.75),
    label("Label11", {1440, 3840, 2535, 1455}).back(kGreen).bordered().figurePanel("平行四辺形の図"),
    label("Label12", {1320, 960, 3015, 1815}).back(kGreen).bordered().figurePanel("台形の図"),
};

// One drawn digit per figure; the other lengths follow from it, each read
// back from the box just written.
void fill(Sheet &s) {
    // The upper base starts the chain. The next two steps depend on it in turn, so the three lines
    // cannot be reordered.
    s.digitDraw("Text4(0)");
    // The height is one more than the upper base: 4 gives 5.
    s.setNumber("Text1(0)", s.num("Text4(0)") + 1);
    // The lower base is built on the height, not on the drawn digit, and so ends up 4 longer than
    // the upper base: 4, 5, 8. The largest digit gives 9, 10, 13, which still fits the layout's
    // limit of 2 for Text1(0) and Text2(0).
    s.setNumber("Text2(0)", s.num("Text1(0)") + 3);
    // Starts a second chain, independent of the trapezoid's.
    s.digitDraw("Text4(1)");
    // The base is always 2 longer than the height, so 4 gives 6 and 9 gives 11.
    s.setNumber("Text1(1)", s.num("Text4(1)") + 2);
}

// The bases are added before the height comes in, and the halving is last: 4, 8 and 5 make 12,
// then 60, then 30. Without the inner brackets only the lower base would be multiplied by the
// height.
Real trapezoid(Sheet &s) { return ((s.num("Text4(0)") + s.num("Text2(0)")) * s.num("Text1(0)")) / 2; }

// Base times height with no halving, and the height is the upright distance, not the slanted side:
// 6 and 4 give 24.
Real parallelogram(Sheet &s) { return s.num("Text1(1)") * s.num("Text4(1)"); }

// Text2(1) is emptied with the rest although nothing ever fills or reads it.
const std::vector<const char *> kClears = {"Text1(0)", "Text2(0)", "Text3(0)", "Text4(0)",
                                           "Text1(1)", "Text2(1)", "Text3(1)", "Text4(1)"};
// Names the two drawn boxes and leaves out the computed ones. Those can reach two digits, such as
// 10, 13 or 11 from a drawn 9, and a one-digit limit would have no room for them. A new computed
// length should stay out of this list for the same reason.
const std::vector<const char *> kLimits = {"Text4(0)", "Text4(1)"};

}  // namespace

// A single draw button with one digit is enough here, because fill derives the other lengths. The
// trapezoid lists three lengths and the parallelogram two; Text2(1) is in neither, and it is
// hidden at load together with Label3(1), the unit label beside it. Hiding one without the other
// would leave a stray box or unit on the page.
PageDefinition page04() {
    // The contents button is Command3 on this page, while page01 to page03 use that name for the
    // two-digit draw, so roles cannot be copied over from them unchecked.
    return {
        .window = {.clientWidth = 7215, .clientHeight = 6825, .backColour = kBlue, .controls = kLayout},
        .topic = {"台形と平行四辺形の面積", kLongTopic},
        .roles = {.grade = "Command1", .check = "Command4", .exit = "Command5", .contents = "Command3", .banner = "Label5"},
        .draws = {{"Command2", 1, kClears, kLimits, fill}},
        .problems = {
            {.name = "台形", .answer = "Text3(0)", .answerLabel = "Label7(0)", .mark = "Label8(0)", .unit = "Label9(0)", .area = trapezoid,
             .lengths = {{"Text4(0)", "上底"}, {"Text1(0)", "高さ"}, {"Text2(0)", "下底"}}, .place = "上"},
            {.name = "平行四辺形", .answer = "Text3(1)", .answerLabel = "Label7(1)", .mark = "Label8(1)", .unit = "Label9(1)", .area = parallelogram,
             .lengths = {{"Text4(1)", "高さ"}, {"Text1(1)", "底辺"}}, .place = "下"},
        },
        .helpLabels = {"Label4", "Label1"},
        .hiddenAtLoad = {"Text2(1)", "Label3(1)"},
    };
}

}  // namespace pages
