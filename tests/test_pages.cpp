// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise pages driven as a pupil would, one table row per case and a
// `page` column: draws and gradings, marks, maximum lengths, the holds, access
// keys, what stays unseen; a few tests of what is one page's own.
#include "pagedefinitions.h"
#include "registry.h"
#include "support/pagetesting.h"
#include "support/testpages.h"
#include "fonts.h"
#include "widgets.h"

#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>

#include <set>
#include <string_view>

using testing::addPages;
using testing::countPixels;
using testing::isRed;
using testing::PageVisit;

namespace {

// Pages are numbered from 1 by their place in the registry, so page 1 is entry 0. The number must
// be at least 1: 0 would wrap round in the unsigned index. The entry holds a function that hands
// out the definition, hence the call at the end.
const pages::PageDefinition &page(int number) { return pages::pageEntries()[size_t(number) - 1].definition(); }
// Lets a test name the page's unit, such as page07, without knowing at which place the registry
// lists it.
const pages::PageDefinition &page(const char *unit) { return page(testing::numberOf(unit)); }

// The text a box holds or a label shows.
QString textOf(const PageVisit &v, const char *name) {
    // box() also answers whether the name belongs to a box at all: null sends the lookup on to the
    // labels.
    if (QLineEdit *b = v.page->box(name))
        return b->text();
    return v.label(name)->text();
}

// A row of page unit `unit`: named by the page's number and what it shows.
QTestData &row(const char *unit, const char *what) {
    // The page number is streamed here already, so callers go on with their second column. A data
    // method that uses this helper must therefore declare the int column `number` first, or the
    // values land in the wrong columns.
    const int number = testing::numberOf(unit);
    return QTest::addRow("page %d: %s", number, what) << number;
}

// Painted in nothing but the window's blue.
const QRgb kWindowBlue = qRgb(192, 192, 255);

// Lightness runs from 0 to 255. The window's blue comes to (255 + 192) / 2, about 223, and pure
// red to about 127, so neither counts as dark while black outlines do.
bool isDark(const QColor &c) { return c.lightness() < 100; }

// The buttons a pupil knows by their captions, found in the layout table, not
// through the roles the definition names.
const char *buttonCaptioned(const pages::PageDefinition &def, const char *caption) {
    // The first button with the caption wins. Captions are compared as UTF-8 bytes, and the result
    // is null when no button bears the caption, so callers have to check it before use.
    for (const toolkit::Control &c : def.window.controls)
        if (c.kind == toolkit::Kind::Button && QByteArray(c.caption) == caption)
            return c.name;
    return nullptr;
}

// A box or label and the text it holds.
struct Shown {
    // The control's name in the layout table, with its index where it has one, as in Text1(0).
    const char *name;
    // UTF-8, since captions can be Japanese; comparisons convert it with fromUtf8.
    const char *text;
};

// A draw (or none), edits and a grading in which every answer is typed right.
struct Grading {
    const char *page;  // its unit
    // Goes into the row's name beside the page number, so that a failure can be traced back to its
    // entry.
    const char *what;
    const char *drawButton = nullptr;  // the page's first unless named
    QList<int> draws = {};             // values 0 ... 1000, retries included; none: no draw
    QList<Shown> shown = {};           // after the draw, and again after the grading unless edited
    QList<Shown> edits = {};           // typed after the draw
    QStringList answers = {};          // slot by slot
    // Checked twice: before the grading each label must still show its own name, and afterwards
    // the text given here.
    QList<Shown> partials = {};        // the partial-area labels after the grading
    // 0 stands for no check, so a row cannot pin an area of exactly 0.
    double unrounded = 0;              // slot 0's area before NumberText, where a row pins it
};

// A one-digit draw keeps the first digit of each random value as written, a two-digit draw the
// first two: 305 gives 3 or 30, 1000 gives 1 or 10, and 7 stays 7 in both. Values a draw refuses
// stand in the list too, because the draw takes them from the queue before it tries again. Where a
// row has no draw the boxes start empty and count as 0. The test rows point into this array, so it
// has to live as long as the run.
const Grading kGradings[] = {
    // Page 1: square 7; rectangle 9/3 refused (no digit sorts after 9), 3/3
    // refused (equal), 3/8 accepted.
    {.page = "page01", .what = "one digit, the rectangle drawn again", .draws = {700, 905, 300, 349, 351, 350, 800},
     .shown = {{"Text1(0)", "7"}, {"Text2(0)", "7"}, {"Text1(1)", "3"}, {"Text2(1)", "8"}}, .answers = {"49", "24"}},
    // Two digits: the square 995 keeps 99; the rectangle's texts, not numbers, must sort.
    {.page = "page01", .what = "2 digits: 12 then 9 ends the loop", .drawButton = "Command3", .draws = {995, 120, 9},
     .shown = {{"Text1(0)", "99"}, {"Text2(0)", "99"}, {"Text1(1)", "12"}, {"Text2(1)", "9"}},
     .answers = {"9801", "108"}},
    {.page = "page01", .what = "2 digits: 5 then 10 does not; 5 then 57 does", .drawButton = "Command3",
     .draws = {995, 5, 100, 5, 570}, .shown = {{"Text1(1)", "5"}, {"Text2(1)", "57"}}, .answers = {"9801", "285"}},
    {.page = "page01", .what = "2 digits: equal texts never end it", .drawButton = "Command3",
     .draws = {995, 500, 500, 41, 42}, .shown = {{"Text1(1)", "41"}, {"Text2(1)", "42"}}, .answers = {"9801", "1722"}},
    {.page = "page01", .what = "2 digits: 1000 gives 10", .drawButton = "Command3", .draws = {995, 1000, 110},
     .shown = {{"Text1(1)", "10"}, {"Text2(1)", "11"}}, .answers = {"9801", "110"}},
    {.page = "page01", .what = "2 digits: two digits keep number order", .drawButton = "Command3", .draws = {995, 987, 991},
     .shown = {{"Text1(1)", "98"}, {"Text2(1)", "99"}}, .answers = {"9801", "9702"}},
    {.page = "page01", .what = "edited square becomes a rectangle", .edits = {{"Text1(1)", "4"}, {"Text2(1)", "6"}},
     .answers = {"0", "24"}},
    {.page = "page01", .what = "fractions before any draw", .edits = {{"Text1(1)", "1.5"}, {"Text2(1)", "2.5"}},
     .answers = {"0", "3.75"}},
    {.page = "page01", .what = "text after the number", .edits = {{"Text1(1)", "3a"}, {"Text2(1)", "a"}},
     .answers = {"0", "0"}},
    {.page = "page01", .what = "negative lengths stand", .edits = {{"Text1(1)", "-2"}, {"Text2(1)", "5"}},
     .answers = {"0", "-10"}},

    // Page 2: the ten upper problems of a one-digit draw, each with a lower problem.
    {.page = "page02", .what = "1: 0; lower height 0 takes any other base", .drawButton = "Command2", .draws = {0, 0, 500},
     .shown = {{"Text1(0)", "0"}, {"Text2(0)", "0"}, {"Text1(1)", "0"}, {"Text2(1)", "5"}}, .answers = {"0", "0"}},
    {.page = "page02", .what = "1: 1 from 1000; 1 then 2", .drawButton = "Command2", .draws = {1000, 1, 2},
     .shown = {{"Text1(0)", "1"}, {"Text2(0)", "1"}, {"Text1(1)", "1"}, {"Text2(1)", "2"}}, .answers = {"0.5", "1"}},
    {.page = "page02", .what = "1: 2; lower height 9 refused", .drawButton = "Command2", .draws = {205, 905, 300, 300, 400},
     .shown = {{"Text1(0)", "2"}, {"Text2(0)", "2"}, {"Text1(1)", "3"}, {"Text2(1)", "4"}}, .answers = {"2", "6"}},
    {.page = "page02", .what = "1: 3; lower base 0 refused", .drawButton = "Command2", .draws = {300, 400, 0, 400, 600},
     .shown = {{"Text1(0)", "3"}, {"Text2(0)", "3"}, {"Text1(1)", "4"}, {"Text2(1)", "6"}}, .answers = {"4.5", "12"}},
    {.page = "page02", .what = "1: 4; equal digits refused", .drawButton = "Command2", .draws = {400, 700, 799, 200, 300},
     .shown = {{"Text1(0)", "4"}, {"Text2(0)", "4"}, {"Text1(1)", "2"}, {"Text2(1)", "3"}}, .answers = {"8", "3"}},
    {.page = "page02", .what = "1: 5; 5 and 7 give a half", .drawButton = "Command2", .draws = {500, 500, 700},
     .shown = {{"Text1(0)", "5"}, {"Text2(0)", "5"}, {"Text1(1)", "5"}, {"Text2(1)", "7"}},
     .answers = {"12.5", "17.5"}},
    {.page = "page02", .what = "1: 6; 3 and 8", .drawButton = "Command2", .draws = {600, 300, 800},
     .shown = {{"Text1(0)", "6"}, {"Text2(0)", "6"}, {"Text1(1)", "3"}, {"Text2(1)", "8"}}, .answers = {"18", "12"}},
    {.page = "page02", .what = "1: 7; 6 and 9", .drawButton = "Command2", .draws = {700, 600, 900},
     .shown = {{"Text1(0)", "7"}, {"Text2(0)", "7"}, {"Text1(1)", "6"}, {"Text2(1)", "9"}}, .answers = {"24.5", "27"}},
    {.page = "page02", .what = "1: 8; 1 from 150 and 9", .drawButton = "Command2", .draws = {800, 150, 999},
     .shown = {{"Text1(0)", "8"}, {"Text2(0)", "8"}, {"Text1(1)", "1"}, {"Text2(1)", "9"}}, .answers = {"32", "4.5"}},
    {.page = "page02", .what = "1: 9; largest lower 8 and 9", .drawButton = "Command2", .draws = {900, 800, 900},
     .shown = {{"Text1(0)", "9"}, {"Text2(0)", "9"}, {"Text1(1)", "8"}, {"Text2(1)", "9"}}, .answers = {"40.5", "36"}},
    {.page = "page02", .what = "2: largest answers", .drawButton = "Command3", .draws = {995, 987, 991},
     .shown = {{"Text1(0)", "99"}, {"Text2(0)", "99"}, {"Text1(1)", "98"}, {"Text2(1)", "99"}},
     .answers = {"4900.5", "4851"}},
    {.page = "page02", .what = "2: lower height 99 refused", .drawButton = "Command3",
     .draws = {120, 990, 999, 990, 1, 980, 990},
     .shown = {{"Text1(0)", "12"}, {"Text2(0)", "12"}, {"Text1(1)", "98"}, {"Text2(1)", "99"}},
     .answers = {"72", "4851"}},
    {.page = "page02", .what = "2: 10 with 9 accepted", .drawButton = "Command3", .draws = {500, 100, 9},
     .shown = {{"Text1(0)", "50"}, {"Text2(0)", "50"}, {"Text1(1)", "10"}, {"Text2(1)", "9"}},
     .answers = {"1250", "45"}},
    {.page = "page02", .what = "2: 9 with 85 refused, 5 with 50 accepted", .drawButton = "Command3",
     .draws = {70, 9, 850, 5, 500},
     .shown = {{"Text1(0)", "70"}, {"Text2(0)", "70"}, {"Text1(1)", "5"}, {"Text2(1)", "50"}},
     .answers = {"2450", "125"}},
    {.page = "page02", .what = "2: 1000 gives 10; 7 stays one digit", .drawButton = "Command3", .draws = {1000, 7, 750},
     .shown = {{"Text1(0)", "10"}, {"Text2(0)", "10"}, {"Text1(1)", "7"}, {"Text2(1)", "75"}},
     .answers = {"50", "262.5"}},
    {.page = "page02", .what = "2: one-digit upper; lower height 0", .drawButton = "Command3", .draws = {7, 0, 305},
     .shown = {{"Text1(0)", "7"}, {"Text2(0)", "7"}, {"Text1(1)", "0"}, {"Text2(1)", "30"}}, .answers = {"24.5", "0"}},
    {.page = "page02", .what = "before any draw", .answers = {"0", "0"}},
    {.page = "page02", .what = "the base copies the height only at a draw", .draws = {500, 300, 400},
     .shown = {{"Text2(0)", "5"}}, .edits = {{"Text1(0)", "3"}}, .answers = {"7.5", "6"}},
    {.page = "page02", .what = "edited lower base", .draws = {500, 300, 400}, .edits = {{"Text2(1)", "9"}},
     .answers = {"12.5", "13.5"}},
    {.page = "page02", .what = "text after a number, no number at all", .draws = {500, 300, 400},
     .edits = {{"Text2(0)", "3a"}, {"Text2(1)", "a"}}, .answers = {"7.5", "0"}},
    {.page = "page02", .what = "fractions, negatives and exponents before a draw",
     .edits = {{"Text1(0)", ".5"}, {"Text2(0)", "-3"}, {"Text1(1)", "1E3"}, {"Text2(1)", "0.5"}},
     .answers = {"-0.75", "250"}},

    // Page 3: the ten radii and the ten diameters of a one-digit draw.
    {.page = "page03", .what = "1: r0 d9", .drawButton = "Command2", .draws = {0, 950},
     .shown = {{"Text1(0)", "0"}, {"Text1(1)", "9"}}, .answers = {"0", "63.585"}},
    {.page = "page03", .what = "1: r1 d8", .drawButton = "Command2", .draws = {1000, 800},
     .shown = {{"Text1(0)", "1"}, {"Text1(1)", "8"}}, .answers = {"3.14", "50.24"}},
    {.page = "page03", .what = "1: r2 d7", .drawButton = "Command2", .draws = {250, 799},
     .shown = {{"Text1(0)", "2"}, {"Text1(1)", "7"}}, .answers = {"12.56", "38.465"}},
    {.page = "page03", .what = "1: r3 d6", .drawButton = "Command2", .draws = {300, 600},
     .shown = {{"Text1(0)", "3"}, {"Text1(1)", "6"}}, .answers = {"28.26", "28.26"}},
    {.page = "page03", .what = "1: r4 d5", .drawButton = "Command2", .draws = {400, 500},
     .shown = {{"Text1(0)", "4"}, {"Text1(1)", "5"}}, .answers = {"50.24", "19.625"}},
    {.page = "page03", .what = "1: r5 d4", .drawButton = "Command2", .draws = {500, 400},
     .shown = {{"Text1(0)", "5"}, {"Text1(1)", "4"}}, .answers = {"78.5", "12.56"}},
    {.page = "page03", .what = "1: r6 d3", .drawButton = "Command2", .draws = {600, 300},
     .shown = {{"Text1(0)", "6"}, {"Text1(1)", "3"}}, .answers = {"113.04", "7.065"}},
    {.page = "page03", .what = "1: r7 d2", .drawButton = "Command2", .draws = {700, 200},
     .shown = {{"Text1(0)", "7"}, {"Text1(1)", "2"}}, .answers = {"153.86", "3.14"}},
    {.page = "page03", .what = "1: r8 d1", .drawButton = "Command2", .draws = {800, 1},
     .shown = {{"Text1(0)", "8"}, {"Text1(1)", "1"}}, .answers = {"200.96", "0.785"}},
    {.page = "page03", .what = "1: r9 d0", .drawButton = "Command2", .draws = {999, 0},
     .shown = {{"Text1(0)", "9"}, {"Text1(1)", "0"}}, .answers = {"254.34", "0"}},
    {.page = "page03", .what = "2: largest answers", .drawButton = "Command3", .draws = {995, 990},
     .shown = {{"Text1(0)", "99"}, {"Text1(1)", "99"}}, .answers = {"30775.14", "7693.785"}},
    {.page = "page03", .what = "2: 7 stays one digit, 1000 gives 10", .drawButton = "Command3", .draws = {7, 1000},
     .shown = {{"Text1(0)", "7"}, {"Text1(1)", "10"}}, .answers = {"153.86", "78.5"}},
    {.page = "page03", .what = "2: 305 gives 30", .drawButton = "Command3", .draws = {305, 305},
     .shown = {{"Text1(0)", "30"}, {"Text1(1)", "30"}}, .answers = {"2826", "706.5"}},
    // Typed before any draw: the radius box takes 2 characters, the diameter box any number.
    {.page = "page03", .what = "empty boxes", .edits = {{"Text1(0)", ""}, {"Text1(1)", ""}}, .answers = {"0", "0"}},
    {.page = "page03", .what = "diameter 2.5", .edits = {{"Text1(0)", ""}, {"Text1(1)", "2.5"}}, .answers = {"0", "4.90625"}},
    {.page = "page03", .what = "radius 1.5", .edits = {{"Text1(0)", "1."}, {"Text1(1)", "1.5"}},
     .answers = {"3.14", "1.76625"}},
    {.page = "page03", .what = "units typed after the number", .edits = {{"Text1(0)", "3c"}, {"Text1(1)", "3cm"}},
     .answers = {"28.26", "7.065"}},
    {.page = "page03", .what = "negative diameter", .edits = {{"Text1(0)", "-2"}, {"Text1(1)", "-4"}},
     .answers = {"12.56", "12.56"}},
    // Multiplying by 3.14 first would change the last digit here.
    {.page = "page03", .what = "3.14 multiplies last", .edits = {{"Text1(0)", ""}, {"Text1(1)", "17.22477"}},
     .answers = {"0", "232.903770719026"}},

    // Page 4: the ten trapezoids and the ten parallelograms; Text2(1) is never used.
    {.page = "page04", .what = "t0 h9", .draws = {0, 950},
     .shown = {{"Text4(0)", "0"}, {"Text1(0)", "1"}, {"Text2(0)", "4"}, {"Text4(1)", "9"}, {"Text1(1)", "11"},
               {"Text2(1)", ""}}, .answers = {"2", "99"}},
    {.page = "page04", .what = "t1 h8", .draws = {1000, 800},
     .shown = {{"Text4(0)", "1"}, {"Text1(0)", "2"}, {"Text2(0)", "5"}, {"Text4(1)", "8"}, {"Text1(1)", "10"},
               {"Text2(1)", ""}}, .answers = {"6", "80"}},
    {.page = "page04", .what = "t2 h7", .draws = {200, 799},
     .shown = {{"Text4(0)", "2"}, {"Text1(0)", "3"}, {"Text2(0)", "6"}, {"Text4(1)", "7"}, {"Text1(1)", "9"},
               {"Text2(1)", ""}}, .answers = {"12", "63"}},
    {.page = "page04", .what = "t3 h6", .draws = {350, 600},
     .shown = {{"Text4(0)", "3"}, {"Text1(0)", "4"}, {"Text2(0)", "7"}, {"Text4(1)", "6"}, {"Text1(1)", "8"},
               {"Text2(1)", ""}}, .answers = {"20", "48"}},
    {.page = "page04", .what = "t4 h5", .draws = {400, 500},
     .shown = {{"Text4(0)", "4"}, {"Text1(0)", "5"}, {"Text2(0)", "8"}, {"Text4(1)", "5"}, {"Text1(1)", "7"},
               {"Text2(1)", ""}}, .answers = {"30", "35"}},
    {.page = "page04", .what = "t5 h4", .draws = {500, 400},
     .shown = {{"Text4(0)", "5"}, {"Text1(0)", "6"}, {"Text2(0)", "9"}, {"Text4(1)", "4"}, {"Text1(1)", "6"},
               {"Text2(1)", ""}}, .answers = {"42", "24"}},
    {.page = "page04", .what = "t6 h3", .draws = {600, 300},
     .shown = {{"Text4(0)", "6"}, {"Text1(0)", "7"}, {"Text2(0)", "10"}, {"Text4(1)", "3"}, {"Text1(1)", "5"},
               {"Text2(1)", ""}}, .answers = {"56", "15"}},
    {.page = "page04", .what = "t7 h2", .draws = {700, 200},
     .shown = {{"Text4(0)", "7"}, {"Text1(0)", "8"}, {"Text2(0)", "11"}, {"Text4(1)", "2"}, {"Text1(1)", "4"},
               {"Text2(1)", ""}}, .answers = {"72", "8"}},
    {.page = "page04", .what = "t8 h1", .draws = {800, 1},
     .shown = {{"Text4(0)", "8"}, {"Text1(0)", "9"}, {"Text2(0)", "12"}, {"Text4(1)", "1"}, {"Text1(1)", "3"},
               {"Text2(1)", ""}}, .answers = {"90", "3"}},
    {.page = "page04", .what = "t9 h0", .draws = {999, 0},
     .shown = {{"Text4(0)", "9"}, {"Text1(0)", "10"}, {"Text2(0)", "13"}, {"Text4(1)", "0"}, {"Text1(1)", "2"},
               {"Text2(1)", ""}}, .answers = {"110", "0"}},
    // Top side 2, parallelogram height 3; editing a box leaves the derived ones as drawn.
    {.page = "page04", .what = "as drawn", .draws = {200, 300}, .shown = {{"Text1(0)", "3"}, {"Text2(0)", "6"}},
     .answers = {"12", "15"}},
    {.page = "page04", .what = "edited bottom side", .draws = {200, 300}, .shown = {{"Text1(0)", "3"}, {"Text2(0)", "6"}},
     .edits = {{"Text2(0)", "5"}}, .answers = {"10.5", "15"}},
    {.page = "page04", .what = "edited top side leaves the derived boxes", .draws = {200, 300},
     .shown = {{"Text1(0)", "3"}, {"Text2(0)", "6"}}, .edits = {{"Text4(0)", "5"}}, .answers = {"16.5", "15"}},
    {.page = "page04", .what = "edited height", .draws = {200, 300}, .shown = {{"Text1(0)", "3"}, {"Text2(0)", "6"}},
     .edits = {{"Text1(0)", "1"}}, .answers = {"4", "15"}},
    {.page = "page04", .what = "edited base", .draws = {200, 300}, .shown = {{"Text1(0)", "3"}, {"Text2(0)", "6"}},
     .edits = {{"Text1(1)", "2.5"}}, .answers = {"12", "7.5"}},
    {.page = "page04", .what = "text after a number", .draws = {200, 300}, .shown = {{"Text1(0)", "3"}, {"Text2(0)", "6"}},
     .edits = {{"Text2(0)", "9a"}}, .answers = {"16.5", "15"}},
    {.page = "page04", .what = "before any draw", .answers = {"0", "0"}},

    // Page 5: the first ten rows pair an upper digit x with the lower digit 9 - x.
    {.page = "page05", .what = "x 0, d 9", .draws = {0, 950},
     .shown = {{"Text1(0)", "0"}, {"Text2(0)", "0"}, {"Text4(0)", "0"}, {"Text4(1)", "9"}, {"Text1(1)", "11"},
               {"Text2(1)", "14"}}, .answers = {"0", "126.5"}},
    {.page = "page05", .what = "x 1, d 8", .draws = {150, 812},
     .shown = {{"Text1(0)", "1"}, {"Text2(0)", "1"}, {"Text4(0)", "1"}, {"Text4(1)", "8"}, {"Text1(1)", "10"},
               {"Text2(1)", "13"}}, .answers = {"1.5", "105"}},
    {.page = "page05", .what = "x 2, d 7", .draws = {299, 700},
     .shown = {{"Text1(0)", "2"}, {"Text2(0)", "2"}, {"Text4(0)", "2"}, {"Text4(1)", "7"}, {"Text1(1)", "9"},
               {"Text2(1)", "12"}}, .answers = {"6", "85.5"}},
    {.page = "page05", .what = "x 3, d 6", .draws = {305, 6},
     .shown = {{"Text1(0)", "3"}, {"Text2(0)", "3"}, {"Text4(0)", "3"}, {"Text4(1)", "6"}, {"Text1(1)", "8"},
               {"Text2(1)", "11"}}, .answers = {"13.5", "68"}},
    {.page = "page05", .what = "x 4, d 5", .draws = {400, 549},
     .shown = {{"Text1(0)", "4"}, {"Text2(0)", "4"}, {"Text4(0)", "4"}, {"Text4(1)", "5"}, {"Text1(1)", "7"},
               {"Text2(1)", "10"}}, .answers = {"24", "52.5"}},
    {.page = "page05", .what = "x 5, d 4", .draws = {555, 444},
     .shown = {{"Text1(0)", "5"}, {"Text2(0)", "5"}, {"Text4(0)", "5"}, {"Text4(1)", "4"}, {"Text1(1)", "6"},
               {"Text2(1)", "9"}}, .answers = {"37.5", "39"}},
    {.page = "page05", .what = "x 6, d 3", .draws = {61, 333},
     .shown = {{"Text1(0)", "6"}, {"Text2(0)", "6"}, {"Text4(0)", "6"}, {"Text4(1)", "3"}, {"Text1(1)", "5"},
               {"Text2(1)", "8"}}, .answers = {"54", "27.5"}},
    {.page = "page05", .what = "x 7, d 2", .draws = {777, 2},
     .shown = {{"Text1(0)", "7"}, {"Text2(0)", "7"}, {"Text4(0)", "7"}, {"Text4(1)", "2"}, {"Text1(1)", "4"},
               {"Text2(1)", "7"}}, .answers = {"73.5", "18"}},
    {.page = "page05", .what = "x 8, d 1", .draws = {888, 1000},
     .shown = {{"Text1(0)", "8"}, {"Text2(0)", "8"}, {"Text4(0)", "8"}, {"Text4(1)", "1"}, {"Text1(1)", "3"},
               {"Text2(1)", "6"}}, .answers = {"96", "10.5"}},
    {.page = "page05", .what = "x 9, d 0", .draws = {999, 0},
     .shown = {{"Text1(0)", "9"}, {"Text2(0)", "9"}, {"Text4(0)", "9"}, {"Text4(1)", "0"}, {"Text1(1)", "2"},
               {"Text2(1)", "5"}}, .answers = {"121.5", "5"}},
    {.page = "page05", .what = "edited top side counts", .draws = {400, 100},
     .shown = {{"Text1(0)", "4"}, {"Text2(0)", "4"}, {"Text4(0)", "4"}, {"Text4(1)", "1"}, {"Text1(1)", "3"},
               {"Text2(1)", "6"}}, .edits = {{"Text2(0)", "6"}}, .answers = {"36", "10.5"}},
    {.page = "page05", .what = "overhang box is not read", .draws = {400, 100},
     .shown = {{"Text1(0)", "4"}, {"Text2(0)", "4"}, {"Text4(0)", "4"}, {"Text4(1)", "1"}, {"Text1(1)", "3"},
               {"Text2(1)", "6"}}, .edits = {{"Text4(0)", "9"}}, .answers = {"24", "10.5"}},
    {.page = "page05", .what = "derived boxes are not refreshed", .draws = {400, 900},
     .shown = {{"Text1(0)", "4"}, {"Text2(0)", "4"}, {"Text4(0)", "4"}, {"Text4(1)", "9"}, {"Text1(1)", "11"},
               {"Text2(1)", "14"}}, .edits = {{"Text1(1)", "5"}, {"Text2(1)", "8"}, {"Text4(1)", "1"}},
     .answers = {"24", "22.5"}},
    {.page = "page05", .what = "before any draw",
     .shown = {{"Text1(0)", ""}, {"Text2(0)", ""}, {"Text4(0)", ""}, {"Text4(1)", ""}, {"Text1(1)", ""},
               {"Text2(1)", ""}}, .answers = {"0", "0"}},

    // Page 6: the first ten rows pair an upper width w with the lower unit length 9 - w.
    {.page = "page06", .what = "w 0, s 9", .draws = {0, 950},
     .shown = {{"Text2(0)", "0"}, {"Text1(0)", "2"}, {"Text1(1)", "9"}, {"Text2(1)", "9"}}, .answers = {"1.57", "324"}},
    {.page = "page06", .what = "w 1, s 8", .draws = {1000, 812},
     .shown = {{"Text2(0)", "1"}, {"Text1(0)", "3"}, {"Text1(1)", "8"}, {"Text2(1)", "8"}},
     .answers = {"6.5325", "256"}, .unrounded = 6.532500000000001},
    {.page = "page06", .what = "w 2, s 7", .draws = {299, 700},
     .shown = {{"Text2(0)", "2"}, {"Text1(0)", "4"}, {"Text1(1)", "7"}, {"Text2(1)", "7"}}, .answers = {"14.28", "196"},
     .unrounded = 14.280000000000001},
    {.page = "page06", .what = "w 3, s 6", .draws = {305, 6},
     .shown = {{"Text2(0)", "3"}, {"Text1(0)", "5"}, {"Text1(1)", "6"}, {"Text2(1)", "6"}},
     .answers = {"24.8125", "144"}},
    {.page = "page06", .what = "w 4, s 5", .draws = {400, 549},
     .shown = {{"Text2(0)", "4"}, {"Text1(0)", "6"}, {"Text1(1)", "5"}, {"Text2(1)", "5"}},
     .answers = {"38.13", "100"}},
    {.page = "page06", .what = "w 5, s 4", .draws = {555, 444},
     .shown = {{"Text2(0)", "5"}, {"Text1(0)", "7"}, {"Text1(1)", "4"}, {"Text2(1)", "4"}},
     .answers = {"54.2325", "64"}},
    {.page = "page06", .what = "w 6, s 3", .draws = {61, 333},
     .shown = {{"Text2(0)", "6"}, {"Text1(0)", "8"}, {"Text1(1)", "3"}, {"Text2(1)", "3"}}, .answers = {"73.12", "36"}},
    {.page = "page06", .what = "w 7, s 2", .draws = {777, 2},
     .shown = {{"Text2(0)", "7"}, {"Text1(0)", "9"}, {"Text1(1)", "2"}, {"Text2(1)", "2"}},
     .answers = {"94.7925", "16"}},
    {.page = "page06", .what = "w 8, s 1", .draws = {888, 100},
     .shown = {{"Text2(0)", "8"}, {"Text1(0)", "10"}, {"Text1(1)", "1"}, {"Text2(1)", "1"}},
     .answers = {"119.25", "4"}},
    {.page = "page06", .what = "w 9, s 0", .draws = {999, 0},
     .shown = {{"Text2(0)", "9"}, {"Text1(0)", "11"}, {"Text1(1)", "0"}, {"Text2(1)", "0"}},
     .answers = {"146.4925", "0"}},
    {.page = "page06", .what = "edited bottom part counts", .draws = {200, 200},
     .shown = {{"Text2(0)", "2"}, {"Text1(0)", "4"}, {"Text1(1)", "2"}, {"Text2(1)", "2"}},
     .edits = {{"Text2(1)", "3"}}, .answers = {"14.28", "24"}},
    {.page = "page06", .what = "height is not refreshed", .draws = {100, 200},
     .shown = {{"Text2(0)", "1"}, {"Text1(0)", "3"}, {"Text1(1)", "2"}, {"Text2(1)", "2"}},
     .edits = {{"Text2(0)", "5"}}, .answers = {"18.5325", "16"}},
    {.page = "page06", .what = "before any draw",
     .shown = {{"Text2(0)", ""}, {"Text1(0)", ""}, {"Text1(1)", ""}, {"Text2(1)", ""}}, .answers = {"0", "0"}},

    // Page 7: one drawn digit x; the two half-squares into Label2, the square into Label3.
    {.page = "page07", .what = "x 0", .draws = {0},
     .shown = {{"Text1", "0"}, {"Text2", "0"}, {"Text3", "0"}, {"Text4", "0"}, {"Text5", "0"}, {"Text6", "0"}},
     .answers = {"0"}, .partials = {{"Label2", "0"}, {"Label3", "0"}}},
    {.page = "page07", .what = "x 1", .draws = {1000},
     .shown = {{"Text1", "1"}, {"Text2", "1.5"}, {"Text3", "1.5"}, {"Text4", "2"}, {"Text5", "3.5"}, {"Text6", "3.5"}},
     .answers = {"11.25"}, .partials = {{"Label2", "7.25"}, {"Label3", "4"}}},
    {.page = "page07", .what = "x 2", .draws = {250},
     .shown = {{"Text1", "2"}, {"Text2", "3"}, {"Text3", "3"}, {"Text4", "4"}, {"Text5", "7"}, {"Text6", "7"}},
     .answers = {"45"}, .partials = {{"Label2", "29"}, {"Label3", "16"}}},
    {.page = "page07", .what = "x 3", .draws = {3},
     .shown = {{"Text1", "3"}, {"Text2", "4.5"}, {"Text3", "4.5"}, {"Text4", "6"}, {"Text5", "10.5"},
               {"Text6", "10.5"}}, .answers = {"101.25"}, .partials = {{"Label2", "65.25"}, {"Label3", "36"}}},
    {.page = "page07", .what = "x 4", .draws = {449},
     .shown = {{"Text1", "4"}, {"Text2", "6"}, {"Text3", "6"}, {"Text4", "8"}, {"Text5", "14"}, {"Text6", "14"}},
     .answers = {"180"}, .partials = {{"Label2", "116"}, {"Label3", "64"}}},
    {.page = "page07", .what = "x 5", .draws = {55},
     .shown = {{"Text1", "5"}, {"Text2", "7.5"}, {"Text3", "7.5"}, {"Text4", "10"}, {"Text5", "17.5"},
               {"Text6", "17.5"}}, .answers = {"281.25"}, .partials = {{"Label2", "181.25"}, {"Label3", "100"}}},
    {.page = "page07", .what = "x 6", .draws = {600},
     .shown = {{"Text1", "6"}, {"Text2", "9"}, {"Text3", "9"}, {"Text4", "12"}, {"Text5", "21"}, {"Text6", "21"}},
     .answers = {"405"}, .partials = {{"Label2", "261"}, {"Label3", "144"}}},
    {.page = "page07", .what = "x 7", .draws = {777},
     .shown = {{"Text1", "7"}, {"Text2", "10.5"}, {"Text3", "10.5"}, {"Text4", "14"}, {"Text5", "24.5"},
               {"Text6", "24.5"}}, .answers = {"551.25"}, .partials = {{"Label2", "355.25"}, {"Label3", "196"}}},
    {.page = "page07", .what = "x 8", .draws = {8},
     .shown = {{"Text1", "8"}, {"Text2", "12"}, {"Text3", "12"}, {"Text4", "16"}, {"Text5", "28"}, {"Text6", "28"}},
     .answers = {"720"}, .partials = {{"Label2", "464"}, {"Label3", "256"}}},
    {.page = "page07", .what = "x 9", .draws = {999},
     .shown = {{"Text1", "9"}, {"Text2", "13.5"}, {"Text3", "13.5"}, {"Text4", "18"}, {"Text5", "31.5"},
               {"Text6", "31.5"}}, .answers = {"911.25"}, .partials = {{"Label2", "587.25"}, {"Label3", "324"}}},
    {.page = "page07", .what = "edited right side goes negative", .draws = {200},
     .shown = {{"Text1", "2"}, {"Text2", "3"}, {"Text3", "3"}, {"Text4", "4"}, {"Text5", "7"}, {"Text6", "7"}},
     .edits = {{"Text6", "1"}}, .answers = {"21"}, .partials = {{"Label2", "29"}, {"Label3", "-8"}}},
    {.page = "page07", .what = "gap and top-left part are not read", .draws = {400},
     .shown = {{"Text1", "4"}, {"Text2", "6"}, {"Text3", "6"}, {"Text4", "8"}, {"Text5", "14"}, {"Text6", "14"}},
     .edits = {{"Text1", "9"}, {"Text2", "99"}}, .answers = {"180"}, .partials = {{"Label2", "116"}, {"Label3", "64"}}},
    // 0.025000000000000005 shows as 0.025; the unrounded parts would add to -0.00499999999999999.
    {.page = "page07", .what = "partial areas round through their text",
     .shown = {{"Text1", ""}, {"Text2", ""}, {"Text3", ""}, {"Text4", ""}, {"Text5", ""}, {"Text6", ""}},
     .edits = {{"Text3", "0.2"}, {"Text4", "0.3"}, {"Text5", "0.1"}, {"Text6", "0.1"}}, .answers = {"-0.005"},
     .partials = {{"Label2", "0.025"}, {"Label3", "-0.03"}}},
    {.page = "page07", .what = "before any draw",
     .shown = {{"Text1", ""}, {"Text2", ""}, {"Text3", ""}, {"Text4", ""}, {"Text5", ""}, {"Text6", ""}},
     .answers = {"0"}, .partials = {{"Label2", "0"}, {"Label3", "0"}}},

    // Pages 8 to 10: one drawn length d, the rest derived; both partial areas through their labels.
    // Page 8: Text1 height, Text2 length; Text3 … Text6 unseen.
    {.page = "page08", .what = "0", .draws = {0},
     .shown = {{"Text1", "0"}, {"Text2", "0"}, {"Text3", "0"}, {"Text4", "0"}, {"Text5", "0"}, {"Text6", "0"}},
     .answers = {"0"}, .partials = {{"Label2", "0"}, {"Label3", "0"}}},
    {.page = "page08", .what = "1 from 1000", .draws = {1000},
     .shown = {{"Text1", "1"}, {"Text2", "2.5"}, {"Text3", "1.5"}, {"Text4", "2"}, {"Text5", "3.5"}, {"Text6", "3.5"}},
     .answers = {"2.285"}, .partials = {{"Label2", "0.785"}, {"Label3", "1.5"}}},
    {.page = "page08", .what = "2", .draws = {2},
     .shown = {{"Text1", "2"}, {"Text2", "5"}, {"Text3", "3"}, {"Text4", "4"}, {"Text5", "7"}, {"Text6", "7"}},
     .answers = {"9.14"}, .partials = {{"Label2", "3.14"}, {"Label3", "6"}}},
    {.page = "page08", .what = "3 from 35", .draws = {35},
     .shown = {{"Text1", "3"}, {"Text2", "7.5"}, {"Text3", "4.5"}, {"Text4", "6"}, {"Text5", "10.5"},
               {"Text6", "10.5"}}, .answers = {"20.565"}, .partials = {{"Label2", "7.065"}, {"Label3", "13.5"}}},
    {.page = "page08", .what = "4 from 487", .draws = {487},
     .shown = {{"Text1", "4"}, {"Text2", "10"}, {"Text3", "6"}, {"Text4", "8"}, {"Text5", "14"}, {"Text6", "14"}},
     .answers = {"36.56"}, .partials = {{"Label2", "12.56"}, {"Label3", "24"}}},
    {.page = "page08", .what = "5", .draws = {5},
     .shown = {{"Text1", "5"}, {"Text2", "12.5"}, {"Text3", "7.5"}, {"Text4", "10"}, {"Text5", "17.5"},
               {"Text6", "17.5"}}, .answers = {"57.125"}, .partials = {{"Label2", "19.625"}, {"Label3", "37.5"}}},
    {.page = "page08", .what = "6 from 699", .draws = {699},
     .shown = {{"Text1", "6"}, {"Text2", "15"}, {"Text3", "9"}, {"Text4", "12"}, {"Text5", "21"}, {"Text6", "21"}},
     .answers = {"82.26"}, .partials = {{"Label2", "28.26"}, {"Label3", "54"}}},
    {.page = "page08", .what = "7 from 750", .draws = {750},
     .shown = {{"Text1", "7"}, {"Text2", "17.5"}, {"Text3", "10.5"}, {"Text4", "14"}, {"Text5", "24.5"},
               {"Text6", "24.5"}}, .answers = {"111.965"}, .partials = {{"Label2", "38.465"}, {"Label3", "73.5"}}},
    {.page = "page08", .what = "8 from 80", .draws = {80},
     .shown = {{"Text1", "8"}, {"Text2", "20"}, {"Text3", "12"}, {"Text4", "16"}, {"Text5", "28"}, {"Text6", "28"}},
     .answers = {"146.24"}, .partials = {{"Label2", "50.24"}, {"Label3", "96"}}},
    {.page = "page08", .what = "9 from 999", .draws = {999},
     .shown = {{"Text1", "9"}, {"Text2", "22.5"}, {"Text3", "13.5"}, {"Text4", "18"}, {"Text5", "31.5"},
               {"Text6", "31.5"}}, .answers = {"185.085"}, .partials = {{"Label2", "63.585"}, {"Label3", "121.5"}}},
    {.page = "page08", .what = "nothing drawn", .answers = {"0"}, .partials = {{"Label2", "0"}, {"Label3", "0"}}},
    {.page = "page08", .what = "length below the height", .draws = {500}, .edits = {{"Text2", "2"}}, .answers = {"4.625"},
     .partials = {{"Label2", "19.625"}, {"Label3", "-15"}}},
    {.page = "page08", .what = "empty length", .draws = {750}, .edits = {{"Text2", ""}}, .answers = {"-10.535"},
     .partials = {{"Label2", "38.465"}, {"Label3", "-49"}}},
    {.page = "page08", .what = "two digits before any draw", .edits = {{"Text1", "10"}, {"Text2", "25"}}, .answers = {"228.5"},
     .partials = {{"Label2", "78.5"}, {"Label3", "150"}}},
    {.page = "page08", .what = "a sign alone is 0", .draws = {750}, .edits = {{"Text1", "-"}}, .answers = {"0"},
     .partials = {{"Label2", "0"}, {"Label3", "0"}}},
    {.page = "page08", .what = "a point alone is 0", .draws = {750}, .edits = {{"Text1", "."}}, .answers = {"0"},
     .partials = {{"Label2", "0"}, {"Label3", "0"}}},
    {.page = "page08", .what = "negative zero rectangle", .edits = {{"Text1", "-2"}, {"Text2", "-2"}}, .answers = {"3.14"},
     .partials = {{"Label2", "3.14"}, {"Label3", "0"}}},
    {.page = "page08", .what = "unseen boxes are not read", .draws = {750},
     .edits = {{"Text3", "1"}, {"Text4", "2"}, {"Text5", "3"}, {"Text6", "4"}}, .answers = {"111.965"},
     .partials = {{"Label2", "38.465"}, {"Label3", "73.5"}}},

    // Page 9: the eight pieces of the rectangle's sides; Label2 the four corners, Label3 the rectangle.
    {.page = "page09", .what = "0", .draws = {0},
     .shown = {{"Text1", "0"}, {"Text2", "0"}, {"Text3", "0"}, {"Text4", "0"}, {"Text5", "0"}, {"Text6", "0"},
               {"Text8", "0"}, {"Text9", "0"}}, .answers = {"0"}, .partials = {{"Label2", "0"}, {"Label3", "0"}}},
    {.page = "page09", .what = "1 from 1000", .draws = {1000},
     .shown = {{"Text1", "1"}, {"Text2", "1.5"}, {"Text3", "2"}, {"Text4", "2"}, {"Text5", "2.5"}, {"Text6", "2.5"},
               {"Text8", "1"}, {"Text9", "3.5"}}, .answers = {"8.125"},
     .partials = {{"Label2", "7.625"}, {"Label3", "15.75"}}},
    {.page = "page09", .what = "2", .draws = {2},
     .shown = {{"Text1", "2"}, {"Text2", "3"}, {"Text3", "4"}, {"Text4", "4"}, {"Text5", "5"}, {"Text6", "5"},
               {"Text8", "2"}, {"Text9", "7"}}, .answers = {"32.5"},
     .partials = {{"Label2", "30.5"}, {"Label3", "63"}}},
    {.page = "page09", .what = "3 from 35", .draws = {35},
     .shown = {{"Text1", "3"}, {"Text2", "4.5"}, {"Text3", "6"}, {"Text4", "6"}, {"Text5", "7.5"}, {"Text6", "7.5"},
               {"Text8", "3"}, {"Text9", "10.5"}}, .answers = {"73.125"},
     .partials = {{"Label2", "68.625"}, {"Label3", "141.75"}}},
    {.page = "page09", .what = "4 from 487", .draws = {487},
     .shown = {{"Text1", "4"}, {"Text2", "6"}, {"Text3", "8"}, {"Text4", "8"}, {"Text5", "10"}, {"Text6", "10"},
               {"Text8", "4"}, {"Text9", "14"}}, .answers = {"130"},
     .partials = {{"Label2", "122"}, {"Label3", "252"}}},
    {.page = "page09", .what = "5", .draws = {5},
     .shown = {{"Text1", "5"}, {"Text2", "7.5"}, {"Text3", "10"}, {"Text4", "10"}, {"Text5", "12.5"},
               {"Text6", "12.5"}, {"Text8", "5"}, {"Text9", "17.5"}}, .answers = {"203.125"},
     .partials = {{"Label2", "190.625"}, {"Label3", "393.75"}}},
    {.page = "page09", .what = "6 from 699", .draws = {699},
     .shown = {{"Text1", "6"}, {"Text2", "9"}, {"Text3", "12"}, {"Text4", "12"}, {"Text5", "15"}, {"Text6", "15"},
               {"Text8", "6"}, {"Text9", "21"}}, .answers = {"292.5"},
     .partials = {{"Label2", "274.5"}, {"Label3", "567"}}},
    {.page = "page09", .what = "7 from 750", .draws = {750},
     .shown = {{"Text1", "7"}, {"Text2", "10.5"}, {"Text3", "14"}, {"Text4", "14"}, {"Text5", "17.5"},
               {"Text6", "17.5"}, {"Text8", "7"}, {"Text9", "24.5"}}, .answers = {"398.125"},
     .partials = {{"Label2", "373.625"}, {"Label3", "771.75"}}},
    {.page = "page09", .what = "8 from 80", .draws = {80},
     .shown = {{"Text1", "8"}, {"Text2", "12"}, {"Text3", "16"}, {"Text4", "16"}, {"Text5", "20"}, {"Text6", "20"},
               {"Text8", "8"}, {"Text9", "28"}}, .answers = {"520"},
     .partials = {{"Label2", "488"}, {"Label3", "1008"}}},
    {.page = "page09", .what = "9 from 999", .draws = {999},
     .shown = {{"Text1", "9"}, {"Text2", "13.5"}, {"Text3", "18"}, {"Text4", "18"}, {"Text5", "22.5"},
               {"Text6", "22.5"}, {"Text8", "9"}, {"Text9", "31.5"}}, .answers = {"658.125"},
     .partials = {{"Label2", "617.625"}, {"Label3", "1275.75"}}},
    {.page = "page09", .what = "nothing drawn", .answers = {"0"}, .partials = {{"Label2", "0"}, {"Label3", "0"}}},
    {.page = "page09", .what = "top right piece edited", .draws = {750}, .edits = {{"Text9", "25"}}, .answers = {"408.625"},
     .partials = {{"Label2", "375.375"}, {"Label3", "784"}}},
    {.page = "page09", .what = "drawn piece edited", .draws = {750}, .edits = {{"Text1", "1"}}, .answers = {"282.625"},
     .partials = {{"Label2", "342.125"}, {"Label3", "624.75"}}},
    {.page = "page09", .what = "right upper piece edited", .draws = {750}, .edits = {{"Text8", "10"}}, .answers = {"361.375"},
     .partials = {{"Label2", "410.375"}, {"Label3", "771.75"}}},
    {.page = "page09", .what = "negative zero partial areas",
     .edits = {{"Text2", "-1"}, {"Text3", "-1"}, {"Text5", "-1"}, {"Text8", "-1"}}, .answers = {"0"},
     .partials = {{"Label2", "0"}, {"Label3", "0"}}},

    // Page 10: Label2 the big trapezoid, Label3 the notch's two triangles.
    {.page = "page10", .what = "0", .draws = {0},
     .shown = {{"Text1", "0"}, {"Text2", "0"}, {"Text3", "0"}, {"Text4", "0"}, {"Text5", "0"}, {"Text6", "0"},
               {"Text8", "0"}, {"Text9", "0"}}, .answers = {"0"}, .partials = {{"Label2", "0"}, {"Label3", "0"}}},
    {.page = "page10", .what = "1 from 1000", .draws = {1000},
     .shown = {{"Text1", "1"}, {"Text2", "4"}, {"Text3", "6"}, {"Text4", "9"}, {"Text5", "3"}, {"Text6", "4"},
               {"Text8", "3"}, {"Text9", "3.5"}}, .answers = {"37"},
     .partials = {{"Label2", "52.5"}, {"Label3", "15.5"}}},
    {.page = "page10", .what = "2", .draws = {2},
     .shown = {{"Text1", "2"}, {"Text2", "8"}, {"Text3", "12"}, {"Text4", "18"}, {"Text5", "6"}, {"Text6", "8"},
               {"Text8", "6"}, {"Text9", "7"}}, .answers = {"148"}, .partials = {{"Label2", "210"}, {"Label3", "62"}}},
    {.page = "page10", .what = "3 from 35", .draws = {35},
     .shown = {{"Text1", "3"}, {"Text2", "12"}, {"Text3", "18"}, {"Text4", "27"}, {"Text5", "9"}, {"Text6", "12"},
               {"Text8", "9"}, {"Text9", "10.5"}}, .answers = {"333"},
     .partials = {{"Label2", "472.5"}, {"Label3", "139.5"}}},
    {.page = "page10", .what = "4 from 487", .draws = {487},
     .shown = {{"Text1", "4"}, {"Text2", "16"}, {"Text3", "24"}, {"Text4", "36"}, {"Text5", "12"}, {"Text6", "16"},
               {"Text8", "12"}, {"Text9", "14"}}, .answers = {"592"},
     .partials = {{"Label2", "840"}, {"Label3", "248"}}},
    {.page = "page10", .what = "5", .draws = {5},
     .shown = {{"Text1", "5"}, {"Text2", "20"}, {"Text3", "30"}, {"Text4", "45"}, {"Text5", "15"}, {"Text6", "20"},
               {"Text8", "15"}, {"Text9", "17.5"}}, .answers = {"925"},
     .partials = {{"Label2", "1312.5"}, {"Label3", "387.5"}}},
    {.page = "page10", .what = "6 from 699", .draws = {699},
     .shown = {{"Text1", "6"}, {"Text2", "24"}, {"Text3", "36"}, {"Text4", "54"}, {"Text5", "18"}, {"Text6", "24"},
               {"Text8", "18"}, {"Text9", "21"}}, .answers = {"1332"},
     .partials = {{"Label2", "1890"}, {"Label3", "558"}}},
    {.page = "page10", .what = "7 from 750", .draws = {750},
     .shown = {{"Text1", "7"}, {"Text2", "28"}, {"Text3", "42"}, {"Text4", "63"}, {"Text5", "21"}, {"Text6", "28"},
               {"Text8", "21"}, {"Text9", "24.5"}}, .answers = {"1813"},
     .partials = {{"Label2", "2572.5"}, {"Label3", "759.5"}}},
    {.page = "page10", .what = "8 from 80", .draws = {80},
     .shown = {{"Text1", "8"}, {"Text2", "32"}, {"Text3", "48"}, {"Text4", "72"}, {"Text5", "24"}, {"Text6", "32"},
               {"Text8", "24"}, {"Text9", "28"}}, .answers = {"2368"},
     .partials = {{"Label2", "3360"}, {"Label3", "992"}}},
    {.page = "page10", .what = "9 from 999", .draws = {999},
     .shown = {{"Text1", "9"}, {"Text2", "36"}, {"Text3", "54"}, {"Text4", "81"}, {"Text5", "27"}, {"Text6", "36"},
               {"Text8", "27"}, {"Text9", "31.5"}}, .answers = {"2997"},
     .partials = {{"Label2", "4252.5"}, {"Label3", "1255.5"}}},
    {.page = "page10", .what = "nothing drawn", .answers = {"0"}, .partials = {{"Label2", "0"}, {"Label3", "0"}}},
    {.page = "page10", .what = "the unneeded length does not count", .draws = {750}, .edits = {{"Text8", "50"}},
     .answers = {"1813"}, .partials = {{"Label2", "2572.5"}, {"Label3", "759.5"}}},
    {.page = "page10", .what = "the unseen box does not count", .draws = {750}, .edits = {{"Text9", "1"}},
     .answers = {"1813"}, .partials = {{"Label2", "2572.5"}, {"Label3", "759.5"}}},
    {.page = "page10", .what = "short edge edited", .draws = {750}, .edits = {{"Text1", "1"}}, .answers = {"1876"},
     .partials = {{"Label2", "2572.5"}, {"Label3", "696.5"}}},
    {.page = "page10", .what = "upper height edited", .draws = {35}, .edits = {{"Text5", "10"}}, .answers = {"348"},
     .partials = {{"Label2", "495"}, {"Label3", "147"}}},
    {.page = "page10", .what = "negative zero partial areas", .edits = {{"Text5", "-1"}, {"Text6", "-1"}}, .answers = {"0"},
     .partials = {{"Label2", "0"}, {"Label3", "0"}}},
};

}  // namespace

