// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Page 8 driven as a pupil would: the running track's draws, grading and hint.
#include "pagedefinitions.h"
#include "support/pagetesting.h"

#include <QSet>

using testing::kNoDraw;
using testing::PageVisit;

// Most tests follow one path: draw, type, grade, then read labels, answer and mark. kNoDraw in a
// table stands for grading a page on which nothing was drawn.
class Page08Test : public QObject {
    Q_OBJECT
private slots:
    void everyDraw_data();
    void everyDraw();
    void gradesBoxesAsTheyRead_data();
    void gradesBoxesAsTheyRead();
    void marksCompareTexts_data();
    void marksCompareTexts();
    void onlyTheHeightIsLimited();
    void hintHold_data();
    void hintHold();
    void unseenControlsShowNothing();
    void accessKeys();
    void layoutIsSound();
};

// The leading digit h sets the height, and the length is 2.5h. The circle is 3.14 × (h / 2)², the
// rectangle (length - height) × height, and the area their sum. For 750, h is 7: 3.14 × 12.25 =
// 38.465, (17.5 - 7) × 7 = 73.5, together 111.965. Text3 to Text6 receive 1.5h, 2h, 3.5h and 3.5h.
void Page08Test::everyDraw_data() {
    QTest::addColumn<int>("drawn");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("text3");
    QTest::addColumn<QString>("text4");
    QTest::addColumn<QString>("text5and6");
    QTest::addColumn<QString>("circle");
    QTest::addColumn<QString>("rectangle");
    QTest::addColumn<QString>("area");
    QTest::newRow("0") << 0 << "0" << "0" << "0" << "0" << "0" << "0" << "0" << "0";
    QTest::newRow("1 from 1000") << 1000 << "1" << "2.5" << "1.5" << "2" << "3.5" << "0.785" << "1.5" << "2.285";
    QTest::newRow("2") << 2 << "2" << "5" << "3" << "4" << "7" << "3.14" << "6" << "9.14";
    QTest::newRow("3 from 35") << 35 << "3" << "7.5" << "4.5" << "6" << "10.5" << "7.065" << "13.5" << "20.565";
    QTest::newRow("4 from 487") << 487 << "4" << "10" << "6" << "8" << "14" << "12.56" << "24" << "36.56";
    QTest::newRow("5") << 5 << "5" << "12.5" << "7.5" << "10" << "17.5" << "19.625" << "37.5" << "57.125";
    QTest::newRow("6 from 699") << 699 << "6" << "15" << "9" << "12" << "21" << "28.26" << "54" << "82.26";
    QTest::newRow("7 from 750") << 750 << "7" << "17.5" << "10.5" << "14" << "24.5" << "38.465" << "73.5" << "111.965";
    QTest::newRow("8 from 80") << 80 << "8" << "20" << "12" << "16" << "28" << "50.24" << "96" << "146.24";
    QTest::newRow("9 from 999") << 999 << "9" << "22.5" << "13.5" << "18" << "31.5" << "63.585" << "121.5" << "185.085";
}

void Page08Test::everyDraw() {
    QFETCH(int, drawn);
    QFETCH(QString, height);
    QFETCH(QString, length);
    QFETCH(QString, text3);
    QFETCH(QString, text4);
    QFETCH(QString, text5and6);
    QFETCH(QString, circle);
    QFETCH(QString, rectangle);
    QFETCH(QString, area);
    PageVisit v(pages::page08());
    // The old answer is typed first so that the later check for an empty Text7 shows the draw
    // clearing it, not just a box that was blank from the start.
    v.type("Text7", "12");
    v.drawWith(drawn);
    QVERIFY(v.random.values.empty());
    QCOMPARE(v.random.reseeds, 1);
    QCOMPARE(v.box("Text1")->text(), height);
    QCOMPARE(v.box("Text2")->text(), length);
    QCOMPARE(v.box("Text3")->text(), text3);
    QCOMPARE(v.box("Text4")->text(), text4);
    QCOMPARE(v.box("Text5")->text(), text5and6);
    QCOMPARE(v.box("Text6")->text(), text5and6);
    QCOMPARE(v.box("Text7")->text(), QString());
    QCOMPARE(v.page->focusWidget(), v.box("Text7"));
    // A draw leaves the partial areas alone; they change with the grading click below.
    QCOMPARE(v.label("Label2")->text(), QString("Label2"));  // untouched until a grading
    QCOMPARE(v.label("Label3")->text(), QString("Label3"));

    v.type("Text7", area);
    v.click("Command1");
    QCOMPARE(v.label("Label2")->text(), circle);
    QCOMPARE(v.label("Label3")->text(), rectangle);
    QCOMPARE(v.answer(0), area);
    QCOMPARE(v.mark(0), QString("○"));
}

