// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Page 2 driven as a pupil would: both draws with their retry loop, grading, maximum lengths.
#include "pagedefinitions.h"
#include "support/pagetesting.h"

using testing::PageVisit;

namespace {

// Types the pairs of box name and text into a page.
void typeAll(const PageVisit &v, const QStringList &pairs) {
    // Each step takes a name and the text after it. An empty list does nothing, and a name left
    // over without a text is ignored.
    for (qsizetype i = 0; i + 1 < pairs.size(); i += 2)
        v.type(qPrintable(pairs[i]), pairs[i + 1]);
}

}  // namespace

// Every test builds its own page, fills the queue of random values, draws, edits or grades, and
// compares the texts shown. Index 0 is the upper triangle, whose one drawn value goes into both
// height and base; index 1 is the lower one, whose height and base are drawn as a pair until the
// height's text sorts before the base's. Grading reads the boxes as they stand at that moment,
// halves each product and marks by comparing texts, so edits made after a draw count.
class Page02Test : public QObject {
    Q_OBJECT
private slots:
    void problems_data();
    void problems();
    void marksCompareTexts_data();
    void marksCompareTexts();
    void gradesBoxesAsTheyRead_data();
    void gradesBoxesAsTheyRead();
    void drawLimitsWhatCanBeTyped_data();
    void drawLimitsWhatCanBeTyped();
    void redrawClearsAnswers();
    void accessKeys();
    void layoutSpotChecks_data();
    void layoutSpotChecks();
};

void Page02Test::problems_data() {
    QTest::addColumn<QString>("drawButton");
    // The first value is for the upper triangle; the others come in pairs, height then base, with
    // refused pairs ahead of the accepted one.
    QTest::addColumn<QList<int>>("draws");  // values 0 ... 1000, retries included
    QTest::addColumn<QString>("upper");     // height and base of the upper triangle
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("area0");
    QTest::addColumn<QString>("area1");

    // The ten upper problems of a one-digit draw, each with a lower problem.
    QTest::newRow("1: 0; lower height 0 takes any other base") << "Command2" << QList<int>{0, 0, 500} << "0" << "0" << "5" << "0" << "0";
    // A one-digit draw keeps only the first character of the value, so 1000 gives 1 just as 1
    // does. The areas are 1 x 1 / 2 and 1 x 2 / 2.
    QTest::newRow("1: 1 from 1000; 1 then 2") << "Command2" << QList<int>{1000, 1, 2} << "1" << "1" << "2" << "0.5" << "1";
    // 905 and 300 give 9 and 3, refused because no digit sorts after 9. The next pair, 3 and 4,
    // gives 6.
    QTest::newRow("1: 2; lower height 9 refused") << "Command2" << QList<int>{205, 905, 300, 300, 400} << "2" << "3" << "4" << "2" << "6";
    QTest::newRow("1: 3; lower base 0 refused") << "Command2" << QList<int>{300, 400, 0, 400, 600} << "3" << "4" << "6" << "4.5" << "12";
    // 700 and 799 differ as values but both give 7, and equal digits are refused.
    QTest::newRow("1: 4; equal digits refused") << "Command2" << QList<int>{400, 700, 799, 200, 300} << "4" << "2" << "3" << "8" << "3";
    QTest::newRow("1: 5; 5 and 7 give a half") << "Command2" << QList<int>{500, 500, 700} << "5" << "5" << "7" << "12.5" << "17.5";
    QTest::newRow("1: 6; 3 and 8") << "Command2" << QList<int>{600, 300, 800} << "6" << "3" << "8" << "18" << "12";
    QTest::newRow("1: 7; 6 and 9") << "Command2" << QList<int>{700, 600, 900} << "7" << "6" << "9" << "24.5" << "27";
    QTest::newRow("1: 8; 1 from 150 and 9") << "Command2" << QList<int>{800, 150, 999} << "8" << "1" << "9" << "32" << "4.5";
    QTest::newRow("1: 9; largest lower 8 and 9") << "Command2" << QList<int>{900, 800, 900} << "9" << "8" << "9" << "40.5" << "36";

    QTest::newRow("2: largest answers") << "Command3" << QList<int>{995, 987, 991} << "99" << "98" << "99" << "4900.5" << "4851";
    // 99 with 99 is refused as equal and 99 with 1 as out of order. Only the third pair, 98 and
    // 99, ends the loop.
    QTest::newRow("2: lower height 99 refused") << "Command3" << QList<int>{120, 990, 999, 990, 1, 980, 990}
                                                << "12" << "98" << "99" << "72" << "4851";
    // As texts "10" sorts before "9", so a height larger than the base is accepted.
    QTest::newRow("2: 10 with 9 accepted") << "Command3" << QList<int>{500, 100, 9} << "50" << "10" << "9" << "1250" << "45";
    // "9" sorts after "85" and is refused. "5" is the beginning of "50" and so sorts before it.
    QTest::newRow("2: 9 with 85 refused, 5 with 50 accepted") << "Command3" << QList<int>{70, 9, 850, 5, 500}
                                                              << "70" << "5" << "50" << "2450" << "125";
    // The upper value 1000 is cut to 10. For the lower pair "7" sorts before "75", and 7 x 75 / 2
    // is 262.5.
    QTest::newRow("2: 1000 gives 10; 7 stays one digit") << "Command3" << QList<int>{1000, 7, 750} << "10" << "7" << "75" << "50" << "262.5";
    QTest::newRow("2: one-digit upper; lower height 0") << "Command3" << QList<int>{7, 0, 305} << "7" << "0" << "30" << "24.5" << "0";
}

