// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Page 4 driven as a pupil would: one drawn digit per figure with derived lengths, grading, maximum lengths.
#include "pagedefinitions.h"
#include "support/pagetesting.h"

#include <QSignalSpy>

using testing::PageVisit;

// The data slots feed the test slots of the same name, and each run opens the page afresh. Index 0
// in a control name belongs to the trapezoid and index 1 to the parallelogram, which has no second
// side and so leaves Text2(1) unused.
class Page04Test : public QObject {
    Q_OBJECT
private slots:
    void problems_data();
    void problems();
    void marksCompareTexts_data();
    void marksCompareTexts();
    void gradesBoxesAsTheyRead_data();
    void gradesBoxesAsTheyRead();
    void drawLimitsWhatCanBeTyped();
    void unusedBoxStaysHiddenAllVisit();
    void helpLabels();
    void contentsButtonIsCommand3();
    void layoutSpotChecks_data();
    void layoutSpotChecks();
};

// One digit is drawn per figure and the other lengths follow from it. A top side t gives height t
// + 1 and bottom side t + 4, so the area is (t + 2) × (t + 1). A parallelogram height h gives base
// h + 2. For t = 3 that is (3 + 7) × 4 ÷ 2 = 20, and for h = 6 it is 6 × 8 = 48.
void Page04Test::problems_data() {
    QTest::addColumn<int>("topDraw");
    QTest::addColumn<int>("heightDraw");
    QTest::addColumn<QStringList>("trapezoid");      // top side, height, bottom side
    QTest::addColumn<QStringList>("parallelogram");  // height, base
    QTest::addColumn<QString>("area0");
    QTest::addColumn<QString>("area1");
    // The ten trapezoids and the ten parallelograms.
    QTest::newRow("t0 h9") << 0 << 950 << QStringList{"0", "1", "4"} << QStringList{"9", "11"} << "2" << "99";
    // 1000 must give the digit 1 and 799 in the next row the digit 7: the leading digit counts,
    // with no rounding.
    QTest::newRow("t1 h8") << 1000 << 800 << QStringList{"1", "2", "5"} << QStringList{"8", "10"} << "6" << "80";
    QTest::newRow("t2 h7") << 200 << 799 << QStringList{"2", "3", "6"} << QStringList{"7", "9"} << "12" << "63";
    QTest::newRow("t3 h6") << 350 << 600 << QStringList{"3", "4", "7"} << QStringList{"6", "8"} << "20" << "48";
    QTest::newRow("t4 h5") << 400 << 500 << QStringList{"4", "5", "8"} << QStringList{"5", "7"} << "30" << "35";
    QTest::newRow("t5 h4") << 500 << 400 << QStringList{"5", "6", "9"} << QStringList{"4", "6"} << "42" << "24";
    QTest::newRow("t6 h3") << 600 << 300 << QStringList{"6", "7", "10"} << QStringList{"3", "5"} << "56" << "15";
    QTest::newRow("t7 h2") << 700 << 200 << QStringList{"7", "8", "11"} << QStringList{"2", "4"} << "72" << "8";
    QTest::newRow("t8 h1") << 800 << 1 << QStringList{"8", "9", "12"} << QStringList{"1", "3"} << "90" << "3";
    // The largest trapezoid, (9 + 13) × 10 ÷ 2 = 110, is paired with a parallelogram of height 0,
    // whose area is 0 although its base is 2.
    QTest::newRow("t9 h0") << 999 << 0 << QStringList{"9", "10", "13"} << QStringList{"0", "2"} << "110" << "0";
}

void Page04Test::problems() {
    QFETCH(int, topDraw);
    QFETCH(int, heightDraw);
    QFETCH(QStringList, trapezoid);
    QFETCH(QStringList, parallelogram);
    QFETCH(QString, area0);
    QFETCH(QString, area1);
    PageVisit v(pages::page04());
    // The trapezoid's top side is drawn first, then the parallelogram's height.
    v.random.push({topDraw, heightDraw});
    v.click("Command2");
    QVERIFY(v.random.values.empty());
    QCOMPARE(v.random.reseeds, 1);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces, which the preprocessor does not treat as grouping.
    QCOMPARE((QStringList{v.box("Text4(0)")->text(), v.box("Text1(0)")->text(), v.box("Text2(0)")->text()}), trapezoid);
    QCOMPARE((QStringList{v.box("Text4(1)")->text(), v.box("Text1(1)")->text()}), parallelogram);
    // The draw must not write into the box that the parallelogram does not use.
    QVERIFY(v.box("Text2(1)")->text().isEmpty());
    QCOMPARE(v.page->focusWidget(), v.box("Text3(0)"));

    v.type("Text3(0)", area0);
    v.type("Text3(1)", area1);
    v.click("Command1");
    QCOMPARE(v.answer(0), area0);
    QCOMPARE(v.answer(1), area1);
    QCOMPARE(v.mark(0), QString("○"));
    QCOMPARE(v.mark(1), QString("○"));
}