// Grading reads the two boxes anew, so edits after a draw count. A draw limits the height to one
// character, which is why the rows with "10" and "-2" as height go without one.
void Page08Test::gradesBoxesAsTheyRead_data() {
    QTest::addColumn<int>("drawn");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("circle");
    QTest::addColumn<QString>("rectangle");
    QTest::addColumn<QString>("area");
    QTest::newRow("nothing drawn") << kNoDraw << QStringList{} << "0" << "0" << "0";
    // Nothing is clamped when the length is below the height: (2 - 5) × 5 = -15, and 19.625 - 15 =
    // 4.625.
    QTest::newRow("length below the height") << 500 << QStringList{"Text2=2"} << "19.625" << "-15" << "4.625";
    // An empty length counts as 0, so the rectangle becomes (0 - 7) × 7 = -49.
    QTest::newRow("empty length") << 750 << QStringList{"Text2="} << "38.465" << "-49" << "-10.535";
    QTest::newRow("two digits before any draw") << kNoDraw << QStringList{"Text1=10", "Text2=25"} << "78.5" << "150"
                                                << "228.5";
    // A text with no digits counts as 0 instead of stopping the grading. A height of 0 makes both
    // parts 0, whatever the length.
    QTest::newRow("a sign alone is 0") << 750 << QStringList{"Text1=-"} << "0" << "0" << "0";
    QTest::newRow("a point alone is 0") << 750 << QStringList{"Text1=."} << "0" << "0" << "0";
    // The rectangle is (-2 + 2) × -2, which is negative zero in floating point, but it must read
    // "0" and not "-0". The circle squares the height, so its sign drops out: 3.14 × 1.
    QTest::newRow("negative zero rectangle") << kNoDraw << QStringList{"Text1=-2", "Text2=-2"} << "3.14" << "0"
                                             << "3.14";
    QTest::newRow("unseen boxes are not read")
        << 750 << QStringList{"Text3=1", "Text4=2", "Text5=3", "Text6=4"} << "38.465" << "73.5" << "111.965";
}

void Page08Test::gradesBoxesAsTheyRead() {
    QFETCH(int, drawn);
    QFETCH(QStringList, edits);
    QFETCH(QString, circle);
    QFETCH(QString, rectangle);
    QFETCH(QString, area);
    PageVisit v(pages::page08());
    v.drawWith(drawn);
    // The edits come after the draw, which would otherwise overwrite them.
    v.typeEdits(edits);
    v.click("Command1");
    QCOMPARE(v.label("Label2")->text(), circle);
    QCOMPARE(v.label("Label3")->text(), rectangle);
    QCOMPARE(v.answer(0), area);
}

// The expected text for 750 is "111.965". Rounding, padding and full-width digits all fail,
// because texts are compared and not values.
void Page08Test::marksCompareTexts_data() {
    QTest::addColumn<int>("drawn");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mark");
    QTest::newRow("exact") << 750 << "111.965" << "○";
    QTest::newRow("rounded") << 750 << "111.97" << "×";
    QTest::newRow("trailing zero") << 750 << "111.9650" << "×";
    QTest::newRow("trailing blank") << 750 << "111.965 " << "×";
    QTest::newRow("full-width digits") << 750 << "１１１．９６５" << "×";
    // An empty answer is not the same as 0: the expected text is "0" even when nothing was drawn,
    // so only the typed "0" in the next row earns the ○.
    QTest::newRow("empty before any draw") << kNoDraw << "" << "×";
    QTest::newRow("0 before any draw") << kNoDraw << "0" << "○";
}

void Page08Test::marksCompareTexts() {
    QFETCH(int, drawn);
    QFETCH(QString, typed);
    QFETCH(QString, mark);
    PageVisit v(pages::page08());
    v.drawWith(drawn);
    v.type("Text7", typed);
    v.click("Command1");
    // This shows that the box kept the entry as typed, including a trailing blank, so the mark
    // judges that very text.
    QCOMPARE(v.box("Text7")->text(), typed);
    QCOMPARE(v.mark(0), mark);
}

// The limit of one character on Text1 starts with the first draw. The other boxes must accept
// longer texts, since lengths such as 22.5 and answers such as 185.085 do not fit into one
// character.
void Page08Test::onlyTheHeightIsLimited() {
    PageVisit v(pages::page08());
    v.type("Text1", "12");
    QCOMPARE(v.box("Text1")->text(), QString("12"));

    v.drawWith(750);
    v.type("Text1", "12");
    QCOMPARE(v.box("Text1")->text(), QString("1"));
    for (const char *name : {"Text2", "Text3", "Text4", "Text5", "Text6", "Text7"}) {
        v.type(name, "123.25");
        QCOMPARE(v.box(name)->text(), QString("123.25"));
    }
    // A second draw must leave the limit in force and still be able to replace the digit.
    v.drawWith(300);
    v.type("Text1", "45");
    QCOMPARE(v.box("Text1")->text(), QString("4"));
}

void Page08Test::hintHold_data() {
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
}

