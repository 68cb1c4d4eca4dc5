// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Page 6 driven as a pupil would: the semicircle on a rectangle, the polygon of
// unit squares, the hint hold.
#include "pagedefinitions.h"
#include "support/pagetesting.h"

using testing::countPixels;
using testing::isRed;
using testing::PageVisit;

namespace {

// Lightness runs from 0 to 255, so the limit of 100 takes in black and dark greys but not pure
// red, whose lightness is 127.
bool isDark(const QColor &c) { return c.lightness() < 100; }

// The red dotted diameter at x = 3000 twips.
const QRect kDiameter{198, 66, 5, 68};

}  // namespace

// Qt Test finds these private slots through the meta-object, and before running a slot it calls
// the one of the same name ending in _data to fill its table. The test bodies build their own
// PageVisit, so typed text, length limits and queued random numbers do not carry over from one
// table row to the next.
class Page06Test : public QObject {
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
    void onlyTheRightHalfOfTheCircleShows();
    void layout();
};

// A random number counts by its leading digit: 950 gives 9, 1000 gives 1 and 6 gives 6. The first
// number becomes the width w and sets the height w + 2; the second becomes s and goes into two
// boxes. The upper area is w × (w + 2) plus a half circle over the height with pi as 3.14, the
// lower one 4 × s × s. For w 2 and s 7 that is 8 + 3.14 × 2² / 2 = 14.28 and 4 × 49 = 196.
void Page06Test::formulas_data() {
    QTest::addColumn<QList<int>>("draws");   // none: grade without a draw
    QTest::addColumn<QStringList>("edits");  // "box=text", typed after the draw
    QTest::addColumn<QString>("shown");      // Text2(0) Text1(0) | Text1(1) Text2(1) after the draw
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<double>("upperDouble");  // the unrounded area, where a row pins it; else 0

    // Each row pairs an upper width w with the lower unit length 9 - w.
    QTest::newRow("w 0, s 9") << QList<int>{0, 950} << QStringList{} << "0 2 | 9 9" << "1.57" << "324" << 0.0;
    // The sum 3 + 3.5325 is not exact in binary, so the double and the text the page shows for it
    // differ from the 16th digit on. The row pins both.
    QTest::newRow("w 1, s 8") << QList<int>{1000, 812} << QStringList{} << "1 3 | 8 8" << "6.5325" << "256"
                              << 6.532500000000001;
    QTest::newRow("w 2, s 7") << QList<int>{299, 700} << QStringList{} << "2 4 | 7 7" << "14.28" << "196"
                              << 14.280000000000001;
    QTest::newRow("w 3, s 6") << QList<int>{305, 6} << QStringList{} << "3 5 | 6 6" << "24.8125" << "144" << 0.0;
    QTest::newRow("w 4, s 5") << QList<int>{400, 549} << QStringList{} << "4 6 | 5 5" << "38.13" << "100" << 0.0;
    QTest::newRow("w 5, s 4") << QList<int>{555, 444} << QStringList{} << "5 7 | 4 4" << "54.2325" << "64" << 0.0;
    QTest::newRow("w 6, s 3") << QList<int>{61, 333} << QStringList{} << "6 8 | 3 3" << "73.12" << "36" << 0.0;
    QTest::newRow("w 7, s 2") << QList<int>{777, 2} << QStringList{} << "7 9 | 2 2" << "94.7925" << "16" << 0.0;
    QTest::newRow("w 8, s 1") << QList<int>{888, 100} << QStringList{} << "8 10 | 1 1" << "119.25" << "4" << 0.0;
    QTest::newRow("w 9, s 0") << QList<int>{999, 0} << QStringList{} << "9 11 | 0 0" << "146.4925" << "0" << 0.0;

    // The lower area multiplies the two unit boxes instead of squaring one: 4 × 2 × 3 = 24.
    QTest::newRow("edited bottom part counts") << QList<int>{200, 200} << QStringList{"Text2(1)=3"}
                                              << "2 4 | 2 2" << "14.28" << "24" << 0.0;
    // Typing a new width leaves the height at 3, so the upper area is 5 × 3 + 3.14 × 1.5² / 2 =
    // 18.5325. A height recomputed to 7 would give 54.2325 instead.
    QTest::newRow("height is not refreshed") << QList<int>{100, 200} << QStringList{"Text2(0)=5"}
                                            << "1 3 | 2 2" << "18.5325" << "16" << 0.0;
    // Blank boxes count as 0 in both formulas. The shown text then consists of the separators
    // alone.
    QTest::newRow("before any draw") << QList<int>{} << QStringList{} << "  |  " << "0" << "0" << 0.0;
}

