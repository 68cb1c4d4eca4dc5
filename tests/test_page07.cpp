// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Page 7 driven as a pupil would: one drawn digit, the partial-area chain
// through the hidden labels, the hint hold.
#include "pagedefinitions.h"
#include "support/pagetesting.h"

using testing::countPixels;
using testing::isRed;
using testing::PageVisit;

namespace {

// The red dotted cut between the band and the triangle, along y = 2520 twips.
const QRect kCut{270, 165, 80, 7};

}  // namespace

// Qt Test pairs a slot with its _data table by name, so the two must be renamed together. QFETCH
// likewise looks its column up by variable name and needs the type given to addColumn.
class Page07Test : public QObject {
    Q_OBJECT
private slots:
    void formulas_data();
    void formulas();
    void marksCompareTexts_data();
    void marksCompareTexts();
    void maximumLengths();
    void partialAreasNeverShow();
    void hintHold_data();
    void hintHold();
    void layout();
};

// The leading digit x of the random number fills the six boxes with x, 1.5x, 1.5x, 2x, 3.5x and
// 3.5x. Label2 then receives Text3² / 2 + Text5² / 2, Label3 receives (Text6 - Text3) × Text4, and
// the answer is their sum. For x 2 that is 4.5 + 24.5 = 29, then (7 - 3) × 4 = 16, together 45.
void Page07Test::formulas_data() {
    QTest::addColumn<QList<int>>("draws");   // none: grade without a draw
    QTest::addColumn<QStringList>("edits");  // "box=text", typed after the draw
    QTest::addColumn<QString>("shown");      // Text1 … Text6 after the draw
    QTest::addColumn<QString>("halfSquares");
    QTest::addColumn<QString>("square");
    QTest::addColumn<QString>("answer");

    QTest::newRow("x 0") << QList<int>{0} << QStringList{} << "0 0 0 0 0 0" << "0" << "0" << "0";
    QTest::newRow("x 1") << QList<int>{1000} << QStringList{} << "1 1.5 1.5 2 3.5 3.5" << "7.25" << "4" << "11.25";
    QTest::newRow("x 2") << QList<int>{250} << QStringList{} << "2 3 3 4 7 7" << "29" << "16" << "45";
    QTest::newRow("x 3") << QList<int>{3} << QStringList{} << "3 4.5 4.5 6 10.5 10.5" << "65.25" << "36"
                         << "101.25";
    QTest::newRow("x 4") << QList<int>{449} << QStringList{} << "4 6 6 8 14 14" << "116" << "64" << "180";
    QTest::newRow("x 5") << QList<int>{55} << QStringList{} << "5 7.5 7.5 10 17.5 17.5" << "181.25" << "100"
                         << "281.25";
    QTest::newRow("x 6") << QList<int>{600} << QStringList{} << "6 9 9 12 21 21" << "261" << "144" << "405";
    QTest::newRow("x 7") << QList<int>{777} << QStringList{} << "7 10.5 10.5 14 24.5 24.5" << "355.25" << "196"
                         << "551.25";
    QTest::newRow("x 8") << QList<int>{8} << QStringList{} << "8 12 12 16 28 28" << "464" << "256" << "720";
    QTest::newRow("x 9") << QList<int>{999} << QStringList{} << "9 13.5 13.5 18 31.5 31.5" << "587.25" << "324"
                         << "911.25";

    // Text6 enters only the square's formula: (1 - 3) × 4 = -8, while the half squares stay at 29.
    // The negative part is added as it is, 29 - 8 = 21, and not clamped to 0.
    QTest::newRow("edited right side goes negative") << QList<int>{200} << QStringList{"Text6=1"} << "2 3 3 4 7 7"
                                                    << "29" << "-8" << "21";
    // Text1 and Text2 take no part in grading, so changing them leaves the results of x 4 as they
    // were.
    QTest::newRow("gap and top-left part are not read") << QList<int>{400} << QStringList{"Text1=9", "Text2=99"}
                                                       << "4 6 6 8 14 14" << "116" << "64" << "180";
    // The parts are 0.02 + 0.005 = 0.025 and (0.1 - 0.2) × 0.3 = -0.03. None of these decimals is
    // exact in binary; the answer must still read -0.005, without stray digits at the end.
    QTest::newRow("partial areas round through their text")
        << QList<int>{} << QStringList{"Text3=0.2", "Text4=0.3", "Text5=0.1", "Text6=0.1"} << "     " << "0.025"
        << "-0.03" << "-0.005";
    // Six empty boxes joined by blanks leave five blanks, and the empty texts are graded as 0.
    QTest::newRow("before any draw") << QList<int>{} << QStringList{} << "     " << "0" << "0" << "0";
}

