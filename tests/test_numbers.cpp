// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// LenientNumber, NumberText, the draw's rounding and checked arithmetic.
#include "numbers.h"

#include <QTest>

#include <cmath>
#include <limits>

using pages::drawnValue;
using pages::lenientNumber;
using pages::numberText;

// Qt Test runs the private slots one after another and feeds each row of a slot named with _data
// to the slot of the same name. The tables pin down two directions, text to double and double to
// text, then the round trip through both, the scaling of a random fraction to a whole number, and
// arithmetic that throws instead of returning infinity or NaN. No slot leaves state for the next
// one, so rows and slots can be added in any order.
class NumbersTest : public QObject {
    Q_OBJECT
private slots:
    void lenient_data();
    void lenient();
    void lenientOutOfRange();
    void text_data();
    void text();
    void negativeZeroIsZero();
    void roundTrip_data();
    void roundTrip();
    void drawn_data();
    void drawn();
    void checkedArithmetic();
};

void NumbersTest::lenient_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("unit after digits") << "12cm" << 12.0;
    QTest::newRow("leading blank") << " 7" << 7.0;
    // Blanks are dropped wherever they stand, so the digits on both sides join to 12 instead of
    // stopping at 1.
    QTest::newRow("blank between digits") << "1 2" << 12.0;
    QTest::newRow("tab and line feed dropped") << "\t1\n2 " << 12.0;
    QTest::newRow("second point stops") << "1.5.2" << 1.5;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("minus") << "-3" << -3.0;
    QTest::newRow("plus") << "+25" << 25.0;
    QTest::newRow("leading zero") << "025" << 25.0;
    QTest::newRow("exponent") << "1E3" << 1000.0;
    QTest::newRow("small e, signed exponent") << "25e-1" << 2.5;
    // An exponent mark counts only when digits follow it. Otherwise the number ends before the
    // mark, so 1e reads as 1 and not as an error.
    QTest::newRow("exponent without digits") << "1e" << 1.0;
    QTest::newRow("exponent sign without digits") << "4E+" << 4.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    // One sign at most is accepted. The second sign ends the reading before any digit, which
    // leaves 0.
    QTest::newRow("two signs") << "+-3" << 0.0;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("full-width digits are not digits") << "４９" << 0.0;
    QTest::newRow("comma is no decimal point") << "1,5" << 1.0;
    QTest::newRow("3a") << "3a" << 3.0;
    QTest::newRow("underflow reads as zero") << "1E-400" << 0.0;
    QTest::newRow("largest double") << "1.7976931348623157E308" << std::numeric_limits<double>::max();
    // numberText rounds the largest double up past it; that text reads back.
    QTest::newRow("display text of the largest double") << "1.79769313486232E+308"
                                                        << std::numeric_limits<double>::max();
    // This is 1.79769313486232E308 written with a shifted point. Acceptance has to depend on the
    // value, not on the spelling that numberText produces.
    QTest::newRow("same value, other notation") << "0.179769313486232e309" << std::numeric_limits<double>::max();
    QTest::newRow("negative display text of the largest double") << "-1.79769313486232E+308"
                                                                 << -std::numeric_limits<double>::max();
}

void NumbersTest::lenient() {
    QFETCH(QString, text);
    QFETCH(double, value);
    // QCOMPARE compares doubles with a relative tolerance of about 1e-12, so a difference in the
    // last bits passes here. Exact digits are covered by the tests that compare texts.
    QCOMPARE(lenientNumber(text), value);
}

void NumbersTest::lenientOutOfRange() {
    // Too large a number becomes an infinity with its sign kept, not zero and not the largest
    // double.
    QCOMPARE(lenientNumber("1E400"), HUGE_VAL);
    QCOMPARE(lenientNumber("-1E400"), -HUGE_VAL);
    QCOMPARE(lenientNumber("1" + QString(400, '0')), HUGE_VAL);
    // The exponent itself has more digits than a 64-bit integer can hold, so it must saturate
    // rather than wrap round to some small value.
    QCOMPARE(lenientNumber("1E99999999999999999999999"), HUGE_VAL);
    QCOMPARE(lenientNumber("1E-99999999999999999999999"), 0.0);
    // The 1 stands at the 404th decimal place. Underflow has to be recognised without any exponent
    // in the text.
    QCOMPARE(lenientNumber("0.000" + QString(400, '0') + "1"), 0.0);
    // Just past the largest double's display text is out of range again.
    QCOMPARE(lenientNumber("1.79769313486233E+308"), HUGE_VAL);
    // This exceeds the display text only in the nineteenth decimal, a difference no double can
    // hold. The limit therefore has to be decided on the decimal digits, before conversion.
    QCOMPARE(lenientNumber("1.7976931348623200001E308"), HUGE_VAL);
    QCOMPARE(lenientNumber("-17976931348623201" + QString(292, '0')), -HUGE_VAL);
}