// Test columns can carry only types known to Qt's meta-type system. The macro specialises a Qt
// template, so it stands outside the unnamed namespace that holds the types themselves.
Q_DECLARE_METATYPE(Shown)
Q_DECLARE_METATYPE(const Grading *)

class PagesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs methods by name: the one ending in _data runs first and supplies rows, then
    // the test runs once for each row. Renaming one of a pair without the other would leave the
    // test without its data.
    void grading_data();
    void grading();
    // These page-wide tests take their rows from the list of pages and not from a table here, so
    // they read a single column, the page's number.
    void everyPageHasGradingRows_data() { addPages(); }
    void everyPageHasGradingRows();
    void marksCompareTexts_data();
    void marksCompareTexts();
    void inputMethodTextIsGradedAsCommitted_data();
    void inputMethodTextIsGradedAsCommitted();
    void maximumLengths_data();
    void maximumLengths();
    void drawAfterGrading_data();
    void drawAfterGrading();
    void answerCheckHold_data();
    void answerCheckHold();
    // Runs on each page, since every page has an answer-check button in its roles; the hint button
    // is optional and has a table of its own.
    void answerCheckIgnoresKeysAndDisabledState_data() { addPages(); }
    void answerCheckIgnoresKeysAndDisabledState();
    void hintHold_data();
    void hintHold();
    void accessKeys_data();
    void accessKeys();
    void hiddenAllVisit_data();
    void hiddenAllVisit();
    void camouflagedControlsShowNothing_data();
    void camouflagedControlsShowNothing();
    void contentsAndExitButtons_data() { addPages(); }
    void contentsAndExitButtons();
    void windows_data() { addPages(); }
    void windows();
    void controlsShowTheirRows_data() { addPages(); }
    void controlsShowTheirRows();
    void overflowLeavesPageAsItWas_data();
    void overflowLeavesPageAsItWas();
    void overflowDuringAnswerHold_data();
    void overflowDuringAnswerHold();
    void anyNumberOfSlots();
    void page3EveryTwoDigitDrawGivesTheExactDecimal();
    void page6OnlyTheRightHalfOfTheCircleShows();
    void page7ControlsNameTheirFonts();
};