// The same number in another spelling gets ×, because typed text and answer text are compared as
// strings. Slot 0 is the trapezoid, slot 1 the parallelogram.
void Page04Test::marksCompareTexts_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mark");
    // Top side 9 gives 110, parallelogram height 9 gives 99.
    QTest::newRow("110") << 0 << "110" << "○";
    QTest::newRow("110.0") << 0 << "110.0" << "×";
    QTest::newRow("full-width 110") << 0 << "１１０" << "×";
    QTest::newRow("99") << 1 << "99" << "○";
    QTest::newRow("099") << 1 << "099" << "×";
}

void Page04Test::marksCompareTexts() {
    QFETCH(int, slot);
    QFETCH(QString, typed);
    QFETCH(QString, mark);
    PageVisit v(pages::page04());
    // Digit 9 for both figures gives 110 and 99, two different answers, so a mix-up of the two
    // slots would show in the marks.
    v.random.push({900, 900});
    v.click("Command2");
    v.type(slot == 0 ? "Text3(0)" : "Text3(1)", typed);
    v.click("Command1");
    QCOMPARE(v.mark(size_t(slot)), mark);
    QCOMPARE(v.mark(size_t(1 - slot)), QString("×"));  // left empty
}

// After the draw the trapezoid has sides 2 and 6 with height 3, and the parallelogram has height 3
// and base 5. Each row then changes at most one length, so the area of the other figure must stay
// as drawn.
void Page04Test::gradesBoxesAsTheyRead_data() {
    QTest::addColumn<bool>("drawFirst");  // top side 2, parallelogram height 3
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("area0");
    QTest::addColumn<QString>("area1");
    // Typing nothing into an answer box leaves the lengths alone: (2 + 6) × 3 ÷ 2 = 12 and 3 × 5 =
    // 15.
    QTest::newRow("as drawn") << true << "Text3(0)" << "" << "12" << "15";
    QTest::newRow("edited bottom side") << true << "Text2(0)" << "5" << "10.5" << "15";
    // The height stays 3 and the bottom side 6, giving (5 + 6) × 3 ÷ 2 = 16.5. Had they been
    // derived again from 5, the area would be 42.
    QTest::newRow("edited top side leaves the derived boxes") << true << "Text4(0)" << "5" << "16.5" << "15";
    QTest::newRow("edited height") << true << "Text1(0)" << "1" << "4" << "15";
    QTest::newRow("edited base") << true << "Text1(1)" << "2.5" << "12" << "7.5";
    // Reading stops at the letter, so the bottom side is 9 and the area (2 + 9) × 3 ÷ 2 = 16.5.
    QTest::newRow("text after a number") << true << "Text2(0)" << "9a" << "16.5" << "15";
    QTest::newRow("before any draw") << false << "Text3(0)" << "" << "0" << "0";
}

void Page04Test::gradesBoxesAsTheyRead() {
    QFETCH(bool, drawFirst);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, area0);
    QFETCH(QString, area1);
    PageVisit v(pages::page04());
    if (drawFirst) {
        v.random.push({200, 300});
        v.click("Command2");
    }
    // Typing has to follow the draw, which would otherwise overwrite the edited length.
    v.type(qPrintable(box), typed);
    v.click("Command1");
    QCOMPARE(v.answer(0), area0);
    QCOMPARE(v.answer(1), area1);
    // Checks that neither the edit nor the grading recomputed the derived height 2 + 1 and bottom
    // side 2 + 4. Rows that edit one of these two boxes are left out, since their text differs on
    // purpose.
    if (drawFirst && box != "Text1(0)" && box != "Text2(0)") {
        QCOMPARE(v.box("Text1(0)")->text(), QString("3"));
        QCOMPARE(v.box("Text2(0)")->text(), QString("6"));
    }
}

void Page04Test::drawLimitsWhatCanBeTyped() {
    PageVisit v(pages::page04());
    v.type("Text4(0)", "1234");
    QCOMPARE(v.box("Text4(0)")->text(), QString("1234"));  // no limit before a draw
    // The trapezoid's height box is limited to two characters from the start, unlike the top side
    // box above.
    v.type("Text1(0)", "123");
    QCOMPARE(v.box("Text1(0)")->text(), QString("12"));

    // 9 is the digit whose derived lengths are longest. A limit of one character on those boxes
    // would cut them, because QLineEdit also applies its maximum length to text set by the
    // program.
    v.random.push({900, 900});
    v.click("Command2");
    // The derived boxes were written in full: 10, 13 and 11.
    QCOMPARE(v.box("Text1(0)")->text(), QString("10"));
    QCOMPARE(v.box("Text2(0)")->text(), QString("13"));
    QCOMPARE(v.box("Text1(1)")->text(), QString("11"));
    // The two drawn boxes now take one character. A 6 means the whole sample was kept, not that
    // the box has a limit of six.
    const std::pair<const char *, int> kept[] = {{"Text4(0)", 1}, {"Text4(1)", 1}, {"Text1(0)", 2}, {"Text2(0)", 2},
                                                 {"Text1(1)", 6}, {"Text3(0)", 6}, {"Text3(1)", 6}};
    for (const auto &[name, n] : kept) {
        v.type(name, "123456");
        QCOMPARE(v.box(name)->text(), QString("123456").left(n));
    }
}

