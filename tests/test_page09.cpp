// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Page 9 driven as a pupil would: the slanted quadrilateral's draws, grading and hint.
#include "pagedefinitions.h"
#include "support/pagetesting.h"

#include <QSet>

using testing::kNoDraw;
using testing::PageVisit;

// Drives page 9 through the controls a pupil uses, each test on a fresh PageVisit with chosen
// random values in place of chance. A draw turns one digit into the eight side lengths and empties
// Text7. Command1 then grades from whatever the boxes hold at that moment: the four corner
// triangles go into Label2, the rectangle around them into Label3, and the difference is the
// answer. The data methods carry the expected texts, and later tests cover the input limit, the
// hint, the camouflaged labels, the shortcuts and the layout.
class Page09Test : public QObject {
    Q_OBJECT
private slots:
    void everyDraw_data();
    void everyDraw();
    void gradesBoxesAsTheyRead_data();
    void gradesBoxesAsTheyRead();
    void marksCompareTexts_data();
    void marksCompareTexts();
    void onlyTheDrawnPieceIsLimited();
    void hintHold_data();
    void hintHold();
    void partialAreasShowNothing();
    void accessKeys();
    void layoutIsSound();
};

// Each length is a multiple of the drawn digit d: Text2 is 1.5d, Text3 and Text4 are 2d, Text5 and
// Text6 2.5d, Text8 is d and Text9 3.5d. For d = 1 the corners give (1 × 1.5 + 3.5 × 1 + 2 × 2 +
// 2.5 × 2.5) / 2 = 7.625, the rectangle 4.5 × 3.5 = 15.75, and the area 15.75 − 7.625 = 8.125.
void Page09Test::everyDraw_data() {
    QTest::addColumn<int>("drawn");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("text2");
    QTest::addColumn<QString>("text3and4");
    QTest::addColumn<QString>("text5and6");
    QTest::addColumn<QString>("text9");
    QTest::addColumn<QString>("triangles");
    QTest::addColumn<QString>("rectangle");
    QTest::addColumn<QString>("area");
    QTest::newRow("0") << 0 << "0" << "0" << "0" << "0" << "0" << "0" << "0" << "0";
    // The first digit of the random value as written is the one drawn: 1000 gives 1, and further
    // down 35 gives 3 and 487 gives 4.
    QTest::newRow("1 from 1000") << 1000 << "1" << "1.5" << "2" << "2.5" << "3.5" << "7.625" << "15.75" << "8.125";
    QTest::newRow("2") << 2 << "2" << "3" << "4" << "5" << "7" << "30.5" << "63" << "32.5";
    QTest::newRow("3 from 35") << 35 << "3" << "4.5" << "6" << "7.5" << "10.5" << "68.625" << "141.75" << "73.125";
    QTest::newRow("4 from 487") << 487 << "4" << "6" << "8" << "10" << "14" << "122" << "252" << "130";
    QTest::newRow("5") << 5 << "5" << "7.5" << "10" << "12.5" << "17.5" << "190.625" << "393.75" << "203.125";
    QTest::newRow("6 from 699") << 699 << "6" << "9" << "12" << "15" << "21" << "274.5" << "567" << "292.5";
    QTest::newRow("7 from 750") << 750 << "7" << "10.5" << "14" << "17.5" << "24.5" << "373.625" << "771.75" << "398.125";
    QTest::newRow("8 from 80") << 80 << "8" << "12" << "16" << "20" << "28" << "488" << "1008" << "520";
    QTest::newRow("9 from 999") << 999 << "9" << "13.5" << "18" << "22.5" << "31.5" << "617.625" << "1275.75" << "658.125";
}

void Page09Test::everyDraw() {
    QFETCH(int, drawn);
    QFETCH(QString, d);
    QFETCH(QString, text2);
    QFETCH(QString, text3and4);
    QFETCH(QString, text5and6);
    QFETCH(QString, text9);
    QFETCH(QString, triangles);
    QFETCH(QString, rectangle);
    QFETCH(QString, area);
    PageVisit v(pages::page09());
    // Stale text goes in first, so that the empty Text7 found below proves the draw cleared it.
    v.type("Text7", "12");
    v.drawWith(drawn);
    QVERIFY(v.random.values.empty());
    QCOMPARE(v.random.reseeds, 1);
    QCOMPARE(v.box("Text1")->text(), d);
    QCOMPARE(v.box("Text2")->text(), text2);
    QCOMPARE(v.box("Text3")->text(), text3and4);
    QCOMPARE(v.box("Text4")->text(), text3and4);
    QCOMPARE(v.box("Text5")->text(), text5and6);
    QCOMPARE(v.box("Text6")->text(), text5and6);
    QCOMPARE(v.box("Text8")->text(), d);
    QCOMPARE(v.box("Text9")->text(), text9);
    QCOMPARE(v.box("Text7")->text(), QString());
    QCOMPARE(v.page->focusWidget(), v.box("Text7"));
    QCOMPARE(v.label("Label2")->text(), QString("Label2"));  // untouched until a grading
    QCOMPARE(v.label("Label3")->text(), QString("Label3"));

    v.type("Text7", area);
    v.click("Command1");
    QCOMPARE(v.label("Label2")->text(), triangles);
    QCOMPARE(v.label("Label3")->text(), rectangle);
    QCOMPARE(v.answer(0), area);
    QCOMPARE(v.mark(0), QString("○"));
}