void PagesTest::grading_data() {
    QTest::addColumn<const Grading *>("g");
    // Each row carries the address of its entry, not a copy. This is sound because kGradings is a
    // constant with static lifetime.
    for (const Grading &g : kGradings)
        QTest::addRow("page %d: %s", testing::numberOf(g.page), g.what) << &g;
}

// A draw clears the answer boxes, fills the dimension boxes and gives the
// focus to the first answer; the grading computes every slot from the boxes
// as they then read, each partial area through its label.
void PagesTest::grading() {
    QFETCH(const Grading *, g);
    PageVisit v(page(testing::numberOf(g->page)));
    // Guards the indexing below: a row must give one answer for each problem of the page, and a
    // mismatch ends the test here before answers[i] could run past the end.
    QCOMPARE(qsizetype(v.def.problems.size()), g->answers.size());
    // Rows without draws skip the whole block and start from the page as loaded, with empty boxes.
    if (!g->draws.isEmpty()) {
        // Something has to stand in the answer boxes beforehand, or the check that they are empty
        // after the draw would prove nothing.
        for (size_t i = 0; i < v.def.problems.size(); ++i)
            v.type(v.def.problems[i].answer, "12");
        // A null button name means the page's first draw button; page 1 and 2 rows name Command2
        // or Command3 to choose between one and two digits.
        v.drawWith(g->draws, g->drawButton);
        QVERIFY(v.random.values.empty());  // the draw took exactly the row's values, retries included
        QCOMPARE(v.random.reseeds, 1);
        for (size_t i = 0; i < v.def.problems.size(); ++i)
            QVERIFY(v.answerBox(i)->text().isEmpty());
        // The pupil can type the first answer straight after a draw, without clicking into the
        // box.
        QCOMPARE(v.page->focusWidget(), v.answerBox(0));
    }
    for (const Shown &s : g->shown)
        QCOMPARE(textOf(v, s.name), QString::fromUtf8(s.text));
    // Remembers the boxes typed over by the row. They no longer hold what `shown` says, so the
    // comparison after the grading leaves them out.
    QSet<QByteArray> edited;
    for (const Shown &e : g->edits) {
        v.type(e.name, QString::fromUtf8(e.text));
        // A maximum length would cut the edit without a word, and the row would then test another
        // number than it claims. That is why page 3 types \"1.\" and not \"1.5\" into the radius
        // box, which takes two characters.
        QCOMPARE(v.box(e.name)->text(), QString::fromUtf8(e.text));
        edited << e.name;
    }
    if (g->unrounded != 0) {
        // The operation order decides the last bits of the double.
        pages::Sheet sheet(*v.page);
        // Calls the first problem's formula directly on the page's boxes, after the edits and
        // before the grading, to see the double before it becomes text. Page 6 with w = 1 computes
        // 3 + 3.14 × 2.25 / 2, which comes out as 6.532500000000001 and is shown as 6.5325.
        const double area = v.def.problems[0].area(sheet).value();
        // The comparison is exact on purpose. Seventeen significant digits in the message are
        // enough to tell any two doubles apart, where fewer could print both sides alike.
        QVERIFY2(area == g->unrounded, qPrintable(QString::number(area, 'g', 17)));
    }
    // The partial-area labels keep their design captions until a grading.
    for (const Shown &p : g->partials)
        QCOMPARE(v.label(p.name)->text(), QString(p.name));
    // All the right answers are typed as texts before the single grading, so every slot must earn
    // its mark in the same pass.
    for (size_t i = 0; i < v.def.problems.size(); ++i)
        v.type(v.def.problems[i].answer, g->answers[qsizetype(i)]);
    v.grade();
    for (size_t i = 0; i < v.def.problems.size(); ++i) {
        // The answer label is compared as well as the mark. The mark alone would not tell which
        // text the page worked out if it were wrong.
        QCOMPARE(v.answer(i), g->answers[qsizetype(i)]);
        QCOMPARE(v.mark(i), QString("○"));
    }
    for (const Shown &p : g->partials)
        QCOMPARE(v.label(p.name)->text(), QString::fromUtf8(p.text));
    for (const Shown &s : g->shown)
        if (v.page->box(s.name) && !edited.contains(s.name))
            QCOMPARE(v.box(s.name)->text(), QString::fromUtf8(s.text));
    // The grading hands the focus back to the first answer box, so the pupil can correct it at
    // once.
    QCOMPARE(v.page->focusWidget(), v.answerBox(0));
    // The answer check starts disabled and becomes usable through a grading; a draw takes it away
    // again, which drawAfterGrading checks.
    QVERIFY(v.button(v.def.roles.check)->isEnabled());
}