void Page07Test::formulas() {
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, edits);
    QFETCH(QString, shown);
    QFETCH(QString, halfSquares);
    QFETCH(QString, square);
    QFETCH(QString, answer);
    PageVisit v(pages::page07());
    // Rows without draws skip the click altogether, so their boxes start out blank and hold only
    // what the edits type.
    if (!draws.isEmpty()) {
        for (int d : draws)
            v.random.push({d});
        v.click("Command2");
        QVERIFY(v.random.values.empty());
        QCOMPARE(v.random.reseeds, 1);
        // A draw leaves the cursor in the answer box, ready for typing.
        QCOMPARE(v.page->focusWidget(), v.box("Text7"));
    }
    QStringList texts;
    for (const char *name : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"})
        texts << v.box(name)->text();
    // This comparison has to come before the edits, which overwrite some of the drawn values.
    QCOMPARE(texts.join(' '), shown);

    for (const QString &edit : edits) {
        const QStringList parts = edit.split('=');
        v.type(qPrintable(parts[0]), parts[1]);
    }
    v.type("Text7", answer);
    v.click("Command1");
    // The hidden labels are checked next to the answer so that a failure shows which partial area
    // went wrong, even if two errors cancel out in the sum.
    QCOMPARE(v.label("Label2")->text(), halfSquares);
    QCOMPARE(v.label("Label3")->text(), square);
    QCOMPARE(v.answer(0), answer);
    QCOMPARE(v.mark(0), QString("○"));
}

// The number 900 gives x 9 and the expected text "911.25". A trailing zero or a leading blank is
// enough for a ×, although the value is the same.
void Page07Test::marksCompareTexts_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mark");
    QTest::newRow("exact") << "911.25" << "○";
    QTest::newRow("trailing zero") << "911.250" << "×";
    QTest::newRow("whole part only") << "911" << "×";
    QTest::newRow("leading blank") << " 911.25" << "×";
}

void Page07Test::marksCompareTexts() {
    QFETCH(QString, typed);
    QFETCH(QString, mark);
    PageVisit v(pages::page07());
    v.random.push({900});
    v.click("Command2");
    v.type("Text7", typed);
    v.click("Command1");
    // The blank and the extra zero must have stayed in the box, or the mark would not be testing
    // them.
    QCOMPARE(v.box("Text7")->text(), typed);
    QCOMPARE(v.mark(0), mark);
}

// Only the box for the drawn digit is narrowed, and only by a draw. The derived boxes need the
// room: x 9 puts "13.5" and "31.5" into them.
void Page07Test::maximumLengths() {
    PageVisit v(pages::page07());
    v.type("Text1", "123");
    QCOMPARE(v.box("Text1")->text(), QString("123"));

    v.random.push({900});
    v.click("Command2");
    v.type("Text1", "12");
    QCOMPARE(v.box("Text1")->text(), QString("1"));
    // Every derived box still takes more than one character.
    for (const char *name : {"Text2", "Text3", "Text4", "Text5", "Text6"}) {
        v.type(name, "12.5");
        QCOMPARE(v.box(name)->text(), QString("12.5"));
    }
}

// The partial areas would give the pupil intermediate results. The labels start with their own
// names as text and are filled by grading, so the check is made after a grading, when they hold
// real values such as 12.5 × 12.5... for x 5.
void Page07Test::partialAreasNeverShow() {
    PageVisit v(pages::page07());
    QCOMPARE(v.label("Label2")->text(), QString("Label2"));
    QCOMPARE(v.label("Label3")->text(), QString("Label3"));
    v.random.push({500});
    v.click("Command2");
    v.click("Command1");
    QCOMPARE(v.label("Label2")->text(), QString("181.25"));

    // Both hold buttons are tried, since each shows its own set of items. The first is released
    // before the second is pressed, so the two sets do not overlap.
    QTest::mousePress(v.button("Command4"), Qt::LeftButton);
    QVERIFY(v.item("Label7(0)")->isVisible());
    QVERIFY(v.item("Label9(0)")->isVisible());
    QVERIFY(!v.item("Label2")->isVisible());
    QVERIFY(!v.item("Label3")->isVisible());
    QTest::mouseRelease(v.button("Command4"), Qt::LeftButton);

    QTest::mousePress(v.button("Command3"), Qt::LeftButton);
    QVERIFY(v.item("Label4")->isVisible());
    QVERIFY(!v.item("Label2")->isVisible());
    QVERIFY(!v.item("Label3")->isVisible());
    QTest::mouseRelease(v.button("Command3"), Qt::LeftButton);
}