// The edits come after the draw while the other boxes keep their drawn lengths, so a row shows
// which areas depend on a box. With d = 7, Text9 = 25 widens the rectangle to (7 + 25) × 24.5 =
// 784 and raises the corners by 0.5 × 7 / 2 = 1.75, whereas Text8 = 10 moves the corners alone and
// leaves 771.75.
void Page09Test::gradesBoxesAsTheyRead_data() {
    QTest::addColumn<int>("drawn");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("triangles");
    QTest::addColumn<QString>("rectangle");
    QTest::addColumn<QString>("area");
    QTest::newRow("nothing drawn") << kNoDraw << QStringList{} << "0" << "0" << "0";
    QTest::newRow("top right piece edited") << 750 << QStringList{"Text9=25"} << "375.375" << "784" << "408.625";
    QTest::newRow("drawn piece edited") << 750 << QStringList{"Text1=1"} << "342.125" << "624.75" << "282.625";
    QTest::newRow("right upper piece edited") << 750 << QStringList{"Text8=10"} << "410.375" << "771.75"
                                              << "361.375";
    // Empty boxes count as 0, so the products are 0 × −1, a negative zero in floating point. The
    // labels must still read 0 and not -0.
    QTest::newRow("negative zero partial areas")
        << kNoDraw << QStringList{"Text2=-1", "Text3=-1", "Text5=-1", "Text8=-1"} << "0" << "0" << "0";
}

void Page09Test::gradesBoxesAsTheyRead() {
    QFETCH(int, drawn);
    QFETCH(QStringList, edits);
    QFETCH(QString, triangles);
    QFETCH(QString, rectangle);
    QFETCH(QString, area);
    PageVisit v(pages::page09());
    v.drawWith(drawn);
    v.typeEdits(edits);
    v.click("Command1");
    QCOMPARE(v.label("Label2")->text(), triangles);
    QCOMPARE(v.label("Label3")->text(), rectangle);
    QCOMPARE(v.answer(0), area);
}

void Page09Test::marksCompareTexts_data() {
    QTest::addColumn<int>("drawn");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mark");
    QTest::newRow("exact") << 750 << "398.125" << "○";
    QTest::newRow("rounded") << 750 << "398.13" << "×";
    QTest::newRow("trailing blank") << 750 << "398.125 " << "×";
    QTest::newRow("full-width digits") << 750 << "３９８．１２５" << "×";
    // The value 1000 draws d = 1, whose area is 8.125. The same number with a leading zero is a
    // different text and so a wrong answer.
    QTest::newRow("leading zero") << 1000 << "08.125" << "×";
    // With empty boxes the area is 0, yet an empty answer does not pass for it.
    QTest::newRow("empty before any draw") << kNoDraw << "" << "×";
    QTest::newRow("0 before any draw") << kNoDraw << "0" << "○";
}

void Page09Test::marksCompareTexts() {
    QFETCH(int, drawn);
    QFETCH(QString, typed);
    QFETCH(QString, mark);
    PageVisit v(pages::page09());
    v.drawWith(drawn);
    v.type("Text7", typed);
    v.click("Command1");
    QCOMPARE(v.box("Text7")->text(), typed);
    QCOMPARE(v.mark(0), mark);
}

// A draw limits Text1 to one character. The derived boxes must stay free of that limit, since
// their lengths can need more, such as 24.5 for d = 7.
void Page09Test::onlyTheDrawnPieceIsLimited() {
    PageVisit v(pages::page09());
    v.type("Text1", "12");
    QCOMPARE(v.box("Text1")->text(), QString("12"));

    v.drawWith(750);
    v.type("Text1", "12");
    QCOMPARE(v.box("Text1")->text(), QString("1"));
    for (const char *name : {"Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9"}) {
        v.type(name, "123.25");
        QCOMPARE(v.box(name)->text(), QString("123.25"));
    }
    v.drawWith(300);
    v.type("Text1", "45");
    QCOMPARE(v.box("Text1")->text(), QString("4"));
}