void Page02Test::problems() {
    QFETCH(QString, drawButton);
    QFETCH(QList<int>, draws);
    QFETCH(QString, upper);
    QFETCH(QString, height);
    QFETCH(QString, base);
    QFETCH(QString, area0);
    QFETCH(QString, area1);
    PageVisit v(pages::page02());
    for (int d : draws)
        v.random.push({d});
    v.click(qPrintable(drawButton));
    QVERIFY(v.random.values.empty());  // the loop took exactly the retries of the row
    // Retries draw further values but do not reseed; one click reseeds once.
    QCOMPARE(v.random.reseeds, 1);
    QCOMPARE(v.box("Text1(0)")->text(), upper);
    // The base shows the same text as the height, copied from the single upper draw.
    QCOMPARE(v.box("Text2(0)")->text(), upper);
    QCOMPARE(v.box("Text1(1)")->text(), height);
    QCOMPARE(v.box("Text2(1)")->text(), base);
    QCOMPARE(v.page->focusWidget(), v.box("Text3(0)"));

    // The expected areas serve twice: typed in as the pupil's answers, and compared with the
    // answers that grading works out.
    v.type("Text3(0)", area0);
    v.type("Text3(1)", area1);
    v.click("Command1");
    QCOMPARE(v.answer(0), area0);
    QCOMPARE(v.answer(1), area1);
    QCOMPARE(v.mark(0), QString("○"));
    QCOMPARE(v.mark(1), QString("○"));
}

void Page02Test::marksCompareTexts_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mark");
    // Upper 1 and 1 give 0.5, lower 5 and 7 give 17.5.
    QTest::newRow("0.5") << 0 << "0.5" << "○";
    // The value is the same, but the answer's text is "0.5", and the mark depends on the
    // characters.
    QTest::newRow("0.5 without its leading zero") << 0 << ".5" << "×";
    QTest::newRow("0.5 with a trailing zero") << 0 << "0.50" << "×";
    QTest::newRow("17.5") << 1 << "17.5" << "○";
    QTest::newRow("17.50") << 1 << "17.50" << "×";
    QTest::newRow("trailing blank") << 1 << "17.5 " << "×";
    QTest::newRow("leading blank") << 1 << " 17.5" << "×";
    QTest::newRow("full-width digits") << 1 << "１７.５" << "×";
    QTest::newRow("rounded down") << 1 << "17" << "×";
}

void Page02Test::marksCompareTexts() {
    QFETCH(int, slot);
    QFETCH(QString, typed);
    QFETCH(QString, mark);
    PageVisit v(pages::page02());
    // 1000 gives the upper triangle 1 and 1; 5 and 7 are accepted at once.
    v.random.push({1000, 500, 700});
    v.click("Command2");
    v.type(slot == 0 ? "Text3(0)" : "Text3(1)", typed);
    v.click("Command1");
    QCOMPARE(v.mark(size_t(slot)), mark);
    // The other answer box was never filled. Its cross shows that each triangle is marked by
    // itself.
    QCOMPARE(v.mark(size_t(1 - slot)), QString("×"));  // left empty
}