// Every page has rows of its own above: without them the generic tests would
// pass a page whose formulas nobody has checked.
void PagesTest::everyPageHasGradingRows() {
    QFETCH(int, number);
    // Goes from the page's place to its unit name, because the rows in kGradings are keyed by
    // unit.
    const char *unit = pages::pageEntries()[size_t(number) - 1].unit;
    // strcmp returns 0 for equal texts, hence the negation. Comparing the pointers would not do:
    // two equal literals need not share one address.
    const auto rows = std::ranges::count_if(kGradings, [&](const Grading &g) { return !std::strcmp(g.page, unit); });
    QVERIFY2(rows > 0, qPrintable(QString("page %1 (%2) has no rows in kGradings").arg(number).arg(unit)));
}

// Each row types one answer into one slot and leaves the page's other slots empty. The draws fix
// the lengths, so the right text is known: on page 1, 700, 300 and 800 give a square of 7 with 49
// and a rectangle of 3 by 8 with 24.
void PagesTest::marksCompareTexts_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("draws");  // none: no draw
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mark");
    using L = QList<int>;
    // Page 1: square 7, rectangle 3 by 8.
    const L square7{700, 300, 800};
    row("page01", "exact") << square7 << 0 << "49" << "○";
    // 49.0 is the same number but not the text the answer label shows, and the text decides.
    row("page01", "decimal zero") << square7 << 0 << "49.0" << "×";
    // Blanks are not trimmed, neither here nor at the end of the text in the next row.
    row("page01", "leading blank") << square7 << 0 << " 49" << "×";
    row("page01", "trailing blank") << square7 << 0 << "49 " << "×";
    row("page01", "leading zero") << square7 << 0 << "049" << "×";
    row("page01", "plus sign") << square7 << 0 << "+49" << "×";
    row("page01", "full-width digits") << square7 << 0 << "４９" << "○";
    // No draw means empty boxes, so both areas are 0. Slot 1 is typed as 0 and is right, while
    // slot 0 stays empty and is wrong although its area is 0 too.
    row("page01", "0 before any draw, the other answer empty") << L{} << 1 << "0" << "○";
    // Page 2: upper 1 and 1 give 0.5, lower 5 and 7 give 17.5.
    const L half{1000, 500, 700};
    // 1000 draws the digit 1, so the upper triangle has 1 × 1 / 2 = 0.5; 500 and 700 give the
    // lower one 5 × 7 / 2 = 17.5.
    row("page02", "0.5") << half << 0 << "0.5" << "○";
    // Areas below 1 are shown with a zero before the point, so a pupil who leaves it out does not
    // match.
    row("page02", "0.5 without its leading zero") << half << 0 << ".5" << "×";
    row("page02", "0.5 with a trailing zero") << half << 0 << "0.50" << "×";
    row("page02", "17.5") << half << 1 << "17.5" << "○";
    row("page02", "17.50") << half << 1 << "17.50" << "×";
    row("page02", "trailing blank") << half << 1 << "17.5 " << "×";
    row("page02", "leading blank") << half << 1 << " 17.5" << "×";
    // The digits are full-width and the point is half-width, so the two kinds are mixed within one
    // answer.
    row("page02", "full-width and half-width") << half << 1 << "１７.５" << "○";
    // Neither 17 nor any other rounding of 17.5 is accepted; the area has to be given in full.
    row("page02", "rounded down") << half << 1 << "17" << "×";
    // Page 3: radius 5 gives 78.5, diameter 1 gives 0.785.
    const L circles{500, 1000};
    // Radius 5 gives 5 × 5 × 3.14 = 78.5.
    row("page03", "78.5") << circles << 0 << "78.5" << "○";
    row("page03", "78.50") << circles << 0 << "78.50" << "×";
    row("page03", "full-width 78.5") << circles << 0 << "７８．５" << "○";
    // Diameter 1, drawn by 1000, gives 0.5 × 0.5 × 3.14 = 0.785, the smallest area above 0 that a
    // draw can give in this slot.
    row("page03", "0.785") << circles << 1 << "0.785" << "○";
    row("page03", ".785 without its leading zero") << circles << 1 << ".785" << "×";
    row("page03", "0.79 rounded") << circles << 1 << "0.79" << "×";
    // Page 4: top side 9 gives 110, parallelogram height 9 gives 99.
    row("page04", "110") << L{900, 900} << 0 << "110" << "○";
    // From top side 9 follow height 10 and bottom side 13, so the area is (9 + 13) × 10 / 2 = 110.
    // The zero after the point makes it another text.
    row("page04", "110.0") << L{900, 900} << 0 << "110.0" << "×";
    row("page04", "full-width 110") << L{900, 900} << 0 << "１１０" << "○";
    // Parallelogram height 9 comes with base 11, and 9 × 11 = 99.
    row("page04", "99") << L{900, 900} << 1 << "99" << "○";
    row("page04", "099") << L{900, 900} << 1 << "099" << "×";
    // Page 5: x 9 gives 121.5.
    row("page05", "exact half") << L{900, 500} << 0 << "121.5" << "○";
    // For x = 9 the area is exactly 121.5. Trailing zeros never appear in a shown answer, so
    // 121.50 is wrong.
    row("page05", "trailing zero") << L{900, 500} << 0 << "121.50" << "×";
    row("page05", "trailing blank") << L{900, 500} << 0 << "121.5 " << "×";
    row("page05", "rounded") << L{900, 500} << 0 << "122" << "×";
    row("page05", "full-width digits") << L{900, 500} << 0 << "１２１.５" << "○";
    // Page 6: w 1 gives 6.5325, the double 6.532500000000001.
    row("page06", "shown digits") << L{100, 500} << 0 << "6.5325" << "○";
    // Width 1 and height 3 give 1 × 3 + 3.14 × 1.5 × 1.5 / 2 = 6.5325, and all four decimals are
    // asked for.
    row("page06", "rounded") << L{100, 500} << 0 << "6.53" << "×";
    // This is the double behind the answer, digit for digit. It is wrong because the comparison is
    // with the text shown, from which the last bits' noise has gone.
    row("page06", "all digits of the double") << L{100, 500} << 0 << "6.532500000000001" << "×";
    // With a closer value of pi the same figure has 3 + 1.125 × pi, about 6.5342917. The page
    // counts with 3.14, so the better approximation is marked wrong.
    row("page06", "pi more precisely") << L{100, 500} << 0 << "6.5342917" << "×";
    row("page06", "leading zero") << L{100, 500} << 0 << "06.5325" << "×";
    // Page 7: x 9 gives 911.25.
    row("page07", "exact") << L{900} << 0 << "911.25" << "○";
    row("page07", "trailing zero") << L{900} << 0 << "911.250" << "×";
    // The square's and half-squares' areas can end in quarters, and dropping the .25 is an error
    // like any other.
    row("page07", "whole part only") << L{900} << 0 << "911" << "×";
    row("page07", "leading blank") << L{900} << 0 << " 911.25" << "×";
    // Page 8: d 7 gives 111.965.
    row("page08", "exact") << L{750} << 0 << "111.965" << "○";
    // Digit 7 gives a circle of 3.5 × 3.5 × 3.14 = 38.465 and a rectangle of 73.5, together
    // 111.965 with three decimals to be typed.
    row("page08", "rounded") << L{750} << 0 << "111.97" << "×";
    row("page08", "trailing zero") << L{750} << 0 << "111.9650" << "×";
    row("page08", "trailing blank") << L{750} << 0 << "111.965 " << "×";
    row("page08", "full-width digits") << L{750} << 0 << "１１１．９６５" << "○";
    // The area before a draw is 0 and the answer label says so, but an empty box is marked wrong
    // and not read as 0.
    row("page08", "empty before any draw") << L{} << 0 << "" << "×";
    row("page08", "0 before any draw") << L{} << 0 << "0" << "○";
    // Page 9: d 7 gives 398.125, d 1 gives 8.125.
    row("page09", "exact") << L{750} << 0 << "398.125" << "○";
    row("page09", "rounded") << L{750} << 0 << "398.13" << "×";
    row("page09", "trailing blank") << L{750} << 0 << "398.125 " << "×";
    row("page09", "full-width digits") << L{750} << 0 << "３９８．１２５" << "○";
    // The value 1000 draws d = 1, for which the area is 8.125; a leading zero spoils the match.
    row("page09", "leading zero") << L{1000} << 0 << "08.125" << "×";
    row("page09", "empty before any draw") << L{} << 0 << "" << "×";
    row("page09", "0 before any draw") << L{} << 0 << "0" << "○";
    // Page 10: d 7 gives 1813.
    row("page10", "exact") << L{750} << 0 << "1813" << "○";
    // The area 1813 is whole and shown without a point, so nothing may follow it.
    row("page10", "decimal zero") << L{750} << 0 << "1813.0" << "×";
    row("page10", "trailing blank") << L{750} << 0 << "1813 " << "×";
    row("page10", "full-width digits") << L{750} << 0 << "１８１３" << "○";
    row("page10", "empty before any draw") << L{} << 0 << "" << "×";
    row("page10", "0 before any draw") << L{} << 0 << "0" << "○";
}