void Page09Test::hintHold_data() {
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
}

void Page09Test::hintHold() {
    QFETCH(Qt::MouseButton, mouseButton);
    const QStringList hints{"Label1", "Shape1", "Line29", "Line30", "Line31", "Line32"};
    PageVisit v(pages::page09());
    // The focus is put elsewhere beforehand, so the checks below notice a hint button that takes
    // it on the press or on the release.
    v.box("Text4")->setFocus();
    for (const QString &name : hints)
        QVERIFY2(!v.item(qPrintable(name))->isVisible(), qPrintable(name));

    QPushButton *hint = v.button("Command3");
    QTest::mousePress(hint, mouseButton);
    for (const QString &name : hints)
        QVERIFY2(v.item(qPrintable(name))->isVisible(), qPrintable(name));
    QVERIFY(!v.item("Label7(0)")->isVisible());
    QCOMPARE(v.page->focusWidget(), v.box("Text4"));

    QTest::mouseRelease(hint, mouseButton);
    for (const QString &name : hints)
        QVERIFY2(!v.item(qPrintable(name))->isVisible(), qPrintable(name));
    // Line1 is part of the figure, not of the hint, so the release must leave it on show.
    QVERIFY(v.item("Line1")->isVisible());
    QCOMPARE(v.page->focusWidget(), v.box("Text4"));
}

void Page09Test::partialAreasShowNothing() {
    PageVisit v(pages::page09());
    v.drawWith(750);
    v.click("Command1");
    // The label must hold a text, or a scan that finds no ink would prove nothing.
    QCOMPARE(v.label("Label2")->text(), QString("373.625"));
    const QImage shot = v.page->grab().toImage();
    const QRgb window = qRgb(192, 192, 255);
    for (const char *name : {"Label2", "Label3"}) {
        QWidget *w = v.item(name);
        QVERIFY2(w->isVisible(), name);
        const QRect r = w->geometry();
        // QRect's bottom and right name the last pixels inside it, hence the <=. The geometry
        // indexes the grabbed image directly, which needs controls placed straight on the page and
        // one image pixel per widget pixel.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (shot.pixel(x, y) != window)
                    QFAIL(qPrintable(QString("%1 shows something at %2,%3").arg(name).arg(x).arg(y)));
    }
}

void Page09Test::accessKeys() {
    PageVisit v(pages::page09());
    // Qt runs shortcuts for the active window, so without this wait the keys could go nowhere.
    QVERIFY(QTest::qWaitForWindowActive(v.page.get()));
    v.random.push({600});
    QTest::keyClick(v.page->windowHandle(), Qt::Key_V, Qt::AltModifier);
    // The shortcut's click takes effect a moment later, so the result is polled. 600 draws d = 6,
    // and Text9 is 3.5 × 6 = 21.
    QTRY_COMPARE(v.box("Text9")->text(), QString("21"));
    QTest::keyClicks(v.box("Text7"), "292.5");
    QTest::keyClick(v.page->windowHandle(), Qt::Key_X, Qt::AltModifier);
    QTRY_COMPARE(v.mark(0), QString("○"));
}

void Page09Test::layoutIsSound() {
    const pages::PageDefinition &def = pages::page09();
    PageVisit v(def);
    QCOMPARE(v.page->windowTitle(), QString("面積9"));
    QCOMPARE(v.page->size(), QSize(551, 446));
    // Controls are looked up by name, so a name used twice would leave one of them out of reach.
    QSet<QString> names;
    for (const toolkit::Control &c : def.window.controls) {
        QVERIFY2(!names.contains(c.name), c.name);
        names.insert(c.name);
        QVERIFY2(v.page->rect().contains(v.item(c.name)->geometry()), c.name);
    }
    for (const char *name : def.hintItems)
        QVERIFY2(names.contains(name), name);
    QCOMPARE(v.item("Shape1")->geometry(), QRect(112, 104, 217, 169));
    QCOMPARE(v.item("Text9")->geometry(), QRect(208, 56, 65, 18));
    QCOMPARE(v.label("Label1")->text(), QString("大きな長方形と４個の三角形で考えてみてください"));
    QCOMPARE(v.button("Command2")->toolTip(), QString("（Ａｌｔ キー）＋ (Ｖ)"));
    QVERIFY(v.button("Command1")->toolTip().isEmpty());
}

// Supplies main(). The moc output has to be included here because the Q_OBJECT class is declared
// in a .cpp and not in a header.
QTEST_MAIN(Page09Test)
#include "test_page09.moc"
