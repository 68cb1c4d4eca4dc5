// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Page 3 driven as a pupil would: radius and diameter draws, grading with 3.14, maximum lengths.
#include "pagedefinitions.h"
#include "support/pagetesting.h"

using testing::PageVisit;

namespace {

// units / 10^places written out exactly, without trailing zeros.
QString exactDecimal(qint64 units, int places) {
    // Padding to places + 1 digits guarantees at least one digit before the point: 785 with 3
    // places becomes "0785" and splits into "0" and "785", giving "0.785" rather than ".785".
    QString digits = QString::number(units).rightJustified(places + 1, '0');
    QString whole = digits.left(digits.size() - places);
    QString fraction = digits.right(places);
    // Trims the fraction alone, so zeros of the whole part survive: 282600 with 2 places splits
    // into "2826" and "00" and ends as "2826". The loop stops by itself once the fraction is
    // empty, because an empty string does not end with '0'.
    while (fraction.endsWith('0'))
        fraction.chop(1);
    return fraction.isEmpty() ? whole : whole + '.' + fraction;
}

}  // namespace

// Qt Test runs the private slots as tests and calls a slot once per row of its _data partner. The
// test slots build their own PageVisit, so no boxes, limits or queued random values carry over
// between rows. Queued values have to be pushed before the click that draws them.
class Page03Test : public QObject {
    Q_OBJECT
private slots:
    void problems_data();
    void problems();
    void everyTwoDigitDrawGivesTheExactDecimal();
    void marksCompareTexts_data();
    void marksCompareTexts();
    void gradesBoxesAsTheyRead_data();
    void gradesBoxesAsTheyRead();
    void drawLimitsWhatCanBeTyped_data();
    void drawLimitsWhatCanBeTyped();
    void layoutSpotChecks_data();
    void layoutSpotChecks();
};

// The draw columns hold the raw numbers fed to the random source, not lengths. The expected length
// is the leading digit of that number for Command2 and its leading two digits for Command3,
// without rounding: 799 gives 7 and 995 gives 99. The areas follow as radius² × 3.14 and diameter²
// × 0.785, so radius 2 gives 12.56 and diameter 7 gives 49 × 0.785 = 38.465.
void Page03Test::problems_data() {
    QTest::addColumn<QString>("drawButton");
    QTest::addColumn<int>("radiusDraw");
    QTest::addColumn<int>("diameterDraw");
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("area0");
    QTest::addColumn<QString>("area1");
    // The ten radii and the ten diameters of a one-digit draw.
    QTest::newRow("1: r0 d9") << "Command2" << 0 << 950 << "0" << "9" << "0" << "63.585";
    // 1000 covers the upper end of the draw, where the leading digit is 1 and not 10.
    QTest::newRow("1: r1 d8") << "Command2" << 1000 << 800 << "1" << "8" << "3.14" << "50.24";
    QTest::newRow("1: r2 d7") << "Command2" << 250 << 799 << "2" << "7" << "12.56" << "38.465";
    QTest::newRow("1: r3 d6") << "Command2" << 300 << 600 << "3" << "6" << "28.26" << "28.26";
    QTest::newRow("1: r4 d5") << "Command2" << 400 << 500 << "4" << "5" << "50.24" << "19.625";
    QTest::newRow("1: r5 d4") << "Command2" << 500 << 400 << "5" << "4" << "78.5" << "12.56";
    QTest::newRow("1: r6 d3") << "Command2" << 600 << 300 << "6" << "3" << "113.04" << "7.065";
    QTest::newRow("1: r7 d2") << "Command2" << 700 << 200 << "7" << "2" << "153.86" << "3.14";
    QTest::newRow("1: r8 d1") << "Command2" << 800 << 1 << "8" << "1" << "200.96" << "0.785";
    QTest::newRow("1: r9 d0") << "Command2" << 999 << 0 << "9" << "0" << "254.34" << "0";

    QTest::newRow("2: largest answers") << "Command3" << 995 << 990 << "99" << "99" << "30775.14" << "7693.785";
    // A raw value below 10 has no second digit to take, so the two-digit button still yields 7.
    // With 1000 the first two digits are 10, hence 100 × 0.785 = 78.5.
    QTest::newRow("2: 7 stays one digit, 1000 gives 10") << "Command3" << 7 << 1000 << "7" << "10" << "153.86" << "78.5";
    QTest::newRow("2: 305 gives 30") << "Command3" << 305 << 305 << "30" << "30" << "2826" << "706.5";
}