// The answer label's text against the box's text, character for character;
// a slot left empty is wrong. The answers stay hidden. Full-width digits are
// the digits the pupil meant: the box holds them as ASCII.
void PagesTest::marksCompareTexts() {
    QFETCH(int, number);
    QFETCH(QList<int>, draws);
    QFETCH(int, slot);
    QFETCH(QString, typed);
    QFETCH(QString, mark);
    PageVisit v(page(number));
    // An empty list leaves the page undrawn, which is how the rows named \"before any draw\" work.
    v.drawWith(draws);
    // at() checks the slot against the page's problems, so a slot number the page lacks raises an
    // error and does not read past the list.
    v.type(v.def.problems.at(size_t(slot)).answer, typed);
    v.grade();
    // A right answer stands in the box as the answer label shows it, however
    // it was typed; a wrong one as it was typed.
    QCOMPARE(v.answerBox(size_t(slot))->text(), mark == QString("○") ? v.answer(size_t(slot)) : typed);
    for (size_t i = 0; i < v.def.problems.size(); ++i) {
        // The slots not typed into are empty, so a cross is expected there whatever the typed slot
        // gets.
        QCOMPARE(v.mark(i), i == size_t(slot) ? mark : QString("×"));
        // A grading writes the answer labels but does not show them; only the answer-check hold
        // makes them visible.
        QVERIFY(!v.item(v.def.problems[i].answerLabel)->isVisible());
    }
}

// The rows cover a text that comes wholly from the input method and one that begins with key
// presses. Both 49 rows must end as the same text and the same mark.
void PagesTest::inputMethodTextIsGradedAsCommitted_data() {
    QTest::addColumn<QString>("keys");       // typed first
    QTest::addColumn<QString>("committed");  // then committed by an input method
    QTest::addColumn<QString>("mark");
    QTest::newRow("the answer committed") << "" << "49" << "○";
    QTest::newRow("keys, then the rest committed") << "4" << "9" << "○";
    QTest::newRow("kana") << "" << "よんじゅうきゅう" << "×";
    // The text begins with the right number, but the whole text is compared. A reading that stops
    // at the first character that is no digit would wrongly accept it.
    QTest::newRow("a number in words after digits") << "49" << "へいほう" << "×";
}

// What an input method commits into an answer box (which asks it for number
// entry, a hint it may ignore) stays as committed and is graded so.
void PagesTest::inputMethodTextIsGradedAsCommitted() {
    QFETCH(QString, keys);
    QFETCH(QString, committed);
    QFETCH(QString, mark);
    PageVisit v(page("page01"));
    v.drawWith({700, 300, 800});  // the square 7 by 7
    QLineEdit *box = v.answerBox(0);
    // The box is focused as it would be when a pupil types, so the keys and the commit go to the
    // same cursor.
    box->setFocus();
    QTest::keyClicks(box, keys);
    // A commit arrives as an event of its own and not as key presses, so anything that works on
    // keys alone would miss this text.
    QInputMethodEvent event;
    event.setCommitString(committed);
    // sendEvent delivers at once and returns when the box has handled the event, so the grading
    // below already sees the committed text.
    QCoreApplication::sendEvent(box, &event);
    v.grade();
    // The commit joins on after the typed keys and nothing is dropped or converted: \"4\" followed
    // by \"9\" stands as \"49\".
    QCOMPARE(box->text(), keys + committed);
    QCOMPARE(v.mark(0), mark);
}

