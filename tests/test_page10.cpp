// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Page 10 driven as a pupil would: the notched trapezoid's draws, grading and hint.
#include "pagedefinitions.h"
#include "support/pagetesting.h"

#include <QSet>

using testing::kNoDraw;
using testing::PageVisit;

// Puts page 10 through draws, gradings, mouse holds and access keys, each test on its own
// PageVisit with the random values chosen in advance. One drawn digit sets every length on the
// page. Grading reads the boxes as they stand: the big trapezoid's area goes into Label2, the two
// triangles to be taken away into Label3, and the answer is their difference. Rows that edit a box
// after the draw pin down which boxes count, and the remaining tests cover the input limit, the
// controls that must stay unseen, and the layout.
class Page10Test : public QObject {
    Q_OBJECT
private slots:
    void everyDraw_data();
    void everyDraw();
    void gradesBoxesAsTheyRead_data();
    void gradesBoxesAsTheyRead();
    void marksCompareTexts_data();
    void marksCompareTexts();
    void onlyTheDrawnEdgeIsLimited();
    void hintHold_data();
    void hintHold();
    void unseenControlsShowNothing();
    void accessKeys();
    void layoutIsSound();
};

// Text2 and Text6 are 4d, Text3 is 6d, Text4 9d, Text5 and Text8 3d and Text9 3.5d. For d = 1 the
// height is Text5 + Text6 = 7, the trapezoid (6 + 9) / 2 × 7 = 52.5, the triangles (1 × 3 + 4 × 7)
// / 2 = 15.5, and the area 52.5 − 15.5 = 37. The areas grow with the square of d, so d = 2 gives 4
// × 37 = 148.
void Page10Test::everyDraw_data() {
    QTest::addColumn<int>("drawn");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("text2and6");
    QTest::addColumn<QString>("text3");
    QTest::addColumn<QString>("text4");
    QTest::addColumn<QString>("text5and8");
    QTest::addColumn<QString>("text9");
    QTest::addColumn<QString>("trapezoid");
    QTest::addColumn<QString>("triangles");
    QTest::addColumn<QString>("area");
    QTest::newRow("0") << 0 << "0" << "0" << "0" << "0" << "0" << "0" << "0" << "0" << "0";
    QTest::newRow("1 from 1000") << 1000 << "1" << "4" << "6" << "9" << "3" << "3.5" << "52.5" << "15.5" << "37";
    QTest::newRow("2") << 2 << "2" << "8" << "12" << "18" << "6" << "7" << "210" << "62" << "148";
    QTest::newRow("3 from 35") << 35 << "3" << "12" << "18" << "27" << "9" << "10.5" << "472.5" << "139.5" << "333";
    QTest::newRow("4 from 487") << 487 << "4" << "16" << "24" << "36" << "12" << "14" << "840" << "248" << "592";
    QTest::newRow("5") << 5 << "5" << "20" << "30" << "45" << "15" << "17.5" << "1312.5" << "387.5" << "925";
    QTest::newRow("6 from 699") << 699 << "6" << "24" << "36" << "54" << "18" << "21" << "1890" << "558" << "1332";
    QTest::newRow("7 from 750") << 750 << "7" << "28" << "42" << "63" << "21" << "24.5" << "2572.5" << "759.5" << "1813";
    QTest::newRow("8 from 80") << 80 << "8" << "32" << "48" << "72" << "24" << "28" << "3360" << "992" << "2368";
    // 999 and 1000 are neighbours as numbers but draw 9 and 1, because the first written digit
    // counts, not the size of the value.
    QTest::newRow("9 from 999") << 999 << "9" << "36" << "54" << "81" << "27" << "31.5" << "4252.5" << "1255.5" << "2997";
}

void Page10Test::everyDraw() {
    QFETCH(int, drawn);
    QFETCH(QString, d);
    QFETCH(QString, text2and6);
    QFETCH(QString, text3);
    QFETCH(QString, text4);
    QFETCH(QString, text5and8);
    QFETCH(QString, text9);
    QFETCH(QString, trapezoid);
    QFETCH(QString, triangles);
    QFETCH(QString, area);
    PageVisit v(pages::page10());
    v.type("Text7", "12");
    v.drawWith(drawn);
    // The queue held one value, so an empty queue shows that the draw used it.
    QVERIFY(v.random.values.empty());
    QCOMPARE(v.random.reseeds, 1);
    QCOMPARE(v.box("Text1")->text(), d);
    QCOMPARE(v.box("Text2")->text(), text2and6);
    QCOMPARE(v.box("Text3")->text(), text3);
    QCOMPARE(v.box("Text4")->text(), text4);
    QCOMPARE(v.box("Text5")->text(), text5and8);
    QCOMPARE(v.box("Text6")->text(), text2and6);
    QCOMPARE(v.box("Text8")->text(), text5and8);
    QCOMPARE(v.box("Text9")->text(), text9);
    QCOMPARE(v.box("Text7")->text(), QString());
    QCOMPARE(v.page->focusWidget(), v.box("Text7"));
    QCOMPARE(v.label("Label2")->text(), QString("Label2"));  // untouched until a grading
    QCOMPARE(v.label("Label3")->text(), QString("Label3"));

    // The expected area is typed as the pupil's answer, so the mark below comes out right when the
    // grading arrives at the very same text.
    v.type("Text7", area);
    v.click("Command1");
    QCOMPARE(v.label("Label2")->text(), trapezoid);
    QCOMPARE(v.label("Label3")->text(), triangles);
    QCOMPARE(v.answer(0), area);
    QCOMPARE(v.mark(0), QString("○"));
}