// The hint appears on press and goes on release, for either mouse button, so the state in between
// is checked with separate events.
void Page08Test::hintHold() {
    QFETCH(Qt::MouseButton, mouseButton);
    const QStringList hints{"Label1", "Line3", "Line4", "Line5", "Line6", "Shape4", "Shape5"};
    PageVisit v(pages::page08());
    v.box("Text2")->setFocus();
    for (const QString &name : hints)
        QVERIFY2(!v.item(qPrintable(name))->isVisible(), qPrintable(name));

    QPushButton *hint = v.button("Command3");
    QTest::mousePress(hint, mouseButton);
    for (const QString &name : hints)
        QVERIFY2(v.item(qPrintable(name))->isVisible(), qPrintable(name));
    // Label7(0) is not part of this hint and has to stay hidden during the hold.
    QVERIFY(!v.item("Label7(0)")->isVisible());
    QCOMPARE(v.page->focusWidget(), v.box("Text2"));

    QTest::mouseRelease(hint, mouseButton);
    for (const QString &name : hints)
        QVERIFY2(!v.item(qPrintable(name))->isVisible(), qPrintable(name));
    // Shape1 belongs to the figure itself; releasing the hint must hide the hint items and nothing
    // of the drawing.
    QVERIFY(v.item("Shape1")->isVisible());
    QCOMPARE(v.page->focusWidget(), v.box("Text2"));
}

// The partial-area labels and the extra boxes hold values yet paint only the
// window's colour.
void Page08Test::unseenControlsShowNothing() {
    // Drawing and grading come first so that the controls hold text; empty ones would pass without
    // proving anything.
    PageVisit v(pages::page08());
    v.drawWith(750);
    v.click("Command1");
    QCOMPARE(v.label("Label3")->text(), QString("73.5"));
    QCOMPARE(v.box("Text5")->text(), QString("24.5"));
    const QImage shot = v.page->grab().toImage();
    // qRgb sets alpha to 255, as in an opaque screenshot pixel, so whole values can be compared.
    const QRgb window = qRgb(192, 192, 255);
    for (const char *name : {"Label2", "Label3", "Text3", "Text4", "Text5", "Text6"}) {
        QWidget *w = v.item(name);
        // These controls count as visible to Qt and are hidden by colour alone, so isVisible()
        // cannot tell whether the pupil sees them; the pixels have to.
        QVERIFY2(w->isVisible(), name);
        const QRect r = w->geometry();
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=
        // in both loops. The coordinates fit the screenshot directly as long as one page unit is
        // one image pixel. QFAIL leaves the test at the first wrong pixel.
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (shot.pixel(x, y) != window)
                    QFAIL(qPrintable(QString("%1 shows something at %2,%3").arg(name).arg(x).arg(y)));
    }
}

void Page08Test::accessKeys() {
    PageVisit v(pages::page08());
    // Shortcuts work only in the active window, so the test waits for activation before sending
    // keys.
    QVERIFY(QTest::qWaitForWindowActive(v.page.get()));
    v.random.push({600});
    // The key goes to the window and not to a button, so it has to find its way through the
    // shortcut. Alt+V draws: 600 gives height 6 and length 15.
    QTest::keyClick(v.page->windowHandle(), Qt::Key_V, Qt::AltModifier);
    // QTRY_COMPARE keeps the event loop running until the text arrives or a timeout passes, so the
    // shortcut need not have taken effect at once.
    QTRY_COMPARE(v.box("Text2")->text(), QString("15"));
    QTest::keyClicks(v.box("Text7"), "82.26");
    // Alt+X grades the typed 82.26, which is 28.26 + 54.
    QTest::keyClick(v.page->windowHandle(), Qt::Key_X, Qt::AltModifier);
    QTRY_COMPARE(v.mark(0), QString("○"));
}

void Page08Test::layoutIsSound() {
    const pages::PageDefinition &def = pages::page08();
    PageVisit v(def);
    QCOMPARE(v.page->windowTitle(), QString("面積8"));
    QCOMPARE(v.page->size(), QSize(551, 446));
    QSet<QString> names;
    for (const toolkit::Control &c : def.window.controls) {
        // Controls are looked up by name, so a duplicate would leave one of the two out of reach.
        // The check comes before the insert, which would otherwise make each name look like a
        // duplicate.
        QVERIFY2(!names.contains(c.name), c.name);
        names.insert(c.name);
        // A control reaching past the page's edge would be cut off on screen.
        QVERIFY2(v.page->rect().contains(v.item(c.name)->geometry()), c.name);
    }
    // Hint items refer to controls by name; this catches a misspelt one, which the compiler
    // cannot.
    for (const char *name : def.hintItems)
        QVERIFY2(names.contains(name), name);
    QCOMPARE(v.item("Shape2")->geometry(), QRect(256, 104, 105, 121));
    QCOMPARE(v.item("Text7")->geometry(), QRect(288, 360, 121, 25));
    QCOMPARE(v.label("Label1")->text(), QString("　円の直径です"));
    QCOMPARE(v.button("Command2")->toolTip(), QString("（Ａｌｔ キー）＋ (Ｖ)"));
    // Unlike the draw button, the grading button has no tooltip, although it has an access key
    // too.
    QVERIFY(v.button("Command1")->toolTip().isEmpty());
}

// The main() made here creates the application object that widgets need before a page can be
// built.
QTEST_MAIN(Page08Test)
#include "test_page08.moc"