// Each row types one string into several boxes and lists what is left of it in each, so the length
// of the remainder is the box's limit. Limits come from two places: the layout gives some boxes
// two characters from the start, and a draw sets the boxes it draws to one or two.
void PagesTest::maximumLengths_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("drawButtons");  // clicked in turn, each drawing `draws`
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<Shown>>("kept");  // each box and what typing `typed` leaves in it
    using L = QList<int>;
    using S = QStringList;
    using K = QList<Shown>;
    // With no button in the list there is no draw, and the row's `draws` go unused. That is why
    // the page 2 and 3 rows for an undrawn page can still name values.
    const S none;
    const S one{"Command2"};
    // On page 1 the square's box has its limit before anything is drawn.
    row("page01", "the layout's 2") << none << L{} << "123" << K{{"Text1(0)", "12"}};
    row("page01", "no limit before a draw") << none << L{} << "1.25" << K{{"Text1(1)", "1.25"}};
    // The three drawn boxes come down to one character. Text2(0) is filled as a copy of Text1(0)
    // and not drawn itself, so it keeps both characters.
    row("page01", "one-digit draw") << one << L{400, 100, 200} << "56"
                             << K{{"Text1(0)", "5"}, {"Text1(1)", "5"}, {"Text2(1)", "5"}, {"Text2(0)", "56"}};
    // A limit on an answer box would tell the pupil how long the answer is, or cut a right one
    // short, so the answers stay free after a draw.
    row("page01", "answers are not limited") << one << L{400, 100, 200} << "123456" << K{{"Text3(0)", "123456"}};
    // Each draw sets the limit anew: the one-digit draw leaves 1, the two-digit draw after it
    // raises this to 2, and 567 is cut to 56.
    row("page01", "the last draw counts") << S{"Command2", "Command3"} << L{400, 100, 200} << "567" << K{{"Text1(1)", "56"}};

    // The upper pair has the layout's two characters, while the lower pair and the answers have no
    // limit yet.
    row("page02", "before any draw") << none << L{300, 400, 500} << "123456"
        << K{{"Text1(0)", "12"}, {"Text2(0)", "12"}, {"Text1(1)", "123456"}, {"Text2(1)", "123456"},
             {"Text3(0)", "123456"}, {"Text3(1)", "123456"}};
    // Text2(0) takes its value from Text1(0) at a draw, so the one-character limit does not reach
    // it and the layout's two remain.
    row("page02", "one-digit draw") << one << L{300, 400, 500} << "123456"
        << K{{"Text1(0)", "1"}, {"Text2(0)", "12"}, {"Text1(1)", "1"}, {"Text2(1)", "1"}, {"Text3(0)", "123456"},
             {"Text3(1)", "123456"}};
    row("page02", "two-digit draw") << S{"Command3"} << L{300, 400, 500} << "123456"
        << K{{"Text1(0)", "12"}, {"Text2(0)", "12"}, {"Text1(1)", "12"}, {"Text2(1)", "12"},
             {"Text3(0)", "123456"}, {"Text3(1)", "123456"}};
    // The order is the reverse of page 1's row: a two-digit draw comes first and the one-digit
    // draw must bring the limits back down to one.
    row("page02", "the last draw counts") << S{"Command3", "Command2"} << L{300, 400, 500} << "123456"
        << K{{"Text1(0)", "1"}, {"Text2(0)", "12"}, {"Text1(1)", "1"}, {"Text2(1)", "1"}, {"Text3(0)", "123456"},
             {"Text3(1)", "123456"}};

    row("page03", "before any draw") << none << L{300, 400} << "123456"
                              << K{{"Text1(0)", "12"}, {"Text1(1)", "123456"}, {"Text3(0)", "123456"},
                                   {"Text3(1)", "123456"}};
    // Both circles' boxes are drawn on this page, so both are limited to one character.
    row("page03", "one-digit draw") << one << L{300, 400} << "123456"
                             << K{{"Text1(0)", "1"}, {"Text1(1)", "1"}, {"Text3(0)", "123456"}, {"Text3(1)", "123456"}};
    row("page03", "two-digit draw") << S{"Command3"} << L{300, 400} << "123456"
                             << K{{"Text1(0)", "12"}, {"Text1(1)", "12"}, {"Text3(0)", "123456"},
                                  {"Text3(1)", "123456"}};
    // After one digit and then two, both boxes take two characters again; a limit left over from
    // the first draw would keep only the 1.
    row("page03", "the last draw counts") << S{"Command2", "Command3"} << L{300, 400} << "123456"
                                   << K{{"Text1(0)", "12"}, {"Text1(1)", "12"}, {"Text3(0)", "123456"},
                                        {"Text3(1)", "123456"}};

    // Text4(0), the trapezoid's top side, is free until a draw chooses its digit.
    row("page04", "no limit before a draw") << none << L{} << "1234" << K{{"Text4(0)", "1234"}};
    row("page04", "the layout's 2") << none << L{} << "123" << K{{"Text1(0)", "12"}};
    // The two drawn boxes go to one character. The derived ones must hold more, as a top side of 9
    // gives height 10 and bottom side 13, so Text1(0) and Text2(0) keep the layout's two.
    row("page04", "after a draw") << one << L{900, 900} << "123456"
        << K{{"Text4(0)", "1"}, {"Text4(1)", "1"}, {"Text1(0)", "12"}, {"Text2(0)", "12"}, {"Text1(1)", "123456"},
             {"Text3(0)", "123456"}, {"Text3(1)", "123456"}};

    row("page05", "before any draw") << none << L{} << "123"
        << K{{"Text1(0)", "12"}, {"Text4(1)", "123"}, {"Text2(0)", "12"}, {"Text4(0)", "123"}, {"Text1(1)", "123"},
             {"Text3(0)", "123"}};
    // Text1(0) and Text4(1) are the boxes drawn on this page. Text2(0) shows the same digit as
    // Text1(0) but keeps the two characters of the layout.
    row("page05", "drawn boxes after a draw") << one << L{300, 400} << "123"
        << K{{"Text1(0)", "1"}, {"Text4(1)", "1"}, {"Text2(0)", "12"}, {"Text4(0)", "123"}, {"Text1(1)", "123"},
             {"Text3(0)", "123"}};

    row("page06", "before any draw") << none << L{} << "123"
        << K{{"Text2(0)", "12"}, {"Text1(1)", "123"}, {"Text1(0)", "12"}, {"Text2(1)", "123"}, {"Text3(1)", "123"}};
    // A draw touches the width Text2(0) and the unit length Text1(1). The height Text1(0) can
    // reach 11, so it keeps two characters.
    row("page06", "drawn boxes after a draw") << one << L{300, 400} << "123"
        << K{{"Text2(0)", "1"}, {"Text1(1)", "1"}, {"Text1(0)", "12"}, {"Text2(1)", "123"}, {"Text3(1)", "123"}};

    row("page07", "no limit before a draw") << none << L{} << "123" << K{{"Text1", "123"}};
    row("page07", "the drawn box after a draw") << one << L{900} << "12" << K{{"Text1", "1"}};
    // Derived lengths on page 7 can be halves such as 31.5, and a limit from the draw would cut
    // them when a pupil types them again.
    row("page07", "every derived box unlimited") << one << L{900} << "12.5"
                                          << K{{"Text2", "12.5"}, {"Text3", "12.5"}, {"Text4", "12.5"},
                                               {"Text5", "12.5"}, {"Text6", "12.5"}};

    row("page08", "no limit before a draw") << none << L{} << "12" << K{{"Text1", "12"}};
    row("page08", "only the height after a draw") << one << L{750} << "12" << K{{"Text1", "1"}};
    row("page08", "the other boxes unlimited") << one << L{750} << "123.25"
        << K{{"Text2", "123.25"}, {"Text3", "123.25"}, {"Text4", "123.25"}, {"Text5", "123.25"},
             {"Text6", "123.25"}, {"Text7", "123.25"}};
    // The list holds the same button twice, so the page is drawn twice from the same value. The
    // box must still take a single character.
    row("page08", "a second draw") << S{"Command2", "Command2"} << L{750} << "45" << K{{"Text1", "4"}};

    // The answer box Text7 is among the eight; Text1 is left out because it is the one with a
    // limit after a draw.
    const K eight{{"Text2", "123.25"}, {"Text3", "123.25"}, {"Text4", "123.25"}, {"Text5", "123.25"},
                  {"Text6", "123.25"}, {"Text7", "123.25"}, {"Text8", "123.25"}, {"Text9", "123.25"}};
    // Pages 9 and 10 have boxes of the same names and the same drawn box, so they share their
    // rows.
    for (const char *unit : {"page09", "page10"}) {
        row(unit, "no limit before a draw") << none << L{} << "12" << K{{"Text1", "12"}};
        row(unit, "only the drawn length after a draw") << one << L{750} << "12" << K{{"Text1", "1"}};
        row(unit, "the other boxes unlimited") << one << L{750} << "123.25" << eight;
        row(unit, "a second draw") << S{"Command2", "Command2"} << L{750} << "45" << K{{"Text1", "4"}};
    }
}

void PagesTest::maximumLengths() {
    QFETCH(int, number);
    QFETCH(QStringList, drawButtons);
    QFETCH(QList<int>, draws);
    QFETCH(QString, typed);
    QFETCH(QList<Shown>, kept);
    PageVisit v(page(number));
    for (const QString &b : drawButtons) {
        // Each click gets the row's values afresh, so a list of two buttons uses them twice.
        v.drawWith(draws, qPrintable(b));
        // Values left over would feed the next draw and shift its digits.
        QVERIFY(v.random.values.empty());
    }
    for (const Shown &k : kept) {
        // The text is typed in full each time; what the box keeps is the beginning, cut at its
        // maximum length.
        v.type(k.name, typed);
        QCOMPARE(v.box(k.name)->text(), QString::fromUtf8(k.text));
    }
}

void PagesTest::drawAfterGrading_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("first");
    QTest::addColumn<QStringList>("typed");  // slot by slot, before the first grading
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QList<int>>("second");
    QTest::addColumn<QStringList>("kept");      // the answers of the first grading, hidden
    QTest::addColumn<QStringList>("regraded");  // after the second draw's grading
    // The values 200, 300 and 400 give a square of 2 with 4 and a rectangle of 3 by 4 with 12. The
    // second draw gives 5 × 5 = 25 and 6 × 7 = 42. Slot 1 is left empty at first, so the row
    // starts out with one mark of each kind.
    row("page01", "square 2, then 5") << QList<int>{200, 300, 400} << QStringList{"4", ""} << QStringList{"○", "×"}
                               << QList<int>{500, 600, 700} << QStringList{"4", "12"} << QStringList{"25", "42"};
    // The triangles have 2 × 2 / 2 = 2 and 3 × 4 / 2 = 6, both typed right. The second draw gives
    // 3 × 3 / 2 = 4.5 and 1 × 2 / 2 = 1.
    row("page02", "2 and 3 by 4, then 3 and 1 by 2") << QList<int>{200, 300, 400} << QStringList{"2", "6"}
                                              << QStringList{"○", "○"} << QList<int>{300, 100, 200}
                                              << QStringList{"2", "6"} << QStringList{"4.5", "1"};
}

// A draw hides the marks, clears the answers and disables the answer check;
// the answer labels keep the last grading, hidden, until the next.
void PagesTest::drawAfterGrading() {
    QFETCH(int, number);
    QFETCH(QList<int>, first);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, marks);
    QFETCH(QList<int>, second);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, regraded);
    PageVisit v(page(number));
    v.drawWith(first);
    for (size_t i = 0; i < v.def.problems.size(); ++i)
        v.type(v.def.problems[i].answer, typed[qsizetype(i)]);
    v.grade();
    // Makes sure that marks are really there before the second draw is asked to remove them.
    for (size_t i = 0; i < v.def.problems.size(); ++i)
        QCOMPARE(v.mark(i), marks[qsizetype(i)]);

    v.drawWith(second);
    // Without this the pupil could hold the button after a new draw and read the answers that
    // belong to the old figure.
    QVERIFY(!v.button(v.def.roles.check)->isEnabled());
    for (size_t i = 0; i < v.def.problems.size(); ++i) {
        QCOMPARE(v.mark(i), QString());
        QVERIFY(v.answerBox(i)->text().isEmpty());
        // The labels keep the old answers until the next grading. Nothing shows, since the labels
        // are hidden and the button that reveals them is disabled.
        QCOMPARE(v.answer(i), kept[qsizetype(i)]);
    }
    v.grade();
    for (size_t i = 0; i < v.def.problems.size(); ++i) {
        // The regrading must replace the kept texts with those of the second draw.
        QCOMPARE(v.answer(i), regraded[qsizetype(i)]);
        // The draw emptied the answer boxes and nothing was typed since, so every slot is wrong,
        // even where the first answers had been right.
        QCOMPARE(v.mark(i), QString("×"));
    }
}

// The hold must work alike for the left, right and middle button and wherever the button is let
// go. Page 1 goes through these cases; pages 5 and 7 add other answer texts and another number of
// slots.
void PagesTest::answerCheckHold_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QString>("focused");  // a box that has the focus before the hold
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<bool>("leaveFirst");
    QTest::addColumn<QStringList>("answers");
    // Square 2 and rectangle 3 by 4, so the labels must read 4 and 12 while the button is down.
    const QList<int> square2{200, 300, 400};
    row("page01", "left") << square2 << "Text1(0)" << Qt::LeftButton << false << QStringList{"4", "12"};
    row("page01", "right") << square2 << "Text1(0)" << Qt::RightButton << false << QStringList{"4", "12"};
    row("page01", "middle") << square2 << "Text1(0)" << Qt::MiddleButton << false << QStringList{"4", "12"};
    // A pupil may drag off the button before letting go. An ordinary click would not count then,
    // but the answers still have to disappear.
    row("page01", "left, released off the button") << square2 << "Text1(0)" << Qt::LeftButton << true
                                            << QStringList{"4", "12"};
    row("page01", "right, released off the button") << square2 << "Text1(0)" << Qt::RightButton << true
                                             << QStringList{"4", "12"};
    // Digit 4 above gives (4 + 8) × 4 / 2 = 24, digit 1 below gives (1 + 6) × 3 / 2 = 10.5.
    row("page05", "right") << QList<int>{400, 100} << "Text2(1)" << Qt::RightButton << false << QStringList{"24", "10.5"};
    row("page07", "left") << QList<int>{500} << "Text5" << Qt::LeftButton << false << QStringList{"281.25"};
}

// Any mouse button held on the answer-check button shows every slot's answer
// and unit; the release hides them and focuses the first answer box. The
// marks stay as they were.
void PagesTest::answerCheckHold() {
    QFETCH(int, number);
    QFETCH(QList<int>, draws);
    QFETCH(QString, focused);
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(bool, leaveFirst);
    QFETCH(QStringList, answers);
    PageVisit v(page(number));
    v.drawWith(draws);
    // Grading with empty answers enables the button and puts a cross on every slot, the marks that
    // must survive the hold.
    v.grade();
    // The focus is moved away from the first answer box, where the grading left it; otherwise its
    // return on release could not be seen.
    v.box(qPrintable(focused))->setFocus();

    QPushButton *check = v.button(v.def.roles.check);
    // Only the press is sent, so the button stays down while the labels are examined.
    QTest::mousePress(check, mouseButton);
    for (size_t i = 0; i < v.def.problems.size(); ++i) {
        QVERIFY(v.item(v.def.problems[i].answerLabel)->isVisible());
        QVERIFY(v.item(v.def.problems[i].unit)->isVisible());
        QCOMPARE(v.answer(i), answers[qsizetype(i)]);
        QCOMPARE(v.mark(i), QString("×"));  // nothing was typed
    }

    // The point is relative to the button's top left corner, so (-40, -40) lies outside it. The
    // event is still sent to the button, as happens to a real release after a press on it.
    const QPoint release = leaveFirst ? QPoint(-40, -40) : check->rect().center();
    QTest::mouseRelease(check, mouseButton, {}, release);
    for (const pages::Slot &s : v.def.problems) {
        QVERIFY(!v.item(s.answerLabel)->isVisible());
        QVERIFY(!v.item(s.unit)->isVisible());
    }
    // The focus comes back to the first answer box no matter which box had it before the hold.
    QCOMPARE(v.page->focusWidget(), v.answerBox(0));
}

// Disabled until a grading; a key never shows the answers.
void PagesTest::answerCheckIgnoresKeysAndDisabledState() {
    QFETCH(int, number);
    PageVisit v(page(number));
    // Captures the visit by reference, so each call sees the page as it is at that moment. One
    // visible answer or unit on any slot is enough to make it true.
    const auto anyShown = [&] {
        return std::ranges::any_of(v.def.problems, [&](const pages::Slot &s) {
            return v.item(s.answerLabel)->isVisible() || v.item(s.unit)->isVisible();
        });
    };
    QPushButton *check = v.button(v.def.roles.check);
    // No grading has happened, so the button is disabled and the press must have no effect.
    QTest::mousePress(check, Qt::LeftButton);
    QVERIFY(!anyShown());
    // Ends the press before the grading enables the button, so that nothing is still held when the
    // key part begins.
    QTest::mouseRelease(check, Qt::LeftButton);

    v.grade();
    // Space goes to the focused button, and the grading has just moved the focus to an answer box.
    check->setFocus();
    // Space is the key that presses a push button in Qt. It is checked while down and again after
    // it comes up, because an answer could show at either moment.
    QTest::keyPress(check, Qt::Key_Space);
    QVERIFY(!anyShown());
    QTest::keyRelease(check, Qt::Key_Space);
    QVERIFY(!anyShown());
}

