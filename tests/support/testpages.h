// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Small stand-in pages for registries other than the program's own.
#pragma once

#include "exercisepage.h"
#include "layout.h"
#include "registry.h"

#include <string>

namespace testing {

// Page N ("TestN", caption and topic "テストN") has three problem slots; slot i's area
// is twice its drawn length Text1(i).
template <int slot> pages::Real twice(pages::Sheet &s) {
    // The slot is a template argument, so twice<1> is a plain function that can stand in a
    // definition without a capture. Each slot builds its own control name once: twice<1> reads
    // "Text1(1)", and a 4 there gives an area of 8.
    static const std::string box = "Text1(" + std::to_string(slot) + ")";
    return s.num(box.c_str()) * 2;
}

// Each N has its own set of statics, built on the first call. Later calls return the same object,
// so the reference holds until the program ends.
template <int N> const pages::PageDefinition &testPage() {
    using namespace toolkit;
    // Static because the page below is built from their c_str() pointers, which must last as long
    // as the page does.
    static const std::string name = "Test" + std::to_string(N), caption = "テスト" + std::to_string(N);
    constexpr std::uint32_t grey = 0x00C0C0C0;
    // The three slots are rows 900 apart, at 120, 1020 and 1920, with the buttons below them at
    // 3000. The definition below finds its controls by these names, so a name changed here must be
    // changed there too.
    static const Control controls[] = {
        button("Command1", {120, 3000, 900, 495}, "さいてん", grey),
        button("Command2", {1080, 3000, 900, 495}, "出題", grey),
        button("Command4", {2040, 3000, 900, 495}, "こたえあわせ", grey),
        button("Command6", {3000, 3000, 900, 495}, "目次", grey),
        button("Command5", {3960, 3000, 900, 495}, "終了", grey),
        box("Text1(0)", {120, 120, 600, 375}), box("Text3(0)", {840, 120, 1200, 375}),
        box("Text1(1)", {120, 1020, 600, 375}), box("Text3(1)", {840, 1020, 1200, 375}),
        box("Text1(2)", {120, 1920, 600, 375}), box("Text3(2)", {840, 1920, 1200, 375}),
        label("Label7(0)", {2160, 120, 900, 375}), label("Label8(0)", {3120, 120, 600, 375}),
        label("Label9(0)", {3780, 120, 600, 375}, "ｃ㎡"),
        label("Label7(1)", {2160, 1020, 900, 375}), label("Label8(1)", {3120, 1020, 600, 375}),
        label("Label9(1)", {3780, 1020, 600, 375}, "ｃ㎡"),
        label("Label7(2)", {2160, 1920, 900, 375}), label("Label8(2)", {3120, 1920, 600, 375}),
        label("Label9(2)", {3780, 1920, 600, 375}, "ｃ㎡"),
    };
    // The window refers to the controls array above, which is static for that reason as well.
    static const pages::PageDefinition page{
        .window = {name.c_str(), caption.c_str(), 5000, 3600, 0x00FFFFFF, {}, controls},
        .topic = {caption.c_str(), {12, Weight::Bold}},
        .roles = {.grade = "Command1", .check = "Command4", .exit = "Command5", .contents = "Command6", .banner = nullptr},
        .draws = {{"Command2", 1, {"Text3(0)", "Text3(1)", "Text3(2)"}, {"Text1(0)", "Text1(1)", "Text1(2)"},
                   [](pages::Sheet &s) {
                       // Drawn in slot order, from the top row down. A test that scripts its draws
                       // depends on this order.
                       s.digitDraw("Text1(0)");
                       s.digitDraw("Text1(1)");
                       s.digitDraw("Text1(2)");
                   }}},
        .problems = {
            {.name = "上", .answer = "Text3(0)", .answerLabel = "Label7(0)", .mark = "Label8(0)", .unit = "Label9(0)",
             .area = twice<0>, .lengths = {{"Text1(0)", "長さ"}}, .place = "上"},
            {.name = "中", .answer = "Text3(1)", .answerLabel = "Label7(1)", .mark = "Label8(1)", .unit = "Label9(1)",
             .area = twice<1>, .lengths = {{"Text1(1)", "長さ"}}, .place = "中"},
            {.name = "下", .answer = "Text3(2)", .answerLabel = "Label7(2)", .mark = "Label8(2)", .unit = "Label9(2)",
             .area = twice<2>, .lengths = {{"Text1(2)", "長さ"}}, .place = "下"},
        },
    };
    return page;
}

// Eleven pages: one more than the contents page's two columns of five hold.
inline constexpr pages::PageEntry kElevenPages[] = {
    {"1", "test1", testPage<1>}, {"2", "test2", testPage<2>}, {"3", "test3", testPage<3>}, {"4", "test4", testPage<4>},
    {"5", "test5", testPage<5>}, {"6", "test6", testPage<6>}, {"7", "test7", testPage<7>}, {"8", "test8", testPage<8>},
    {"9", "test9", testPage<9>}, {"10", "test10", testPage<10>}, {"11", "test11", testPage<11>},
};

// These share their definitions with the first three entries above: testPage<1> is the same object
// in both registries.
inline constexpr pages::PageEntry kThreePages[] = {{"1", "test1", testPage<1>}, {"2", "test2", testPage<2>}, {"3", "test3", testPage<3>}};

}  // namespace testing