void Page06Test::formulas() {
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, edits);
    QFETCH(QString, shown);
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    QFETCH(double, upperDouble);
    PageVisit v(pages::page06());
    if (!draws.isEmpty()) {
        for (int d : draws)
            v.random.push({d});
        v.click("Command2");
        // An empty queue shows that the one click used up both numbers, and the count shows that
        // it reseeded once.
        QVERIFY(v.random.values.empty());
        QCOMPARE(v.random.reseeds, 1);
    }
    // The boxes must be read before the edits below, since the shown column describes what the
    // draw itself wrote.
    const QString texts = v.box("Text2(0)")->text() + ' ' + v.box("Text1(0)")->text() + " | " +
                          v.box("Text1(1)")->text() + ' ' + v.box("Text2(1)")->text();
    QCOMPARE(texts, shown);

    for (const QString &edit : edits) {
        const QStringList parts = edit.split('=');
        v.type(qPrintable(parts[0]), parts[1]);
    }
    if (upperDouble != 0) {
        // The operation order decides the last bits of the double.
        pages::Sheet sheet(*v.page);
        // The sheet is built after the edits, so the area comes from the boxes as they stand now.
        // The check uses == because QCOMPARE allows doubles a small tolerance, which would hide a
        // change in the last bits. Seventeen digits are enough to tell two different doubles apart
        // in the failure message.
        const double area = pages::page06().problems[0].area(sheet).value();
        QVERIFY2(area == upperDouble, qPrintable(QString::number(area, 'g', 17)));
    }
    v.type("Text3(0)", upper);
    v.type("Text3(1)", lower);
    // One click grades both problems, so both answers have to be in place before it.
    v.click("Command1");
    QCOMPARE(v.answer(0), upper);
    QCOMPARE(v.answer(1), lower);
    QCOMPARE(v.mark(0), QString("○"));
    QCOMPARE(v.mark(1), QString("○"));
}

// With w 1 the expected text is "6.5325". A typed answer must match it character by character: an
// equal value written as "06.5325" fails, and so does 3 + 1.125 × pi worked out with a more
// precise pi.
void Page06Test::marksCompareTexts_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mark");
    QTest::newRow("shown digits") << "6.5325" << "○";
    QTest::newRow("rounded") << "6.53" << "×";
    QTest::newRow("all digits of the double") << "6.532500000000001" << "×";
    QTest::newRow("pi more precisely") << "6.5342917" << "×";
    QTest::newRow("leading zero") << "06.5325" << "×";
}

void Page06Test::marksCompareTexts() {
    QFETCH(QString, typed);
    QFETCH(QString, mark);
    PageVisit v(pages::page06());
    v.random.push({100, 500});
    v.click("Command2");
    v.type("Text3(0)", typed);
    v.click("Command1");
    // The box must still hold the whole typed text; otherwise a × could come from a cut-off entry
    // rather than from the comparison.
    QCOMPARE(v.box("Text3(0)")->text(), typed);
    QCOMPARE(v.mark(0), mark);
}

// A draw lowers the limit of the two boxes that receive a drawn digit to one character. The height
// has to keep room for two, since w 9 makes it 11.
void Page06Test::maximumLengths_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("beforeDraw");  // what typing "123" leaves
    QTest::addColumn<QString>("afterDraw");
    QTest::newRow("drawn width") << "Text2(0)" << "12" << "1";
    QTest::newRow("drawn unit length") << "Text1(1)" << "123" << "1";
    QTest::newRow("derived height") << "Text1(0)" << "12" << "12";
    QTest::newRow("copied unit length") << "Text2(1)" << "123" << "123";
    QTest::newRow("answer box") << "Text3(1)" << "123" << "123";
}

void Page06Test::maximumLengths() {
    QFETCH(QString, name);
    QFETCH(QString, beforeDraw);
    QFETCH(QString, afterDraw);
    PageVisit v(pages::page06());
    // The named byte array keeps the characters alive for the calls below, which take the box name
    // as a C string.
    const QByteArray box = name.toLatin1();
    v.type(box, "123");
    QCOMPARE(v.box(box)->text(), beforeDraw);
    v.random.push({300, 400});
    v.click("Command2");
    // Typing replaces the old content: the width box holds "3" after this draw, yet ends up with
    // "1".
    v.type(box, "123");
    QCOMPARE(v.box(box)->text(), afterDraw);
}