void Page02Test::gradesBoxesAsTheyRead_data() {
    QTest::addColumn<QList<int>>("draws");  // none: no draw
    QTest::addColumn<QStringList>("edits");  // box, text, box, text ...
    QTest::addColumn<QString>("area0");
    QTest::addColumn<QString>("area1");
    QTest::newRow("before any draw") << QList<int>{} << QStringList{} << "0" << "0";
    // Changing the height to 3 leaves the base at the drawn 5, so the area is 3 x 5 / 2 and not 3
    // x 3 / 2.
    QTest::newRow("the base copies the height only at a draw")
        << QList<int>{500, 300, 400} << QStringList{"Text1(0)", "3"} << "7.5" << "6";
    QTest::newRow("edited lower base") << QList<int>{500, 300, 400} << QStringList{"Text2(1)", "9"} << "12.5" << "13.5";
    // The edits fit the limits after a one-digit draw, two characters in Text2(0) and one in
    // Text2(1). They read as 3 and 0, giving 5 x 3 / 2 and 0.
    QTest::newRow("text after a number, no number at all")
        << QList<int>{500, 300, 400} << QStringList{"Text2(0)", "3a", "Text2(1)", "a"} << "7.5" << "0";
    // Halves, signs and exponents go through grading: 0.5 x -3 / 2 is -0.75 and 1000 x 0.5 / 2 is
    // 250. The longer texts sit in the lower boxes, which have no limit before a draw.
    QTest::newRow("fractions, negatives and exponents before a draw")
        << QList<int>{} << QStringList{"Text1(0)", ".5", "Text2(0)", "-3", "Text1(1)", "1E3", "Text2(1)", "0.5"}
        << "-0.75" << "250";
}

void Page02Test::gradesBoxesAsTheyRead() {
    QFETCH(QList<int>, draws);
    QFETCH(QStringList, edits);
    QFETCH(QString, area0);
    QFETCH(QString, area1);
    PageVisit v(pages::page02());
    // An empty list means that no draw button is clicked at all, so the boxes keep the state in
    // which the page opens.
    if (!draws.isEmpty()) {
        for (int d : draws)
            v.random.push({d});
        v.click("Command2");
    }
    // Edits come after the draw, which would otherwise overwrite them.
    typeAll(v, edits);
    v.click("Command1");
    QCOMPARE(v.answer(0), area0);
    QCOMPARE(v.answer(1), area1);
}

void Page02Test::drawLimitsWhatCanBeTyped_data() {
    QTest::addColumn<QStringList>("drawButtons");
    // How many characters of "123456" each box keeps.
    QTest::addColumn<int>("height0");
    QTest::addColumn<int>("base0");
    QTest::addColumn<int>("height1");
    QTest::addColumn<int>("base1");
    // A 6 means that the whole text fits. Only the upper boxes start with a limit.
    QTest::newRow("before any draw") << QStringList{} << 2 << 2 << 6 << 6;
    // The upper base keeps its limit of 2 whichever button draws.
    QTest::newRow("one-digit draw") << QStringList{"Command2"} << 1 << 2 << 1 << 1;
    QTest::newRow("two-digit draw") << QStringList{"Command3"} << 2 << 2 << 2 << 2;
    // A later one-digit draw lowers the limits again; they do not just grow.
    QTest::newRow("the last draw counts") << QStringList{"Command3", "Command2"} << 1 << 2 << 1 << 1;
}

void Page02Test::drawLimitsWhatCanBeTyped() {
    QFETCH(QStringList, drawButtons);
    QFETCH(int, height0);
    QFETCH(int, base0);
    QFETCH(int, height1);
    QFETCH(int, base1);
    PageVisit v(pages::page02());
    for (const QString &b : drawButtons) {
        // These values are accepted at the first attempt by both buttons, as 3, 4, 5 or as 30, 40,
        // 50, so each click empties the queue.
        v.random.push({300, 400, 500});
        v.click(qPrintable(b));
    }
    // The answer boxes are expected to take all six characters in every row, so they need no
    // column of their own.
    const std::pair<const char *, int> expected[] = {
        {"Text1(0)", height0}, {"Text2(0)", base0}, {"Text1(1)", height1}, {"Text2(1)", base1}, {"Text3(0)", 6}, {"Text3(1)", 6}};
    for (const auto &[name, kept] : expected) {
        v.type(name, "123456");
        QCOMPARE(v.box(name)->text(), QString("123456").left(kept));
    }
}

void Page02Test::redrawClearsAnswers() {
    PageVisit v(pages::page02());
    // Upper 2 and 2 give 2, lower 3 and 4 give 6.
    v.random.push({200, 300, 400});
    v.click("Command2");
    v.type("Text3(0)", "2");
    v.type("Text3(1)", "6");
    v.click("Command1");
    QCOMPARE(v.mark(0), QString("○"));

    // The new lower triangle, 1 and 2, would have the area 1, so a stored 6 further down shows
    // that drawing computes no answers.
    v.random.push({300, 100, 200});
    v.click("Command2");
    QVERIFY(v.box("Text3(0)")->text().isEmpty());
    QVERIFY(v.box("Text3(1)")->text().isEmpty());
    QCOMPARE(v.mark(0), QString());
    QVERIFY(!v.button("Command4")->isEnabled());
    QCOMPARE(v.answer(1), QString("6"));  // kept, hidden, until the next grading
}