void Page10Test::gradesBoxesAsTheyRead_data() {
    QTest::addColumn<int>("drawn");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("trapezoid");
    QTest::addColumn<QString>("triangles");
    QTest::addColumn<QString>("area");
    QTest::newRow("nothing drawn") << kNoDraw << QStringList{} << "0" << "0" << "0";
    // Text8 and Text5 are drawn alike as 3d. Changing Text8 alone shows that the formulas take the
    // height from Text5, since none of the three areas moves.
    QTest::newRow("the unneeded length does not count") << 750 << QStringList{"Text8=50"} << "2572.5" << "759.5"
                                                        << "1813";
    QTest::newRow("the unseen box does not count") << 750 << QStringList{"Text9=1"} << "2572.5" << "759.5" << "1813";
    // Text1 belongs to one triangle only: with d = 7 the triangles become (1 × 21 + 28 × 49) / 2 =
    // 696.5 and the trapezoid keeps its 2572.5.
    QTest::newRow("short edge edited") << 750 << QStringList{"Text1=1"} << "2572.5" << "696.5" << "1876";
    // 35 draws d = 3. Text5 enters both areas: with 10 in it the height is 10 + 12 = 22, the
    // trapezoid (18 + 27) / 2 × 22 = 495 and the triangles (3 × 10 + 12 × 22) / 2 = 147.
    QTest::newRow("upper height edited") << 35 << QStringList{"Text5=10"} << "495" << "147" << "348";
    // The undrawn sides count as 0 and are multiplied by negative heights, which gives a negative
    // zero; it must be shown as plain 0.
    QTest::newRow("negative zero partial areas") << kNoDraw << QStringList{"Text5=-1", "Text6=-1"} << "0" << "0"
                                                 << "0";
}

void Page10Test::gradesBoxesAsTheyRead() {
    QFETCH(int, drawn);
    QFETCH(QStringList, edits);
    QFETCH(QString, trapezoid);
    QFETCH(QString, triangles);
    QFETCH(QString, area);
    PageVisit v(pages::page10());
    v.drawWith(drawn);
    v.typeEdits(edits);
    v.click("Command1");
    QCOMPARE(v.label("Label2")->text(), trapezoid);
    QCOMPARE(v.label("Label3")->text(), triangles);
    QCOMPARE(v.answer(0), area);
}

void Page10Test::marksCompareTexts_data() {
    QTest::addColumn<int>("drawn");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mark");
    QTest::newRow("exact") << 750 << "1813" << "○";
    // A whole-number area is shown without a decimal point, so the equal number 1813.0 does not
    // match it.
    QTest::newRow("decimal zero") << 750 << "1813.0" << "×";
    QTest::newRow("trailing blank") << 750 << "1813 " << "×";
    QTest::newRow("full-width digits") << 750 << "１８１３" << "×";
    QTest::newRow("empty before any draw") << kNoDraw << "" << "×";
    QTest::newRow("0 before any draw") << kNoDraw << "0" << "○";
}

void Page10Test::marksCompareTexts() {
    QFETCH(int, drawn);
    QFETCH(QString, typed);
    QFETCH(QString, mark);
    PageVisit v(pages::page10());
    v.drawWith(drawn);
    v.type("Text7", typed);
    v.click("Command1");
    QCOMPARE(v.box("Text7")->text(), typed);
    QCOMPARE(v.mark(0), mark);
}

void Page10Test::onlyTheDrawnEdgeIsLimited() {
    PageVisit v(pages::page10());
    v.type("Text1", "12");
    QCOMPARE(v.box("Text1")->text(), QString("12"));

    v.drawWith(750);
    v.type("Text1", "12");
    QCOMPARE(v.box("Text1")->text(), QString("1"));
    // Each box but Text1 is tried, the answer box Text7 included. 123.25 is longer than any drawn
    // length, so a limit set by mistake would cut it.
    for (const char *name : {"Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9"}) {
        v.type(name, "123.25");
        QCOMPARE(v.box(name)->text(), QString("123.25"));
    }
    // A second draw replaces the edited texts and must leave the one-character limit in force: of
    // 45 the 4 stays.
    v.drawWith(300);
    v.type("Text1", "45");
    QCOMPARE(v.box("Text1")->text(), QString("4"));
}