void NumbersTest::text_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 25.0 << "25";
    QTest::newRow("half") << 78.5 << "78.5";
    // The sum is 0.30000000000000004 as a double. Fifteen significant digits hide the binary
    // remainder and leave 0.3.
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "0.3";
    QTest::newRow("1.1 x 1.1") << 1.1 * 1.1 << "1.21";
    QTest::newRow("7 / 2") << 7.0 / 2 << "3.5";
    QTest::newRow("negative") << -3.0 << "-3";
    QTest::newRow("below one") << 0.5 << "0.5";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("page 6, w = 1") << 6.532500000000001 << "6.5325";
    QTest::newRow("page 7 partial area") << 0.025000000000000005 << "0.025";
    QTest::newRow("unrounded page 7 sum") << -0.004999999999999999 << "-0.005";
    QTest::newRow("fifteen digits kept") << 123456789012345.0 << "123456789012345";
    // Rounding to fifteen digits gives 1000000000000000, which has sixteen. The choice between
    // plain and exponent form must thus be made after rounding, not from the original value.
    QTest::newRow("rounding carries") << 999999999999999.9 << "1E+15";
    // A sixteenth digit of exactly 5 rounds to the even fifteenth.
    QTest::newRow("exact tie, even kept") << 1000000000000005.0 << "1E+15";
    // The fifteenth digit is an odd 1 followed by exactly 5, so it goes up to 2.
    QTest::newRow("exact tie, odd rounds up") << 1000000000000015.0 << "1.00000000000002E+15";
    QTest::newRow("exact tie below 1E15") << 100000000000000.5 << "100000000000000";
    QTest::newRow("1E15") << 1e15 << "1E+15";
    QTest::newRow("exponent with mantissa") << 1.5e20 << "1.5E+20";
    QTest::newRow("three-digit exponent") << -2.5e300 << "-2.5E+300";
    QTest::newRow("just below 1E15") << 999999999999999.0 << "999999999999999";
    QTest::newRow("small plain") << 0.000123 << "0.000123";
    // Fifteen decimal places are still written out plainly; the next row, at 2.5E-16, has moved to
    // exponent form.
    QTest::newRow("1E-15 still plain") << 1e-15 << "0.000000000000001";
    QTest::newRow("tiny in exponent form") << 2.5e-16 << "2.5E-16";
    QTest::newRow("smallest subnormal") << 5e-324 << "4.94065645841247E-324";
    QTest::newRow("3.14 x 9 x 9") << 9.0 * 9.0 * 3.14 << "254.34";
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << "1.79769313486232E+308";
}

void NumbersTest::text() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(numberText(value), text);
}

void NumbersTest::negativeZeroIsZero() {
    // A minus sign on zero would make the text differ from "0", and the pages grade by comparing
    // texts.
    QCOMPARE(numberText(-0.0), QString("0"));
    QCOMPARE(numberText(-1e-320 * 1e-10), QString("0"));  // underflows to -0
}

// Every display text reads back to a number with the same display text; the
// rows are where that is most easily lost.
void NumbersTest::roundTrip_data() {
    using L = std::numeric_limits<double>;
    QTest::addColumn<double>("value");
    QTest::newRow("largest double") << L::max();
    QTest::newRow("negative largest double") << -L::max();
    // The neighbour below the largest double shares its fifteen digits, so both must survive being
    // read back from a text that lies above either of them.
    QTest::newRow("below the largest, same text") << std::nextafter(L::max(), 0.0);
    QTest::newRow("smallest normal") << L::min();
    QTest::newRow("smallest subnormal") << L::denorm_min();
    QTest::newRow("a subnormal") << 3 * L::denorm_min();
    QTest::newRow("just below 1E15") << std::nextafter(1e15, 0.0);
    QTest::newRow("just below 1E-15") << std::nextafter(1e-15, 0.0);
    QTest::newRow("a third") << 1.0 / 3;
}

void NumbersTest::roundTrip() {
    QFETCH(double, value);
    const QString text = numberText(value);
    // Texts are compared, not values: a third is shown as 0.333333333333333, which reads back as a
    // slightly different double but must show the same again.
    QCOMPARE(numberText(lenientNumber(text)), text);
}

void NumbersTest::drawn_data() {
    QTest::addColumn<double>("u");
    QTest::addColumn<int>("value");
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("0.007") << 0.007 << 7;
    QTest::newRow("0.305") << 0.305 << 305;
    // The product rounds up to 1000, so the range includes both ends and has 1001 possible values.
    QTest::newRow("just below one") << std::nextafter(1.0, 0.0) << 1000;
    QTest::newRow("half rounds to even, down") << 0.0625 << 62;   // 62.5
    QTest::newRow("half rounds to even, up") << 0.1875 << 188;    // 187.5
    QTest::newRow("half to even at 0") << 0.0005 << 0;            // 0.5 after the product's rounding
    QTest::newRow("just above half") << 0.00050001 << 1;
}

void NumbersTest::drawn() {
    QFETCH(double, u);
    QFETCH(int, value);
    QCOMPARE(drawnValue(u), value);
}

void NumbersTest::checkedArithmetic() {
    using pages::Real;
    const Real big = 1e200;
    // The product would be 1e400, past the largest double of about 1.8e308. The operator throws,
    // so no infinity travels on into a result.
    QVERIFY_THROWS_EXCEPTION(pages::ArithmeticFault, big * big);
    QVERIFY_THROWS_EXCEPTION(pages::ArithmeticFault, Real(-1e308) - Real(1e308));
    QVERIFY_THROWS_EXCEPTION(pages::ArithmeticFault, Real(1) / Real(0));
    QVERIFY_THROWS_EXCEPTION(pages::ArithmeticFault, Real::checked(std::nan("")));
    // Factors of very different size are fine as long as the product fits. The result is the plain
    // double product.
    QCOMPARE((Real(1e200) * Real(1e-200)).value(), 1e200 * 1e-200);
    QCOMPARE((Real(1e-300) * Real(1e-300)).value(), 0.0);  // underflow is no fault
}

// No application object is created, as nothing here needs widgets or an event loop.
QTEST_APPLESS_MAIN(NumbersTest)
#include "test_numbers.moc"