void Page07Test::hintHold_data() {
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<bool>("drawFirst");
    QTest::newRow("left, before any draw") << Qt::LeftButton << false;
    QTest::newRow("right, before any draw") << Qt::RightButton << false;
    QTest::newRow("left, after a draw") << Qt::LeftButton << true;
    QTest::newRow("right, after a draw") << Qt::RightButton << true;
}

// Running with and without a draw shows that the hint does not depend on the boxes being filled.
// Both mouse buttons must work, although a plain push button reacts to the left one alone.
void Page07Test::hintHold() {
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(bool, drawFirst);
    PageVisit v(pages::page07());
    if (drawFirst) {
        v.random.push({500});
        v.click("Command2");
    }
    const QStringList items = {"Line35", "Line36", "Label4"};
    for (const QString &name : items)
        QVERIFY2(!v.item(qPrintable(name))->isVisible(), qPrintable(name));
    // The strip covers y = 165 to 171 around the cut at 168 px, which is 2520 twips / 15. It must
    // be free of red beforehand, or the count during the hold would prove nothing.
    QCOMPARE(countPixels(v.page.get(), kCut, isRed), 0);
    // Text5 is neither the answer box nor the hint button, so finding the focus there later means
    // that the hold did not move it.
    v.box("Text5")->setFocus();

    QPushButton *hint = v.button("Command3");
    QTest::mousePress(hint, mouseButton);
    for (const QString &name : items)
        QVERIFY2(v.item(qPrintable(name))->isVisible(), qPrintable(name));
    QVERIFY(countPixels(v.page.get(), kCut, isRed) > 0);
    QCOMPARE(v.label("Label4")->text(), QString("図形を三つに分けました"));
    QCOMPARE(v.page->focusWidget(), v.box("Text5"));

    QTest::mouseRelease(hint, mouseButton);
    for (const QString &name : items)
        QVERIFY2(!v.item(qPrintable(name))->isVisible(), qPrintable(name));
    // Hiding the items must also repaint the page; red left in the strip would mean that the cut
    // stayed on screen.
    QCOMPARE(countPixels(v.page.get(), kCut, isRed), 0);
    QCOMPARE(v.page->focusWidget(), v.box("Text5"));
}

void Page07Test::layout() {
    PageVisit v(pages::page07());
    QCOMPARE(v.page->size(), QSize(551, 446));

    // The window's font is 9.75 bold, but every control names its own.
    QCOMPARE(v.page->font().pixelSize(), 13);
    QVERIFY(v.page->font().bold());
    // A control without a font of its own would inherit the page's and compare equal here. Lines
    // are left out of the comparison.
    for (const toolkit::Control &c : pages::page07().window.controls)
        if (c.kind != toolkit::Kind::Line)
            QVERIFY2(v.item(c.name)->font() != v.page->font(), c.name);

    // Spot checks of controls that no other test touches.
    QCOMPARE(v.box("Text7")->geometry(), QRect(288, 360, 121, 25));
    QCOMPARE(v.box("Text7")->font().pixelSize(), 15);  // 11.25 points
    QVERIFY(v.box("Text7")->font().bold());
    QCOMPARE(v.button("Command2")->font().pixelSize(), 12);  // 9 points, regular
    QVERIFY(!v.button("Command2")->font().bold());
    QCOMPARE(v.label("Label1")->text(), QString("45°"));
    QCOMPARE(v.label("Label10")->text(), QString("単位（ｃｍ）"));
    QCOMPARE(v.label("Label5")->geometry(), QRect(0, 0, 161, 25));
    QCOMPARE(v.button("Command3")->text(), QString("ヒント"));
}

// This expands to main(), so the test has to be built as a program of its own; two such files
// cannot be linked together.
QTEST_MAIN(Page07Test)
#include "test_page07.moc"