// Crosses the pages that have a hint with two mouse buttons and, where draws are given, with the
// page before and after a draw. Pages 5 to 7 get four rows each and pages 8 to 10 two.
void PagesTest::hintHold_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<QList<int>>("draws");    // none: no draw
    QTest::addColumn<QString>("focused");     // keeps the focus through the hold
    QTest::addColumn<QStringList>("items");   // shown while held, in no particular order
    QTest::addColumn<Shown>("caption");       // a hint label and its text
    QTest::addColumn<QRect>("redLine");       // a red hint line's pixels; empty: none checked
    QTest::addColumn<QString>("staying");     // a figure item that shows throughout; empty: none
    // One entry per page, expanded into rows by the loops below, so a page's hint is described
    // once however many rows it needs.
    const struct {
        const char *unit;
        // Empty for the pages whose hint is tried on the undrawn page alone.
        QList<int> draws;
        // Chosen away from the first answer box, so that a focus moved there by mistake would be
        // noticed.
        const char *focused;
        QStringList items;
        Shown caption;
        // A narrow strip around the line. A twip is a fifteenth of a pixel at 96 dpi, so x = 3000
        // twips is pixel 200 and the strip runs from 198 to 202; y = 2520 twips is pixel 168,
        // inside 165 to 171. An empty rectangle switches the pixel check off.
        QRect redLine;
        // An empty name switches this check off.
        const char *staying;
    } pagesWithHints[] = {
        // The red dotted line that splits the trapezoid at x = 3000 twips.
        {"page05", {500, 500}, "Text2(1)", {"Line9", "Label1"}, {"Label1", "二つに分けてみたり、この形は台形かも？"},
         QRect(198, 66, 5, 68), ""},
        // The red dotted diameter at x = 3000 twips.
        {"page06", {500, 500}, "Text1(1)", {"Line10", "Line38", "Line39", "Line26", "Line32", "Label1", "Label12"},
         {"Label12", "このように線を入れてみましょう"}, QRect(198, 66, 5, 68), ""},
        // The red dotted cut between the band and the triangle, along y = 2520 twips.
        {"page07", {500}, "Text5", {"Line35", "Line36", "Label4"}, {"Label4", "図形を三つに分けました"}, QRect(270, 165, 80, 7),
         ""},
        {"page08", {}, "Text2", {"Label1", "Line3", "Line4", "Line5", "Line6", "Shape4", "Shape5"}, {"Label1", "　円の直径です"},
         QRect(), "Shape1"},
        {"page09", {}, "Text4", {"Label1", "Shape1", "Line29", "Line30", "Line31", "Line32"},
         {"Label1", "大きな長方形と４個の三角形で考えてみてください"}, QRect(), "Line1"},
        {"page10", {}, "Text3", {"Label1", "Line29", "Line30", "Line33", "Line34", "Line35", "Line36"},
         {"Label1", "大きな台形と２個の三角形で考えてみてください"}, QRect(), "Line31"},
    };
    for (const auto &p : pagesWithHints)
        for (const Qt::MouseButton mouse : {Qt::LeftButton, Qt::RightButton})
            for (const bool drawFirst : {false, true}) {
                // Without draws the second round would only repeat the first under the name
                // \"after a draw\".
                if (drawFirst && p.draws.isEmpty())
                    continue;
                const int number = testing::numberOf(p.unit);
                // The mouse button and the state of the page go into the name, so each row of a
                // page is told apart from its neighbours.
                QTest::addRow("page %d: %s, %s", number, mouse == Qt::LeftButton ? "left" : "right",
                              drawFirst ? "after a draw" : "before any draw")
                    << number << mouse << (drawFirst ? p.draws : QList<int>{}) << p.focused << p.items
                    << p.caption << p.redLine << p.staying;
            }
}

// The hint items show while any mouse button is held on the hint button,
// which is always enabled and never takes the focus; the answers stay hidden.
void PagesTest::hintHold() {
    QFETCH(int, number);
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(QList<int>, draws);
    QFETCH(QString, focused);
    QFETCH(QStringList, items);
    QFETCH(Shown, caption);
    QFETCH(QRect, redLine);
    QFETCH(QString, staying);
    PageVisit v(page(number));
    // With an empty list nothing is drawn, and the hint must work on the page as loaded.
    v.drawWith(draws);
    // One check for both states, so that exactly the same items are examined before, during and
    // after the hold. A failed check leaves the lambda only; Qt Test still records the failure for
    // the row.
    const auto itemsShown = [&](bool shown) {
        for (const QString &name : items)
            QVERIFY2(v.item(qPrintable(name))->isVisible() == shown, qPrintable(name));
        // Visibility says that the widget is shown, not that it paints. Counting red pixels proves
        // the dotted line really appears, and really goes when it should.
        if (!redLine.isEmpty())
            QCOMPARE(countPixels(v.page.get(), redLine, isRed) > 0, shown);
        if (!staying.isEmpty())
            QVERIFY(v.item(qPrintable(staying))->isVisible());
    };
    // Nothing may show before the press, or its appearance during the hold would mean nothing.
    itemsShown(false);
    QLineEdit *focus = v.box(qPrintable(focused));
    focus->setFocus();

    QPushButton *hint = v.button(v.def.roles.hint);
    // The hint needs no grading first, unlike the answer check, which starts disabled.
    QVERIFY(hint->isEnabled());
    QTest::mousePress(hint, mouseButton);
    itemsShown(true);
    // The caption is read while the button is down, when the pupil would see it.
    QCOMPARE(v.label(caption.name)->text(), QString::fromUtf8(caption.text));
    for (const pages::Slot &s : v.def.problems)
        QVERIFY(!v.item(s.answerLabel)->isVisible());
    // Compared during the hold and again after it, since a button could take the focus on either
    // event.
    QCOMPARE(v.page->focusWidget(), focus);

    QTest::mouseRelease(hint, mouseButton);
    itemsShown(false);
    QCOMPARE(v.page->focusWidget(), focus);
    QVERIFY(hint->isEnabled());
}

// Alt+V stands for the first draw button and Alt+B for the two-digit one of pages 1 and 2; Alt+X
// grades. Each row types one right answer, so on pages with two slots the other must get a cross.
void PagesTest::accessKeys_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<Qt::Key>("drawKey");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QList<Shown>>("drawn");
    QTest::addColumn<Shown>("typed");  // before Alt+X
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QStringList>("answers");
    using S = QStringList;
    using K = QList<Shown>;
    // Digits 6, 1 and 5 give a square with 36 and a rectangle with 1 × 5 = 5; only the first is
    // typed.
    row("page01", "Alt+V, then Alt+X") << Qt::Key_V << QList<int>{600, 100, 500}
                                << K{{"Text1(0)", "6"}, {"Text2(0)", "6"}, {"Text1(1)", "1"},
                                     {"Text2(1)", "5"}} << Shown{"Text3(0)", "36"}
                                << S{"○", "×"} << S{"36", "5"};
    // The two-digit draw makes 23, 12 and 34 of the values: 23 × 23 = 529 and 12 × 34 = 408.
    row("page01", "Alt+B, then Alt+X") << Qt::Key_B << QList<int>{230, 120, 340}
                                << K{{"Text1(0)", "23"}, {"Text1(1)", "12"},
                                     {"Text2(1)", "34"}} << Shown{"Text3(0)", "529"} << S{"○", "×"}
                                << S{"529", "408"};
    // The right answer goes into the second slot here: 1 × 5 / 2 = 2.5, while 6 × 6 / 2 = 18 stays
    // untyped.
    row("page02", "Alt+V, then Alt+X") << Qt::Key_V << QList<int>{600, 100, 500} << K{{"Text2(0)", "6"}, {"Text2(1)", "5"}}
                                << Shown{"Text3(1)", "2.5"} << S{"×", "○"} << S{"18", "2.5"};
    row("page02", "Alt+B, then Alt+X") << Qt::Key_B << QList<int>{230, 120, 340} << K{{"Text2(0)", "23"}, {"Text2(1)", "34"}}
                                << Shown{"Text3(1)", "204"} << S{"×", "○"} << S{"264.5", "204"};
    // Digit 6 gives a length of 2.5 × 6 = 15 and the area 28.26 + 54 = 82.26.
    row("page08", "Alt+V, then Alt+X") << Qt::Key_V << QList<int>{600} << K{{"Text2", "15"}}
                                << Shown{"Text7", "82.26"} << S{"○"} << S{"82.26"};
    row("page09", "Alt+V, then Alt+X") << Qt::Key_V << QList<int>{600} << K{{"Text9", "21"}}
                                << Shown{"Text7", "292.5"} << S{"○"} << S{"292.5"};
    row("page10", "Alt+V, then Alt+X") << Qt::Key_V << QList<int>{600} << K{{"Text4", "54"}}
                                 << Shown{"Text7", "1332"} << S{"○"} << S{"1332"};
}

// An access key clicks its button the way Qt animates it, a moment later.
void PagesTest::accessKeys() {
    QFETCH(int, number);
    QFETCH(Qt::Key, drawKey);
    QFETCH(QList<int>, draws);
    QFETCH(QList<Shown>, drawn);
    QFETCH(Shown, typed);
    QFETCH(QStringList, marks);
    QFETCH(QStringList, answers);
    PageVisit v(page(number));
    // Shortcuts reach the active window, so the test has to wait until the page is that window.
    QVERIFY(QTest::qWaitForWindowActive(v.page.get()));
    // The values are queued by hand, because the draw is to come from the key and not from a click
    // by the helper.
    v.random.values.insert(v.random.values.end(), draws.begin(), draws.end());
    // The key goes to the window and not to a widget, so that it passes through Qt's shortcut
    // handling as a real one does.
    QTest::keyClick(v.page->windowHandle(), drawKey, Qt::AltModifier);
    // Waits until the draw has taken its last value. The boxes are then read without further
    // waiting, since a draw takes its values and fills the boxes within one click.
    QTRY_VERIFY(v.random.values.empty());
    for (const Shown &d : drawn)
        QCOMPARE(v.box(d.name)->text(), QString::fromUtf8(d.text));
    // The keys add to what is in the box. The draw has just emptied it, so the text typed is the
    // whole answer.
    QTest::keyClicks(v.box(typed.name), QString::fromUtf8(typed.text));
    QTest::keyClick(v.page->windowHandle(), Qt::Key_X, Qt::AltModifier);
    // The first mark is empty until the grading runs, so its arrival shows that the delayed click
    // has happened; the other slots are checked after that without waiting.
    QTRY_COMPARE(v.mark(0), marks[0]);
    for (size_t i = 0; i < v.def.problems.size(); ++i) {
        QCOMPARE(v.mark(i), marks[qsizetype(i)]);
        QCOMPARE(v.answer(i), answers[qsizetype(i)]);
    }
}

// These controls are hidden outright, unlike those of the camouflage test further down, which are
// visible but painted in the window's colour. Page 4 never uses the second bottom-side box, and
// page 7 keeps its partial areas in two hidden labels.
void PagesTest::hiddenAllVisit_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<int>>("draws");
    QTest::addColumn<QStringList>("names");
    row("page04", "the unused box and its unit") << QList<int>{400, 500} << QStringList{"Text2(1)", "Label3(1)"};
    row("page07", "the partial-area labels") << QList<int>{500} << QStringList{"Label2", "Label3"};
}

// Hidden at load and through draws, gradings and both holds.
void PagesTest::hiddenAllVisit() {
    QFETCH(int, number);
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, names);
    PageVisit v(page(number));
    // Called after each step, so a failure shows up right behind the action that revealed a
    // control.
    const auto hidden = [&] {
        for (const QString &name : names)
            QVERIFY2(!v.item(qPrintable(name))->isVisible(), qPrintable(name));
    };
    hidden();
    v.drawWith(draws);
    hidden();
    v.grade();
    hidden();
    // Both holds show controls while they last, so they are the likeliest to bring up one that
    // should stay hidden.
    for (const char *hold : {v.def.roles.check, v.def.roles.hint}) {
        // A page without a hint has no name in that role, and there is no button to press.
        if (!hold)
            continue;
        // Checked while the button is down and after it is released, because both moments change
        // what is visible.
        QTest::mousePress(v.button(hold), Qt::RightButton);
        hidden();
        QTest::mouseRelease(v.button(hold), Qt::RightButton);
        hidden();
    }
}

// The partial areas have to be in their labels, as the answer is computed through them, but the
// pupil must not see them. The texts listed prove that there is something to hide; the names are
// the controls whose pixels are scanned.
void PagesTest::camouflagedControlsShowNothing_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QList<Shown>>("texts");  // after a draw of 7 and a grading
    QTest::addColumn<QStringList>("names");
    // With d = 7 the rectangle of page 8 has 7 × 10.5 = 73.5, and Text5 is 3.5 × 7 = 24.5.
    row("page08", "the partial areas and the unseen boxes") << QList<Shown>{{"Label3", "73.5"}, {"Text5", "24.5"}}
                                                     << QStringList{"Label2", "Label3", "Text3", "Text4", "Text5", "Text6"};
    row("page09", "the partial areas") << QList<Shown>{{"Label2", "373.625"}} << QStringList{"Label2", "Label3"};
    row("page10", "the partial areas, the unused labels and the unseen box") << QList<Shown>{{"Label3", "759.5"},
                                                                                       {"Text9", "24.5"}}
        << QStringList{"Label2", "Label3", "Label4", "Label10", "Text9"};
}

// Shown and holding texts, yet painted only in the window's colour.
void PagesTest::camouflagedControlsShowNothing() {
    QFETCH(int, number);
    QFETCH(QList<Shown>, texts);
    QFETCH(QStringList, names);
    PageVisit v(page(number));
    // The value 750 draws the digit 7 on all three pages.
    v.drawWith({750});
    v.grade();
    // An empty control would also paint nothing, so the texts are confirmed before the picture is
    // taken.
    for (const Shown &t : texts)
        QCOMPARE(textOf(v, t.name), QString::fromUtf8(t.text));
    // One picture serves all the names. The controls' geometry is used as image coordinates, so
    // they must sit directly on the page and one widget pixel must be one image pixel.
    const QImage shot = v.page->grab().toImage();
    for (const QString &name : names) {
        QWidget *w = v.item(qPrintable(name));
        // A hidden control leaves the window's colour too and would pass unnoticed; this test is
        // about controls that are shown.
        QVERIFY2(w->isVisible(), qPrintable(name));
        const QRect r = w->geometry();
        // bottom() and right() belong to the rectangle, hence <=. The scan covers the border as
        // well as the text, so a visible frame fails it too.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (shot.pixel(x, y) != kWindowBlue)
                    QFAIL(qPrintable(QString("%1 shows something at %2,%3").arg(name).arg(x).arg(y)));
    }
}

// "目次" asks for the contents page and "終了" for the end, each once and
// nothing else.
void PagesTest::contentsAndExitButtons() {
    QFETCH(int, number);
    PageVisit v(page(number));
    // The buttons are found by what the pupil reads on them, so a button with the right caption
    // but the wrong role is caught.
    const char *contents = buttonCaptioned(v.def, "目次");
    const char *exit = buttonCaptioned(v.def, "終了");
    // Either name is null if the layout has no such caption, and must not reach click() then.
    QVERIFY(contents && exit);
    // The spies are connected before the first click, since they count only signals sent after
    // they exist.
    QSignalSpy contentsAsked(v.page.get(), &pages::ExercisePage::contentsRequested);
    QSignalSpy exitAsked(v.page.get(), &pages::ExercisePage::exitRequested);
    v.click(contents);
    QCOMPARE(contentsAsked.count(), 1);
    QCOMPARE(exitAsked.count(), 0);
    // A draw would reseed the generator, so a count of 0 shows that the button did not draw as
    // well.
    QCOMPARE(v.random.reseeds, 0);  // no draw
    // No box may have been filled either. The names in the message come from the widgets
    // themselves.
    for (QLineEdit *b : v.page->findChildren<QLineEdit *>())
        QVERIFY2(b->text().isEmpty(), qPrintable(b->objectName()));
    v.click(exit);
    QCOMPARE(exitAsked.count(), 1);
    // The first button's count must still be 1: leaving the page must not ask for the contents
    // too.
    QCOMPARE(contentsAsked.count(), 1);
}