// Checks the hidden pair at every stage of a visit: on opening, after a draw, after grading, while
// Command4 is held and after its release.
void Page04Test::unusedBoxStaysHiddenAllVisit() {
    PageVisit v(pages::page04());
    // The lambda captures by reference and looks the controls up again at each call, so it reports
    // the state at that moment.
    const auto hidden = [&] { return !v.item("Text2(1)")->isVisible() && !v.item("Label3(1)")->isVisible(); };
    QVERIFY(hidden());
    v.random.push({400, 500});
    v.click("Command2");
    QVERIFY(hidden());
    v.click("Command1");
    QVERIFY(hidden());
    QPushButton *check = v.button("Command4");
    // Press and release are sent separately so that the page can be examined while the button is
    // down.
    QTest::mousePress(check, Qt::RightButton);
    // Shows that the hold did reveal something. It also proves that the page is on screen, without
    // which isVisible() would be false for every control and the hidden checks would pass for
    // nothing.
    QVERIFY(v.item("Label7(1)")->isVisible());
    QVERIFY(hidden());
    QTest::mouseRelease(check, Qt::RightButton);
    QVERIFY(hidden());
}

// Unlike the other help labels, these two are left-aligned, and Label1 keeps its size.
void Page04Test::helpLabels() {
    PageVisit v(pages::page04());
    for (const char *name : {"Label1", "Label4"})
        QVERIFY2(v.label(name)->alignment() & Qt::AlignLeft, name);
    QVERIFY(!v.page->label("Label1")->isAutoSize());
    QVERIFY(v.page->label("Label4")->isAutoSize());
}

// On this page Command3 leads to the contents, whereas on page 3 the button of that name draws a
// problem, so the control name alone does not tell its role.
void Page04Test::contentsButtonIsCommand3() {
    PageVisit v(pages::page04());
    // A spy records from its construction onwards, so both have to exist before the first click.
    QSignalSpy contents(v.page.get(), &pages::ExercisePage::contentsRequested);
    QSignalSpy exit(v.page.get(), &pages::ExercisePage::exitRequested);
    v.click("Command3");
    QCOMPARE(contents.count(), 1);
    // A draw would have put a digit into the top side box.
    QVERIFY(v.box("Text4(0)")->text().isEmpty());  // no draw
    v.click("Command5");
    QCOMPARE(exit.count(), 1);
}

void Page04Test::layoutSpotChecks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<int>("fontPixels");
    QTest::newRow("Command2") << "Command2" << "QPushButton" << QRect(8, 408, 65, 33) << "出題(&V)"
                              << "（Ａｌｔ キー）＋ (Ｖ)" << 12;
    QTest::newRow("Command1") << "Command1" << "QPushButton" << QRect(80, 408, 73, 33) << "さいてん(&X)" << "" << 12;
    QTest::newRow("Command3") << "Command3" << "QPushButton" << QRect(328, 408, 49, 33) << "目次" << "" << 12;
    QTest::newRow("Text4(0)") << "Text4(0)" << "QLineEdit" << QRect(176, 32, 41, 25) << "" << "" << 16;
    QTest::newRow("Text3(1)") << "Text3(1)" << "QLineEdit" << QRect(304, 336, 129, 31) << "" << "" << 27;
    QTest::newRow("Label1") << "Label1" << "toolkit::CaptionLabel" << QRect(8, 232, 137, 17) << "平行四辺形　ヘルプ？？"
                            << "底辺×高さ" << 12;
    // Label4 is auto-sized, as helpLabels() checks, so its geometry row depends on caption and
    // font; Label1 keeps the fixed size of its row.
    QTest::newRow("Label4") << "Label4" << "toolkit::CaptionLabel" << QRect(16, 48, 90, 12) << "台形　ヘルプ？？"
                            << "（上辺＋下辺）×高さ÷２" << 12;
    QTest::newRow("Label12") << "Label12" << "toolkit::CaptionLabel" << QRect(88, 64, 201, 121) << "" << "" << 12;
}

void Page04Test::layoutSpotChecks() {
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, pixels);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);
    QFETCH(int, fontPixels);
    PageVisit v(pages::page04());
    QWidget *w = v.item(qPrintable(name));
    // A missing match reports the widget's real class name, and subclasses of the named class
    // pass.
    QVERIFY2(w->inherits(qPrintable(className)), w->metaObject()->className());
    QCOMPARE(w->geometry(), pixels);
    QCOMPARE(w->toolTip(), tooltip);
    QCOMPARE(w->font().pixelSize(), fontPixels);
    // Captions are compared for buttons and labels; the caption column of a line edit row is
    // ignored.
    if (auto *b = qobject_cast<QPushButton *>(w))
        QCOMPARE(b->text(), caption);
    else if (auto *l = qobject_cast<QLabel *>(w))
        QCOMPARE(l->text(), caption);
}

QTEST_MAIN(Page04Test)
#include "test_page04.moc"