void Page02Test::accessKeys() {
    PageVisit v(pages::page02());
    QVERIFY(QTest::qWaitForWindowActive(v.page.get()));
    // An access key clicks its button the way Qt animates it, a moment later.
    v.random.push({600, 100, 500});
    QTest::keyClick(v.page->windowHandle(), Qt::Key_V, Qt::AltModifier);
    // The wait is on the base, which also shows that the access key's draw copied the height into
    // it.
    QTRY_COMPARE(v.box("Text2(0)")->text(), QString("6"));
    QCOMPARE(v.box("Text2(1)")->text(), QString("5"));

    v.random.push({230, 120, 340});
    QTest::keyClick(v.page->windowHandle(), Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(v.box("Text2(0)")->text(), QString("23"));
    QCOMPARE(v.box("Text2(1)")->text(), QString("34"));

    // 12 x 34 / 2 is 204. The upper answer stays empty, but grading still works out 23 x 23 / 2 as
    // 264.5.
    QTest::keyClicks(v.box("Text3(1)"), "204");
    QTest::keyClick(v.page->windowHandle(), Qt::Key_X, Qt::AltModifier);
    QTRY_COMPARE(v.mark(1), QString("○"));
    QCOMPARE(v.answer(0), QString("264.5"));
}

void Page02Test::layoutSpotChecks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("pixels");
    // Position and size are relative to the parent widget, in pixels.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<int>("fontPixels");
    // The & in a caption marks the access key. An empty tooltip column, as in the next row,
    // requires that the widget has none.
    QTest::newRow("Command3") << "Command3" << "QPushButton" << QRect(80, 408, 65, 33) << "出題2桁(&B)"
                              << "（Ａｌｔ キー）＋ (Ｂ)" << 12;
    QTest::newRow("Command2") << "Command2" << "QPushButton" << QRect(8, 408, 65, 33) << "出題1桁(&V)" << "" << 12;
    QTest::newRow("Command1") << "Command1" << "QPushButton" << QRect(152, 408, 65, 33) << "さいてん(&X)" << "" << 12;
    QTest::newRow("Text3(0)") << "Text3(0)" << "QLineEdit" << QRect(264, 136, 169, 33) << "" << "" << 27;
    QTest::newRow("Text1(1)") << "Text1(1)" << "QLineEdit" << QRect(8, 272, 33, 25) << "" << "" << 16;
    // The class name includes its namespace, because inherits() compares with the full name known
    // to the meta-object.
    QTest::newRow("Label6(1)") << "Label6(1)" << "toolkit::CaptionLabel" << QRect(432, 336, 49, 25) << "ｃ㎡" << "" << 16;
    QTest::newRow("Label4(0)") << "Label4(0)" << "toolkit::CaptionLabel" << QRect(24, 48, 91, 12) << "三角形　ヘルプ？"
                               << "底辺×高さ÷２　です" << 12;
    QTest::newRow("Label5") << "Label5" << "toolkit::CaptionLabel" << QRect(8, 8, 161, 25) << "ポコナ2" << "" << 21;
    QTest::newRow("Label11") << "Label11" << "toolkit::CaptionLabel" << QRect(96, 256, 145, 113) << "" << "" << 12;
}

void Page02Test::layoutSpotChecks() {
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, pixels);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);
    QFETCH(int, fontPixels);
    PageVisit v(pages::page02());
    QWidget *w = v.item(qPrintable(name));
    // A class derived from the named one also passes. On failure the message shows the actual
    // class.
    QVERIFY2(w->inherits(qPrintable(className)), w->metaObject()->className());
    QCOMPARE(w->geometry(), pixels);
    QCOMPARE(w->toolTip(), tooltip);
    // pixelSize() returns -1 for a font sized in points, so this also requires that the size was
    // set in pixels.
    QCOMPARE(w->font().pixelSize(), fontPixels);
    // Only buttons and labels have a caption to compare. For line edits the column stays empty and
    // is not looked at.
    if (auto *b = qobject_cast<QPushButton *>(w))
        QCOMPARE(b->text(), caption);
    else if (auto *l = qobject_cast<QLabel *>(w))
        QCOMPARE(l->text(), caption);
}

// Widgets need an application object, which this macro creates before it runs the tests.
QTEST_MAIN(Page02Test)
#include "test_page02.moc"