void Page03Test::problems() {
    QFETCH(QString, drawButton);
    QFETCH(int, radiusDraw);
    QFETCH(int, diameterDraw);
    QFETCH(QString, radius);
    QFETCH(QString, diameter);
    QFETCH(QString, area0);
    QFETCH(QString, area1);
    PageVisit v(pages::page03());
    // The radius takes the first queued value and the diameter the second; swapping them would
    // fail every row whose two lengths differ.
    v.random.push({radiusDraw, diameterDraw});
    v.click(qPrintable(drawButton));
    // An empty queue proves that the draw consumed both values, and the next check that one click
    // reseeds the generator once.
    QVERIFY(v.random.values.empty());
    QCOMPARE(v.random.reseeds, 1);
    QCOMPARE(v.box("Text1(0)")->text(), radius);
    QCOMPARE(v.box("Text1(1)")->text(), diameter);
    QCOMPARE(v.page->focusWidget(), v.box("Text3(0)"));

    // The expected areas double as the pupil's input, so one grading click checks both the
    // displayed answers and the ○ marks.
    v.type("Text3(0)", area0);
    v.type("Text3(1)", area1);
    v.click("Command1");
    QCOMPARE(v.answer(0), area0);
    QCOMPARE(v.answer(1), area1);
    QCOMPARE(v.mark(0), QString("○"));
    QCOMPARE(v.mark(1), QString("○"));
}

// Whatever the double arithmetic does in between, every length a draw can
// give must show radius² × 3.14 and diameter² × 0.785 exactly.
void Page03Test::everyTwoDigitDrawGivesTheExactDecimal() {
    // A single visit serves all hundred draws, so the loop also covers drawing again after a
    // grading and replacing the old answers.
    PageVisit v(pages::page03());
    for (int n = 0; n <= 99; ++n) {
        const int drawn = n < 10 ? n : n * 10;  // 10 ... 99 come from v = 100 ... 990
        v.random.push({drawn, drawn});
        v.click("Command3");
        // Confirms that the pushed number really produced length n; without it a wrong draw would
        // look like an arithmetic error in the answers below.
        QCOMPARE(v.box("Text1(0)")->text(), QString::number(n));
        v.click("Command1");
        // Works in whole hundredths so the expectation involves no floating point: n = 5 gives 25
        // × 314 = 7850 hundredths, written as "78.5".
        QCOMPARE(v.answer(0), exactDecimal(qint64(n) * n * 314, 2));
        // The factor 0.785 needs thousandths: n = 5 gives 25 × 785 = 19625, written as "19.625".
        QCOMPARE(v.answer(1), exactDecimal(qint64(n) * n * 785, 3));
    }
}

// Several rows have the right value in a different spelling and still expect ×, since the typed
// text must equal the answer text character for character. Slot 0 is the radius figure and slot 1
// the diameter figure.
void Page03Test::marksCompareTexts_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mark");
    // Radius 5 gives 78.5, diameter 1 gives 0.785.
    QTest::newRow("78.5") << 0 << "78.5" << "○";
    QTest::newRow("78.50") << 0 << "78.50" << "×";
    QTest::newRow("full-width 78.5") << 0 << "７８．５" << "×";
    QTest::newRow("0.785") << 1 << "0.785" << "○";
    QTest::newRow(".785 without its leading zero") << 1 << ".785" << "×";
    QTest::newRow("0.79 rounded") << 1 << "0.79" << "×";
}

void Page03Test::marksCompareTexts() {
    QFETCH(int, slot);
    QFETCH(QString, typed);
    QFETCH(QString, mark);
    PageVisit v(pages::page03());
    // A one-digit draw turns 500 into radius 5 and 1000 into diameter 1, the lengths the rows'
    // answers rely on.
    v.random.push({500, 1000});
    v.click("Command2");
    v.type(slot == 0 ? "Text3(0)" : "Text3(1)", typed);
    v.click("Command1");
    QCOMPARE(v.mark(size_t(slot)), mark);
    // 1 - slot selects the other figure, which shows that the two answers are marked
    // independently.
    QCOMPARE(v.mark(size_t(1 - slot)), QString("×"));  // left empty
}

// Grading works from whatever text the length boxes hold. An empty box counts as 0 and a leading
// number is read up to the first character that does not fit.
void Page03Test::gradesBoxesAsTheyRead_data() {
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("diameter");
    QTest::addColumn<QString>("area0");
    QTest::addColumn<QString>("area1");
    // Typed before any draw: the radius box takes 2 characters, the diameter box any number.
    QTest::newRow("empty boxes") << "" << "" << "0" << "0";
    QTest::newRow("diameter 2.5") << "" << "2.5" << "0" << "4.90625";
    // "1." fills the two characters the radius box accepts and reads as 1, giving 3.14, while the
    // diameter gives 2.25 × 0.785 = 1.76625.
    QTest::newRow("radius 1.5") << "1." << "1.5" << "3.14" << "1.76625";
    QTest::newRow("units typed after the number") << "3c" << "3cm" << "28.26" << "7.065";
    // Squaring drops the sign: 4 × 3.14 and 16 × 0.785 both come to 12.56.
    QTest::newRow("negative diameter") << "-2" << "-4" << "12.56" << "12.56";
    // Multiplying by 3.14 first would change the last digit here.
    QTest::newRow("3.14 multiplies last") << "" << "17.22477" << "0" << "232.903770719026";
}