void Page10Test::hintHold_data() {
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
}

void Page10Test::hintHold() {
    QFETCH(Qt::MouseButton, mouseButton);
    const QStringList hints{"Label1", "Line29", "Line30", "Line33", "Line34", "Line35", "Line36"};
    PageVisit v(pages::page10());
    v.box("Text3")->setFocus();
    for (const QString &name : hints)
        QVERIFY2(!v.item(qPrintable(name))->isVisible(), qPrintable(name));

    QPushButton *hint = v.button("Command3");
    // Press and release are sent apart, because the hint lasts while the button is down and has to
    // be inspected in between.
    QTest::mousePress(hint, mouseButton);
    for (const QString &name : hints)
        QVERIFY2(v.item(qPrintable(name))->isVisible(), qPrintable(name));
    QVERIFY(!v.item("Label7(0)")->isVisible());
    QCOMPARE(v.page->focusWidget(), v.box("Text3"));

    QTest::mouseRelease(hint, mouseButton);
    for (const QString &name : hints)
        QVERIFY2(!v.item(qPrintable(name))->isVisible(), qPrintable(name));
    QVERIFY(v.item("Line31")->isVisible());
    QCOMPARE(v.page->focusWidget(), v.box("Text3"));
}

// The partial-area labels, the two unused labels and Text9 hold texts yet
// paint only the window's colour.
void Page10Test::unseenControlsShowNothing() {
    PageVisit v(pages::page10());
    v.drawWith(750);
    v.click("Command1");
    QCOMPARE(v.label("Label3")->text(), QString("759.5"));
    QCOMPARE(v.box("Text9")->text(), QString("24.5"));
    const QImage shot = v.page->grab().toImage();
    const QRgb window = qRgb(192, 192, 255);
    for (const char *name : {"Label2", "Label3", "Label4", "Label10", "Text9"}) {
        QWidget *w = v.item(name);
        // A hidden control would pass the pixel scan for the wrong reason, so each must be visible
        // before its area is read.
        QVERIFY2(w->isVisible(), name);
        const QRect r = w->geometry();
        // Both bounds are inclusive, since bottom() and right() are the last pixels of the
        // rectangle. The first pixel of another colour ends the test and is reported with its
        // place.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (shot.pixel(x, y) != window)
                    QFAIL(qPrintable(QString("%1 shows something at %2,%3").arg(name).arg(x).arg(y)));
    }
}

void Page10Test::accessKeys() {
    PageVisit v(pages::page10());
    QVERIFY(QTest::qWaitForWindowActive(v.page.get()));
    v.random.push({600});
    QTest::keyClick(v.page->windowHandle(), Qt::Key_V, Qt::AltModifier);
    // 600 draws d = 6, so Text4 is 9 × 6 = 54 and the area typed next is 37 × 36 = 1332. The
    // shortcut acts with a delay, hence the polling.
    QTRY_COMPARE(v.box("Text4")->text(), QString("54"));
    QTest::keyClicks(v.box("Text7"), "1332");
    QTest::keyClick(v.page->windowHandle(), Qt::Key_X, Qt::AltModifier);
    QTRY_COMPARE(v.mark(0), QString("○"));
}

void Page10Test::layoutIsSound() {
    const pages::PageDefinition &def = pages::page10();
    PageVisit v(def);
    QCOMPARE(v.page->windowTitle(), QString("面積10"));
    QCOMPARE(v.page->size(), QSize(551, 446));
    QSet<QString> names;
    for (const toolkit::Control &c : def.window.controls) {
        QVERIFY2(!names.contains(c.name), c.name);
        names.insert(c.name);
        QVERIFY2(v.page->rect().contains(v.item(c.name)->geometry()), c.name);
    }
    // The hint works from a list of names, and each must match a control from the table, which the
    // loop above has collected.
    for (const char *name : def.hintItems)
        QVERIFY2(names.contains(name), name);
    QCOMPARE(v.item("Label12")->geometry(), QRect(16, 56, 417, 281));
    QCOMPARE(v.item("Text9")->geometry(), QRect(328, 32, 65, 18));
    QCOMPARE(v.label("Label1")->text(), QString("大きな台形と２個の三角形で考えてみてください"));
    // The tooltip tells the pupil the shortcut that accessKeys presses, Alt+V, so the two have to
    // change together.
    QCOMPARE(v.button("Command2")->toolTip(), QString("（Ａｌｔ キー）＋ (Ｖ)"));
    QVERIFY(v.button("Command1")->toolTip().isEmpty());
}

// The macro defines main() for this one test class; the moc file follows because the class is
// declared in this source file.
QTEST_MAIN(Page10Test)
#include "test_page10.moc"
