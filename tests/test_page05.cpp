// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Page 5 driven as a pupil would: the trapezoid and the two triangles, the hint hold.
#include "pagedefinitions.h"
#include "support/pagetesting.h"

using testing::countPixels;
using testing::isRed;
using testing::PageVisit;

namespace {

// The red dotted line that splits the trapezoid at x = 3000 twips.
const QRect kSplitLine{198, 66, 5, 68};

}  // namespace

// The upper figure uses the controls with index 0 and the lower one those with index 1. Tests that
// need lengths queue two random values and click Command2, which fills the boxes; Command1 then
// grades from the box texts as they stand at that moment.
class Page05Test : public QObject {
    Q_OBJECT
private slots:
    void formulas_data();
    void formulas();
    void marksCompareTexts_data();
    void marksCompareTexts();
    void maximumLengths_data();
    void maximumLengths();
    void hintHold_data();
    void hintHold();
    void layout();
};

// The upper digit x fills three boxes and gives 1.5 × x × x, so x = 5 yields 37.5. The lower digit
// d goes into Text4(1), with height d + 2 and Text2(1) = d + 5; the area is their sum times the
// height, halved. For d = 4 that is (4 + 9) × 6 ÷ 2 = 39.
void Page05Test::formulas_data() {
    QTest::addColumn<QList<int>>("draws");  // none: grade without a draw
    QTest::addColumn<QStringList>("edits");  // "box=text", typed after the draw
    // Text1(0) Text2(0) Text4(0) | Text4(1) Text1(1) Text2(1) after the draw
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");

    // Each row pairs an upper digit x with the lower digit 9 - x.
    QTest::newRow("x 0, d 9") << QList<int>{0, 950} << QStringList{} << "0 0 0 | 9 11 14" << "0" << "126.5";
    QTest::newRow("x 1, d 8") << QList<int>{150, 812} << QStringList{} << "1 1 1 | 8 10 13" << "1.5" << "105";
    QTest::newRow("x 2, d 7") << QList<int>{299, 700} << QStringList{} << "2 2 2 | 7 9 12" << "6" << "85.5";
    // Raw draws of one, two, three and four digits are mixed across the rows; the leading digit
    // decides, so 6, 61 and 600 would all give 6.
    QTest::newRow("x 3, d 6") << QList<int>{305, 6} << QStringList{} << "3 3 3 | 6 8 11" << "13.5" << "68";
    QTest::newRow("x 4, d 5") << QList<int>{400, 549} << QStringList{} << "4 4 4 | 5 7 10" << "24" << "52.5";
    QTest::newRow("x 5, d 4") << QList<int>{555, 444} << QStringList{} << "5 5 5 | 4 6 9" << "37.5" << "39";
    QTest::newRow("x 6, d 3") << QList<int>{61, 333} << QStringList{} << "6 6 6 | 3 5 8" << "54" << "27.5";
    QTest::newRow("x 7, d 2") << QList<int>{777, 2} << QStringList{} << "7 7 7 | 2 4 7" << "73.5" << "18";
    QTest::newRow("x 8, d 1") << QList<int>{888, 1000} << QStringList{} << "8 8 8 | 1 3 6" << "96" << "10.5";
    QTest::newRow("x 9, d 0") << QList<int>{999, 0} << QStringList{} << "9 9 9 | 0 2 5" << "121.5" << "5";

    // The area takes the top side from its own box: 1.5 × 4 × 6 = 36, with the height still 4.
    QTest::newRow("edited top side counts") << QList<int>{400, 100} << QStringList{"Text2(0)=6"}
                                           << "4 4 4 | 1 3 6" << "36" << "10.5";
    // The overhang is shown but plays no part in grading: the result stays 1.5 × 4 × 4 = 24
    // whatever that box says.
    QTest::newRow("overhang box is not read") << QList<int>{400, 100} << QStringList{"Text4(0)=9"}
                                             << "4 4 4 | 1 3 6" << "24" << "10.5";
    // All three lower lengths are edited and each is read as typed: (1 + 8) × 5 ÷ 2 = 22.5.
    // Deriving them again from the 1 would give 10.5.
    QTest::newRow("derived boxes are not refreshed")
        << QList<int>{400, 900} << QStringList{"Text1(1)=5", "Text2(1)=8", "Text4(1)=1"} << "4 4 4 | 9 11 14"
        << "24" << "22.5";
    // Three empty boxes on either side of the bar, joined by blanks, leave three blanks before it
    // and three after it.
    QTest::newRow("before any draw") << QList<int>{} << QStringList{} << "   |   " << "0" << "0";
}