void Page06Test::hintHold_data() {
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<bool>("drawFirst");
    QTest::newRow("left, before any draw") << Qt::LeftButton << false;
    QTest::newRow("right, before any draw") << Qt::RightButton << false;
    QTest::newRow("left, after a draw") << Qt::LeftButton << true;
    QTest::newRow("right, after a draw") << Qt::RightButton << true;
}

void Page06Test::hintHold() {
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(bool, drawFirst);
    PageVisit v(pages::page06());
    if (drawFirst) {
        v.random.push({500, 500});
        v.click("Command2");
    }
    const QStringList items = {"Line10", "Line38", "Line39", "Line26", "Line32", "Label1", "Label12"};
    for (const QString &name : items)
        QVERIFY2(!v.item(qPrintable(name))->isVisible(), qPrintable(name));
    QCOMPARE(countPixels(v.page.get(), kDiameter, isRed), 0);
    // Focus is parked in a text box so that the checks below can show that neither pressing nor
    // releasing the hint button takes it away.
    v.box("Text1(1)")->setFocus();

    QPushButton *hint = v.button("Command6");
    // Press and release are sent separately because the hint is visible only while the button is
    // held; a full click would be over before anything could be checked.
    QTest::mousePress(hint, mouseButton);
    for (const QString &name : items)
        QVERIFY2(v.item(qPrintable(name))->isVisible(), qPrintable(name));
    // Visible items could still paint nothing, so the pixels are checked as well. The strip is
    // centred on x = 200 px, which is 3000 twips at 15 twips to the pixel.
    QVERIFY(countPixels(v.page.get(), kDiameter, isRed) > 0);
    QCOMPARE(v.label("Label12")->text(), QString("このように線を入れてみましょう"));
    QCOMPARE(v.page->focusWidget(), v.box("Text1(1)"));

    QTest::mouseRelease(hint, mouseButton);
    for (const QString &name : items)
        QVERIFY2(!v.item(qPrintable(name))->isVisible(), qPrintable(name));
    QCOMPARE(countPixels(v.page.get(), kDiameter, isRed), 0);
    QCOMPARE(v.page->focusWidget(), v.box("Text1(1)"));
}

// The half circle is a full circle whose left part is masked, so the test looks at pixels on both
// sides. The first strip, x = 158 to 195, includes the hidden left edge at 164.
void Page06Test::onlyTheRightHalfOfTheCircleShows() {
    PageVisit v(pages::page06());
    // The circle spans x = 164 ... 237 px around its centre line y = 100 px;
    // the mask covers everything left of x = 201 px.
    QCOMPARE(countPixels(v.page.get(), QRect(158, 94, 38, 13), isDark), 0);
    // Without this check the test would also pass if no circle were drawn at all.
    QVERIFY(countPixels(v.page.get(), QRect(230, 94, 12, 13), isDark) > 0);
}

void Page06Test::layout() {
    PageVisit v(pages::page06());
    QCOMPARE(v.page->size(), QSize(481, 446));

    // Spot checks of controls that no other test touches.
    QCOMPARE(v.box("Text3(0)")->geometry(), QRect(280, 136, 169, 36));
    // Font sizes are in pixels at 96 dots per inch: 27.75 × 96 / 72 = 37.
    QCOMPARE(v.label("Label8(1)")->font().pixelSize(), 37);  // 27.75 points
    QCOMPARE(v.label("Label8(1)")->geometry().topLeft(), QPoint(303, 224));
    QCOMPARE(v.label("Label4")->geometry(), QRect(8, 40, 65, 17));
    QCOMPARE(v.label("Label4")->toolTip(), QString("わかりやすい形にわけて計算しましょう"));
    QCOMPARE(v.label("Label1")->text(), QString("半円の直径になりますね！"));
    QCOMPARE(v.button("Command6")->text(), QString("ヒント"));
    QCOMPARE(v.button("Command2")->toolTip(), QString("（Ａｌｔ キー）＋ (Ｖ)"));
}

// The macro supplies main() with an application object. The moc output has to be included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(Page06Test)
#include "test_page06.moc"