// The caption follows the page's place; the window is its table's size, holds
// every control as its table places it, has no close button and starts with
// every box empty.
void PagesTest::windows() {
    QFETCH(int, number);
    PageVisit v(page(number));
    // The number in the title is the page's place in the registry, the same one the tests use to
    // open it.
    QCOMPARE(v.page->windowTitle(), QString("面積%1").arg(number));
    const toolkit::WindowSpec &table = v.def.window;
    QCOMPARE(v.page->size(), QSize(toolkit::pixels(table.clientWidth), toolkit::pixels(table.clientHeight)));
    // The page offers its own buttons for leaving, so the window frame must not have one that goes
    // round them.
    QVERIFY(!(v.page->windowFlags() & Qt::WindowCloseButtonHint));
    for (const toolkit::Control &c : v.def.window.controls) {
        QWidget *w = v.item(c.name);
        // A control reaching beyond the window would be cut off without any error, so each must
        // lie wholly inside.
        QVERIFY2(v.page->rect().contains(w->geometry()), c.name);
        // Lines and shapes are drawn from their ends; a label that sizes itself keeps its corner.
        if (c.kind != toolkit::Kind::Line && c.kind != toolkit::Kind::Shape)
            QCOMPARE(c.isAutoSize ? QRect(w->pos(), c.rect().size()) : w->geometry(), c.rect());
        // box() gives null for anything that is no text box, so the check applies to boxes only.
        if (QLineEdit *b = v.page->box(c.name))
            QVERIFY2(b->text().isEmpty(), c.name);
    }
}

// Every control as its table row describes it, once the page has loaded:
// its kind of widget, caption, tooltip, font, alignment and sizing. (Places
// and sizes: windows; how points become pixels: test_toolkit.)
void PagesTest::controlsShowTheirRows() {
    QFETCH(int, number);
    PageVisit v(page(number));
    // The buttons that act while held down. A page without a hint puts an empty text in the set,
    // because a string_view must not be made from a null pointer.
    const std::set<std::string_view> held{v.def.roles.check, v.def.roles.hint ? v.def.roles.hint : ""};
    for (const toolkit::Control &c : v.def.window.controls) {
        QWidget *w = v.item(c.name);
        const auto where = [&](const char *what) { return qPrintable(QString("%1: %2").arg(c.name, what)); };
        switch (c.kind) {
        case toolkit::Kind::Button:
            QVERIFY2(qobject_cast<QPushButton *>(w), where("a button"));
            // Holding needs the press and the release as separate events, which HoldButton is for.
            // The test goes both ways: the two roles must have one, and the remaining buttons must
            // not.
            QVERIFY2(bool(qobject_cast<toolkit::HoldButton *>(w)) == held.contains(c.name), where("held or clicked"));
            QCOMPARE(v.button(c.name)->text(), QString::fromUtf8(c.caption));
            break;
        case toolkit::Kind::TextBox:
            QCOMPARE(bool(v.box(c.name)->alignment() & Qt::AlignHCenter), c.isCentred);
            break;
        case toolkit::Kind::Label: {
            // Checked as the toolkit's own label class, because isAutoSize below is not part of
            // QLabel.
            auto *l = qobject_cast<toolkit::CaptionLabel *>(v.label(c.name));
            QVERIFY2(l, where("a label"));
            QCOMPARE(l->text(), QString::fromUtf8(c.caption));
            QCOMPARE(bool(l->alignment() & Qt::AlignHCenter), c.isCentred);
            // Alignment is tested in both directions, so a label with neither flag or with the
            // wrong one fails.
            QCOMPARE(bool(l->alignment() & Qt::AlignLeft), !c.isCentred);
            QCOMPARE(l->isAutoSize(), c.isAutoSize);
            break;
        }
        case toolkit::Kind::Line: QVERIFY2(qobject_cast<toolkit::LineItem *>(w), where("a line")); break;
        case toolkit::Kind::Shape: QVERIFY2(qobject_cast<toolkit::ShapeItem *>(w), where("a shape")); break;
        }
        // A row without a tooltip holds null, which must come out as an empty tooltip and not as
        // some default.
        QCOMPARE(w->toolTip(), QString::fromUtf8(c.tooltipText ? c.tooltipText : ""));
        // Lines and shapes carry no text, so their font does not matter.
        if (c.kind == toolkit::Kind::Line || c.kind == toolkit::Kind::Shape)
            continue;
        // A control without a font of its own has the window's.
        const QFont wanted = toolkit::layoutFont(c.fontSpec.isSet() ? c.fontSpec : v.def.window.font);
        QVERIFY2(w->font().pixelSize() == wanted.pixelSize(), where("font size"));
        QVERIFY2(w->font().bold() == wanted.bold(), where("bold"));
    }
}

// A double ends near 1.8E308. The rows pass it in three ways: 1E200 × 1E200 would be 1E400, the
// text 1E400 is too large to read at all, and −1E308 × 10 leaves the range on the negative side.
void PagesTest::overflowLeavesPageAsItWas_data() {
    QTest::addColumn<QString>("side1");
    QTest::addColumn<QString>("side2");
    QTest::newRow("product overflows") << "1E200" << "1E200";
    QTest::newRow("number beyond a double") << "1E400" << "1";
    QTest::newRow("negative overflow") << "-1E308" << "10";
}

// On page 1: a grading that overflows shows a message and changes nothing;
// once the message is closed the page works as before.
void PagesTest::overflowLeavesPageAsItWas() {
    QFETCH(QString, side1);
    QFETCH(QString, side2);
    PageVisit v(page("page01"));
    // Square 2 and rectangle 3 by 4, so the first grading leaves 4 and 12 in the answer labels.
    // These are the old values the overflow must not disturb.
    v.drawWith({200, 300, 400});
    v.type("Text3(1)", "12");
    v.grade();
    v.drawWith({500, 600, 700});  // marks hidden, check disabled, answers 4 and 12 kept
    v.type("Text1(1)", "");
    v.type("Text2(1)", "");
    // The one-digit draw has limited both boxes to a single character, so without lifting that
    // limit 1E200 would be cut to 1 and nothing would overflow.
    v.box("Text1(1)")->setMaxLength(32767);
    v.box("Text2(1)")->setMaxLength(32767);
    v.type("Text1(1)", side1);
    v.type("Text2(1)", side2);

    v.grade();
    // The message is looked up by object name among the page's children, so both that name and its
    // parent matter here.
    auto *message = v.page->findChild<QMessageBox *>("faultMessage");
    QVERIFY(message);
    QVERIFY(message->isVisible());
    // The message has to say that the number is too large, and not merely that something failed.
    QVERIFY(message->text().contains("大きすぎて"));
    // Slot 0 has a sound area of 25 after the second draw, yet its label must keep the 4. So all
    // slots have to be worked out before any label is written.
    QCOMPARE(v.answer(0), QString("4"));
    QCOMPARE(v.answer(1), QString("12"));
    QCOMPARE(v.mark(0), QString());
    QCOMPARE(v.mark(1), QString());
    // The failed grading does not count as one, so the answer check stays as the draw left it.
    QVERIFY(!v.button(v.def.roles.check)->isEnabled());
    // The pupil's input stays in place and can be corrected.
    QCOMPARE(v.box("Text1(1)")->text(), side1);

    message->close();
    // Closing the message also removes it, but possibly only once events are processed, hence the
    // wait.
    QTRY_VERIFY(!v.page->findChild<QMessageBox *>("faultMessage"));
    // The raised limits still stand, and 3 × 4 = 12 matches the answer typed below. The square is
    // still the 5 of the second draw, so slot 0 must now read 25.
    v.type("Text1(1)", "3");
    v.type("Text2(1)", "4");
    v.type("Text3(1)", "12");
    v.grade();
    // The label moves from the old 4 to 25, which shows that this grading went through in full.
    QCOMPARE(v.answer(0), QString("25"));
    QCOMPARE(v.answer(1), QString("12"));
    QCOMPARE(v.mark(1), QString("○"));
}

void PagesTest::overflowDuringAnswerHold_data() {
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
}

// On page 1 the answers show while the answer-check button is held; Alt+X
// then grades into an overflow. The message takes the mouse, so the release
// never reaches the button: the answers must still go once it is closed.
void PagesTest::overflowDuringAnswerHold() {
    QFETCH(Qt::MouseButton, mouseButton);
    PageVisit v(page("page01"));
    QVERIFY(QTest::qWaitForWindowActive(v.page.get()));
    v.grade();  // enables the answer-check button
    // The page has not been drawn, so the rectangle's boxes have no limit and take the long number
    // as it is.
    v.type("Text1(1)", "1E200");
    v.type("Text2(1)", "1E200");
    QWindow *window = v.page->windowHandle();
    // The button's place is relative to the page, and the page is the window itself, so the centre
    // can be used as a window position.
    const QPoint check = v.button(v.def.roles.check)->geometry().center();

    // The press goes to the window and Qt finds the button under it. Sent straight to the button,
    // the later release would arrive there as well and the case under test could not occur.
    QTest::mousePress(window, mouseButton, {}, check);
    QVERIFY(v.item("Label7(0)")->isVisible());
    QTest::keyClick(window, Qt::Key_X, Qt::AltModifier);
    // The message can be deleted once it is closed. A QPointer turns null by itself then, where a
    // plain pointer would be left dangling.
    QPointer<QMessageBox> message;
    // The shortcut acts after a delay, so the message is looked for again on each try; the
    // assignment inside the condition keeps the one that is found.
    QTRY_VERIFY((message = v.page->findChild<QMessageBox *>("faultMessage")) && message->isVisible());
    QVERIFY(v.item("Label7(0)")->isVisible());  // the page as it was before the click
    // The button misses this release because the message has the mouse, so it still believes it is
    // held.
    QTest::mouseRelease(window, mouseButton, {}, check);

    // Return presses the message's default button and closes it, as a pupil at the keyboard would.
    QTest::keyClick(message->windowHandle(), Qt::Key_Return);
    // Either outcome means closed: the object is already deleted, or it still exists but is
    // hidden.
    QTRY_VERIFY(!message || !message->isVisible());
    for (const pages::Slot &s : v.def.problems) {
        QVERIFY(!v.item(s.answerLabel)->isVisible());
        QVERIFY(!v.item(s.unit)->isVisible());
    }
    // The hold ends as a normal release would end it, with the focus on the first answer box.
    QCOMPARE(v.page->focusWidget(), v.answerBox(0));
    QCOMPARE(v.mark(0), QString("×"));  // the grading before the overflow stands
}

// A page with three problems is drawn, graded and held like the others.
void PagesTest::anyNumberOfSlots() {
    PageVisit v(testing::testPage<1>());
    // Three values for three problems: the digits are 3, 5 and 1.
    v.drawWith({300, 500, 1000});
    QCOMPARE(v.box("Text1(2)")->text(), QString("1"));
    v.type("Text3(1)", "10");
    v.type("Text3(2)", "2");
    // Slot 0 is left empty on purpose, so a page whose marks were all set alike would not pass.
    v.grade();
    // The answers are twice the digits: 6, 10 and 2. The extra parentheses keep the commas of the
    // braces from being taken as separators of macro arguments.
    QCOMPARE((QStringList{v.answer(0), v.answer(1), v.answer(2)}), (QStringList{"6", "10", "2"}));
    QCOMPARE((QStringList{v.mark(0), v.mark(1), v.mark(2)}), (QStringList{"×", "○", "○"}));
    QTest::mousePress(v.button(v.def.roles.check), Qt::LeftButton);
    for (const pages::Slot &s : v.def.problems)
        QVERIFY2(v.item(s.answerLabel)->isVisible() && v.item(s.unit)->isVisible(), s.answerLabel);
    QTest::mouseRelease(v.button(v.def.roles.check), Qt::LeftButton);
    v.drawWith({100, 200, 300});
    // The second draw must clear all three marks, not just the first two that the two-problem
    // pages use.
    QCOMPARE((QStringList{v.mark(0), v.mark(1), v.mark(2)}), (QStringList{"", "", ""}));
}

namespace {

// units / 10^places written out exactly, without trailing zeros.
QString exactDecimal(qint64 units, int places) {
    // Padding to one digit more than the decimals leaves at least a zero before the point: 785
    // with 3 places becomes 0785 and then 0.785.
    QString digits = QString::number(units).rightJustified(places + 1, '0');
    QString whole = digits.left(digits.size() - places);
    QString fraction = digits.right(places);
    // Shown answers have no trailing zeros: 7850 with 2 places is split into 78 and 50 and comes
    // out as 78.5. For 0 the fraction is used up entirely.
    while (fraction.endsWith('0'))
        fraction.chop(1);
    // Without a fraction the point goes too, so 0 with 2 places gives 0 and not \"0.\".
    return fraction.isEmpty() ? whole : whole + '.' + fraction;
}

}  // namespace

// Whatever the double arithmetic does in between, every length page 3's draws
// can give must show radius² × 3.14 and diameter² × 0.785 exactly.
void PagesTest::page3EveryTwoDigitDrawGivesTheExactDecimal() {
    PageVisit v(page("page03"));
    // Covers all 100 lengths of the two-digit draw, one-digit results included, on one page that
    // is drawn and graded again each time.
    for (int n = 0; n <= 99; ++n) {
        const int drawn = n < 10 ? n : n * 10;  // 10 ... 99 come from v = 100 ... 990
        // The same value serves as radius and as diameter, so one round checks both formulas.
        v.drawWith({drawn, drawn}, "Command3");
        // Confirms that the chosen value gave the length n; otherwise a mismatch below could come
        // from the draw and not from the arithmetic.
        QCOMPARE(v.box("Text1(0)")->text(), QString::number(n));
        v.grade();
        // Integers stand in for the decimals: 3.14 is 314 hundredths. For n = 99 this is 9801 ×
        // 314 = 3077514, written as 30775.14.
        QCOMPARE(v.answer(0), exactDecimal(qint64(n) * n * 314, 2));
        // Halving the diameter divides the area by 4, and 3.14 / 4 is 0.785, or 785 thousandths.
        // For n = 99 the result is 7693.785.
        QCOMPARE(v.answer(1), exactDecimal(qint64(n) * n * 785, 3));
    }
}

// Page 6's circle spans x = 164 ... 237 px around its centre line y = 100 px;
// the mask covers everything left of x = 201 px.
void PagesTest::page6OnlyTheRightHalfOfTheCircleShows() {
    PageVisit v(page("page06"));
    // This strip runs from x = 158 to 195 and would contain the circle's left edge at 164. It ends
    // short of the middle, so no dark pixel in it means the mask does its work.
    QCOMPARE(countPixels(v.page.get(), QRect(158, 94, 38, 13), isDark), 0);
    // The right edge at 237 lies between 230 and 241. It has to be there, or the first check could
    // pass simply because no circle was drawn.
    QVERIFY(countPixels(v.page.get(), QRect(230, 94, 12, 13), isDark) > 0);
}

// Page 7's window font is 9.75 bold, but every control names its own.
void PagesTest::page7ControlsNameTheirFonts() {
    PageVisit v(page("page07"));
    // 9.75 points at 96 dpi are 9.75 × 96 / 72 = 13 pixels.
    QCOMPARE(v.page->font().pixelSize(), 13);
    QVERIFY(v.page->font().bold());
    for (const toolkit::Control &c : v.def.window.controls)
        if (c.kind != toolkit::Kind::Line)
            QVERIFY2(v.item(c.name)->font() != v.page->font(), c.name);
}

// Creates the application object and runs the private slots in the order of their declaration. The
// moc file is included behind it, as the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(PagesTest)
#include "test_pages.moc"