void Page05Test::formulas() {
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, edits);
    QFETCH(QString, shown);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    PageVisit v(pages::page05());
    // Without draws the button is not clicked at all, which leaves the boxes empty and grades them
    // as 0.
    if (!draws.isEmpty()) {
        for (int d : draws)
            v.random.push({d});
        v.click("Command2");
        QVERIFY(v.random.values.empty());
        QCOMPARE(v.random.reseeds, 1);
    }
    // Collected before the edits, so the comparison covers what the draw itself wrote.
    QStringList texts;
    for (const char *name : {"Text1(0)", "Text2(0)", "Text4(0)"})
        texts << v.box(name)->text();
    texts << "|";
    for (const char *name : {"Text4(1)", "Text1(1)", "Text2(1)"})
        texts << v.box(name)->text();
    QCOMPARE(texts.join(' '), shown);

    for (const QString &edit : edits) {
        // An edit such as "Text2(0)=6" splits into the box name and the text to type there.
        const QStringList parts = edit.split('=');
        v.type(qPrintable(parts[0]), parts[1]);
    }
    // The answers go in after the edits and before the grading click, since they must match the
    // areas of the edited lengths.
    v.type("Text3(0)", upper);
    v.type("Text3(1)", lower);
    v.click("Command1");
    QCOMPARE(v.answer(0), upper);
    QCOMPARE(v.answer(1), lower);
    QCOMPARE(v.mark(0), QString("○"));
    QCOMPARE(v.mark(1), QString("○"));
}

void Page05Test::marksCompareTexts_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mark");
    QTest::newRow("exact half") << "121.5" << "○";
    QTest::newRow("trailing zero") << "121.50" << "×";
    QTest::newRow("trailing blank") << "121.5 " << "×";
    QTest::newRow("rounded") << "122" << "×";
    QTest::newRow("full-width digits") << "１２１.５" << "×";
}

void Page05Test::marksCompareTexts() {
    QFETCH(QString, typed);
    QFETCH(QString, mark);
    PageVisit v(pages::page05());
    // The upper digit 9 gives 1.5 × 81 = 121.5, the answer all rows are measured against; the
    // second value just completes the draw.
    v.random.push({900, 500});
    v.click("Command2");
    v.type("Text3(0)", typed);
    v.click("Command1");
    // Makes sure the box kept the text unchanged, blank and full-width digits included, so that a
    // × comes from the comparison and not from altered input.
    QCOMPARE(v.box("Text3(0)")->text(), typed);
    QCOMPARE(v.mark(0), mark);
}

// The draw tightens the boxes that receive a drawn digit to one character and leaves the others as
// they were. "123" in a column shows that three characters fit, not that the box is unlimited.
void Page05Test::maximumLengths_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("beforeDraw");  // what typing "123" leaves
    QTest::addColumn<QString>("afterDraw");
    QTest::newRow("drawn height") << "Text1(0)" << "12" << "1";
    QTest::newRow("drawn right base") << "Text4(1)" << "123" << "1";
    QTest::newRow("copied top side") << "Text2(0)" << "12" << "12";
    QTest::newRow("copied overhang") << "Text4(0)" << "123" << "123";
    QTest::newRow("derived height") << "Text1(1)" << "123" << "123";
    QTest::newRow("answer box") << "Text3(0)" << "123" << "123";
}