void Page03Test::gradesBoxesAsTheyRead() {
    QFETCH(QString, radius);
    QFETCH(QString, diameter);
    QFETCH(QString, area0);
    QFETCH(QString, area1);
    PageVisit v(pages::page03());
    v.type("Text1(0)", radius);
    v.type("Text1(1)", diameter);
    // The radius box cuts long input, so this makes sure the row's text went in whole before its
    // area is judged.
    QCOMPARE(v.box("Text1(0)")->text(), radius);
    v.click("Command1");
    QCOMPARE(v.answer(0), area0);
    QCOMPARE(v.answer(1), area1);
}

void Page03Test::drawLimitsWhatCanBeTyped_data() {
    QTest::addColumn<QStringList>("drawButtons");
    // How many characters of "123456" each box keeps.
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("diameter");
    // Six means that the whole sample was kept, so this row shows no cut in the diameter box
    // rather than a limit of exactly six.
    QTest::newRow("before any draw") << QStringList{} << 2 << 6;
    QTest::newRow("one-digit draw") << QStringList{"Command2"} << 1 << 1;
    QTest::newRow("two-digit draw") << QStringList{"Command3"} << 2 << 2;
    // The limit goes from 1 back up to 2, so a later draw must replace the earlier limit and not
    // merely tighten it.
    QTest::newRow("the last draw counts") << QStringList{"Command2", "Command3"} << 2 << 2;
}

void Page03Test::drawLimitsWhatCanBeTyped() {
    QFETCH(QStringList, drawButtons);
    QFETCH(int, radius);
    QFETCH(int, diameter);
    PageVisit v(pages::page03());
    for (const QString &b : drawButtons) {
        // Each draw uses up two values, so a fresh pair is queued for every button in the list.
        v.random.push({300, 400});
        v.click(qPrintable(b));
    }
    // The answer boxes keep all six characters in every row; the draw buttons change the limits of
    // the two length boxes.
    const std::pair<const char *, int> expected[] = {
        {"Text1(0)", radius}, {"Text1(1)", diameter}, {"Text3(0)", 6}, {"Text3(1)", 6}};
    for (const auto &[name, kept] : expected) {
        // The expectation relies on typing replacing the drawn length: after a one-digit draw the
        // box holds 3 and must end up as "1".
        v.type(name, "123456");
        QCOMPARE(v.box(name)->text(), QString("123456").left(kept));
    }
}

// The caption column counts for push buttons and labels; for line edits and shapes it stays empty
// and is not compared. An ampersand in a caption is Qt's marker for the Alt shortcut and is part
// of the text that is compared.
void Page03Test::layoutSpotChecks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<int>("fontPixels");
    QTest::newRow("Command2") << "Command2" << "QPushButton" << QRect(16, 400, 65, 33) << "出題1桁(&V)"
                              << "（Ａｌｔ キー）＋ (Ｖ)" << 12;
    QTest::newRow("Command3") << "Command3" << "QPushButton" << QRect(88, 400, 65, 33) << "出題2桁(&B)" << "" << 12;
    QTest::newRow("Command4") << "Command4" << "toolkit::HoldButton" << QRect(232, 400, 81, 33) << "こたえあわせ" << "" << 12;
    QTest::newRow("Text3(0)") << "Text3(0)" << "QLineEdit" << QRect(256, 136, 185, 36) << "" << "" << 27;
    QTest::newRow("Label11") << "Label11" << "toolkit::CaptionLabel" << QRect(8, 248, 89, 41) << "直径（ちょっけい）" << "" << 16;
    QTest::newRow("Label13(0)") << "Label13(0)" << "toolkit::CaptionLabel" << QRect(168, 120, 17, 17) << "・" << "" << 21;
    QTest::newRow("Label4(0)") << "Label4(0)" << "toolkit::CaptionLabel" << QRect(16, 48, 67, 12) << "円　ヘルプ？"
                               << "半径×半径×π（3.14）　です" << 12;
    QTest::newRow("Shape2") << "Shape2" << "toolkit::ShapeItem" << QRect(136, 256, 81, 73) << "" << "" << 12;
}

void Page03Test::layoutSpotChecks() {
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, pixels);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);
    QFETCH(int, fontPixels);
    PageVisit v(pages::page03());
    QWidget *w = v.item(qPrintable(name));
    // inherits() also accepts subclasses, so a row may name a base class. On failure the message
    // shows the widget's actual class.
    QVERIFY2(w->inherits(qPrintable(className)), w->metaObject()->className());
    QCOMPARE(w->geometry(), pixels);
    QCOMPARE(w->toolTip(), tooltip);
    QCOMPARE(w->font().pixelSize(), fontPixels);
    if (auto *b = qobject_cast<QPushButton *>(w))
        QCOMPARE(b->text(), caption);
    else if (auto *l = qobject_cast<QLabel *>(w))
        QCOMPARE(l->text(), caption);
}

// Generates main() for this class. The moc include after it is needed because a Q_OBJECT class
// defined in a .cpp file has its meta-object code compiled into that same file.
QTEST_MAIN(Page03Test)
#include "test_page03.moc"