void Page05Test::maximumLengths() {
    QFETCH(QString, name);
    QFETCH(QString, beforeDraw);
    QFETCH(QString, afterDraw);
    PageVisit v(pages::page05());
    // Kept in a named variable because the same Latin-1 name serves four calls.
    const QByteArray box = name.toLatin1();
    v.type(box, "123");
    QCOMPARE(v.box(box)->text(), beforeDraw);
    v.random.push({300, 400});
    v.click("Command2");
    // Typing replaces the length the draw wrote, so the result depends on the limit and not on the
    // drawn digit.
    v.type(box, "123");
    QCOMPARE(v.box(box)->text(), afterDraw);
}

// Covers both mouse buttons and both page states, since the hint must work the same with empty and
// with filled boxes.
void Page05Test::hintHold_data() {
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<bool>("drawFirst");
    QTest::newRow("left, before any draw") << Qt::LeftButton << false;
    QTest::newRow("right, before any draw") << Qt::RightButton << false;
    QTest::newRow("left, after a draw") << Qt::LeftButton << true;
    QTest::newRow("right, after a draw") << Qt::RightButton << true;
}

void Page05Test::hintHold() {
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(bool, drawFirst);
    PageVisit v(pages::page05());
    if (drawFirst) {
        v.random.push({500, 500});
        v.click("Command2");
    }
    const QStringList items = {"Line9", "Label1"};
    for (const QString &name : items)
        QVERIFY2(!v.item(qPrintable(name))->isVisible(), qPrintable(name));
    // Looks at the painted pixels as well as the visibility flags. At 15 twips per pixel x = 3000
    // is pixel 200, the middle of the five columns searched.
    QCOMPARE(countPixels(v.page.get(), kSplitLine, isRed), 0);
    // Puts the focus on a box unrelated to the hint, so the later checks can tell that neither
    // press nor release moves it.
    v.box("Text2(1)")->setFocus();

    QPushButton *hint = v.button("Command6");
    QTest::mousePress(hint, mouseButton);
    for (const QString &name : items)
        QVERIFY2(v.item(qPrintable(name))->isVisible(), qPrintable(name));
    // Any red pixel is enough; an exact count would tie the test to how the dots happen to be
    // drawn.
    QVERIFY(countPixels(v.page.get(), kSplitLine, isRed) > 0);
    QCOMPARE(v.label("Label1")->text(), QString("二つに分けてみたり、この形は台形かも？"));
    QCOMPARE(v.page->focusWidget(), v.box("Text2(1)"));

    QTest::mouseRelease(hint, mouseButton);
    for (const QString &name : items)
        QVERIFY2(!v.item(qPrintable(name))->isVisible(), qPrintable(name));
    QCOMPARE(countPixels(v.page.get(), kSplitLine, isRed), 0);
    QCOMPARE(v.page->focusWidget(), v.box("Text2(1)"));
    // The button has to stay usable so that the hint can be held again.
    QVERIFY(hint->isEnabled());
}

void Page05Test::layout() {
    PageVisit v(pages::page05());
    QCOMPARE(v.page->size(), QSize(481, 446));

    // Spot checks of controls that no other test touches.
    QCOMPARE(v.box("Text3(1)")->geometry(), QRect(304, 336, 129, 31));
    // At 96 dots per inch a point is 4/3 pixel, so 20.25 points make 27 pixels and, further down,
    // 36 points make 48.
    QCOMPARE(v.box("Text3(1)")->font().pixelSize(), 27);  // 20.25 points
    // Compares the position alone, which leaves the label's width and height open.
    QCOMPARE(v.label("Label8(0)")->geometry().topLeft(), QPoint(333, 64));
    QCOMPARE(v.label("Label8(0)")->font().pixelSize(), 48);  // 36 points
    QCOMPARE(v.label("Label4")->toolTip(), QString("わかりやすい形にわけて計算しましょう"));
    QCOMPARE(v.button("Command2")->toolTip(), QString("（Ａｌｔ キー）＋ (Ｖ)"));
    QVERIFY(v.button("Command1")->toolTip().isEmpty());
    QCOMPARE(v.label("Label10(0)")->text(), QString("ｃｍ"));
    QCOMPARE(v.label("Label6(1)")->text(), QString("ｃ㎡"));
}

QTEST_MAIN(Page05Test)
#include "test_page05.moc"
