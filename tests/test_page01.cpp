// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Page 1 driven as a pupil would: draws, grading, the answer-check hold.
#include "pagedefinitions.h"
#include "support/pagetesting.h"

#include <QMessageBox>
#include <QPointer>

using testing::PageVisit;

// Each test opens a fresh page through PageVisit, queues random values from 0 to 1000, clicks
// buttons and reads the boxes, answers and marks back. The queue has to be filled before the click
// that draws from it. Index 0 is the square and index 1 the rectangle; Text1 and Text2 hold the
// sides and Text3 the pupil's answer. Command2 draws one-digit sides, Command3 two-digit ones,
// Command1 grades, and Command4, enabled by a grading, shows the answers only while a mouse button
// holds it down.
class Page01Test : public QObject {
    Q_OBJECT
private slots:
    void startsEmpty();
    void oneDigitDraw();
    void twoDigitRetryLoop_data();
    void twoDigitRetryLoop();
    void gradeBeforeAnyDraw();
    void marksCompareTexts_data();
    void marksCompareTexts();
    void gradesBoxesAsTheyRead_data();
    void gradesBoxesAsTheyRead();
    void drawSetsMaximumLengths();
    void answerCheckHold_data();
    void answerCheckHold();
    void answerCheckIgnoresKeysAndDisabledState();
    void accessKeys();
    void drawAfterGradingHidesMarks();
    void overflowLeavesPageAsItWas_data();
    void overflowLeavesPageAsItWas();
    void overflowDuringAnswerHold_data();
    void overflowDuringAnswerHold();
};

void Page01Test::startsEmpty() {
    PageVisit v(pages::page01());
    QCOMPARE(v.page->windowTitle(), QString("面積1"));
    QCOMPARE(v.page->size(), QSize(461, 467));
    for (const char *name : {"Text1(0)", "Text2(0)", "Text3(0)", "Text1(1)", "Text2(1)", "Text3(1)"})
        QVERIFY2(v.box(name)->text().isEmpty(), name);
    for (const char *name : {"Label7(0)", "Label8(0)", "Label9(0)", "Label7(1)", "Label8(1)", "Label9(1)"})
        QVERIFY2(!v.item(name)->isVisible(), name);
    // There is nothing to show before the first grading, so the answer-check button starts
    // disabled.
    QVERIFY(!v.button("Command4")->isEnabled());
    QCOMPARE(v.page->focusWidget(), v.box("Text3(0)"));
    // The title bar offers no close button.
    QVERIFY(!(v.page->windowFlags() & Qt::WindowCloseButtonHint));
}

void Page01Test::oneDigitDraw() {
    PageVisit v(pages::page01());
    // Square 7; rectangle 9/3 refused (no digit sorts after 9), 3/3 refused
    // (equal), 3/8 accepted.
    v.random.push({700, 905, 300, 349, 351, 350, 800});
    v.click("Command2");
    // An empty queue proves that the loop took all seven values: it neither accepted an earlier
    // pair nor went on past 3 and 8.
    QVERIFY(v.random.values.empty());
    // The generator is reseeded once per click, not once per attempt of the loop.
    QCOMPARE(v.random.reseeds, 1);
    // One draw fills both sides of the square, so 7 appears twice although only one value was used
    // for it.
    QCOMPARE(v.box("Text1(0)")->text(), QString("7"));
    QCOMPARE(v.box("Text2(0)")->text(), QString("7"));
    QCOMPARE(v.box("Text1(1)")->text(), QString("3"));
    QCOMPARE(v.box("Text2(1)")->text(), QString("8"));
    QCOMPARE(v.page->focusWidget(), v.box("Text3(0)"));
    v.type("Text3(0)", "49");
    v.type("Text3(1)", "24");
    v.click("Command1");
    QCOMPARE(v.answer(0), QString("49"));
    QCOMPARE(v.answer(1), QString("24"));
    QCOMPARE(v.mark(0), QString("○"));
    QCOMPARE(v.mark(1), QString("○"));
    QVERIFY(v.button("Command4")->isEnabled());
    QCOMPARE(v.page->focusWidget(), v.box("Text3(0)"));
}

void Page01Test::twoDigitRetryLoop_data() {
    QTest::addColumn<QList<int>>("draws");  // after the square's draw
    QTest::addColumn<QString>("vertical");
    QTest::addColumn<QString>("horizontal");
    QTest::addColumn<QString>("area");
    // Sides are compared as texts: "12" sorts before "9", so the pair is accepted although 12 is
    // the larger number.
    QTest::newRow("12 then 9 ends the loop") << QList<int>{120, 9} << "12" << "9" << "108";
    // "5" does not sort before "10" and is refused. It does sort before "57", because a text comes
    // before a longer one that begins with it.
    QTest::newRow("5 then 10 does not; 5 then 57 does") << QList<int>{5, 100, 5, 570} << "5" << "57" << "285";
    QTest::newRow("equal texts never end it") << QList<int>{500, 500, 41, 42} << "41" << "42" << "1722";
    // Only the first two characters of the drawn value are kept, so 1000 becomes 10 and 110
    // becomes 11.
    QTest::newRow("1000 gives 10") << QList<int>{1000, 110} << "10" << "11" << "110";
    QTest::newRow("two digits keep number order") << QList<int>{987, 991} << "98" << "99" << "9702";
}

void Page01Test::twoDigitRetryLoop() {
    QFETCH(QList<int>, draws);
    QFETCH(QString, vertical);
    QFETCH(QString, horizontal);
    QFETCH(QString, area);
    PageVisit v(pages::page01());
    v.random.push({995});  // the square: 995 keeps its first two digits
    // These values queue up behind the square's, in the order in which the loop asks for them.
    for (int d : draws)
        v.random.push({d});
    v.click("Command3");
    QVERIFY(v.random.values.empty());
    QCOMPARE(v.box("Text1(0)")->text(), QString("99"));
    QCOMPARE(v.box("Text2(0)")->text(), QString("99"));
    QCOMPARE(v.box("Text1(1)")->text(), vertical);
    QCOMPARE(v.box("Text2(1)")->text(), horizontal);
    // Grading works out both areas even though no answer has been typed.
    v.click("Command1");
    QCOMPARE(v.answer(0), QString("9801"));
    QCOMPARE(v.answer(1), area);
}

void Page01Test::gradeBeforeAnyDraw() {
    PageVisit v(pages::page01());
    // Empty sides read as 0, so both areas are 0. A typed "0" matches that text, while the
    // untouched answer box does not.
    v.type("Text3(1)", "0");
    v.click("Command1");
    QCOMPARE(v.answer(0), QString("0"));
    QCOMPARE(v.answer(1), QString("0"));
    QCOMPARE(v.mark(0), QString("×"));  // empty answer
    QCOMPARE(v.mark(1), QString("○"));
    // Grading writes the answers but leaves them hidden; they show only while the answer-check
    // button is held.
    QVERIFY(!v.item("Label7(0)")->isVisible());
}

void Page01Test::marksCompareTexts_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("mark");
    QTest::newRow("exact") << "49" << "○";
    QTest::newRow("decimal zero") << "49.0" << "×";
    QTest::newRow("leading blank") << " 49" << "×";
    QTest::newRow("trailing blank") << "49 " << "×";
    QTest::newRow("leading zero") << "049" << "×";
    QTest::newRow("plus sign") << "+49" << "×";
    QTest::newRow("full-width digits") << "４９" << "×";
}

void Page01Test::marksCompareTexts() {
    QFETCH(QString, typed);
    QFETCH(QString, mark);
    PageVisit v(pages::page01());
    // Square 7, then 3 and 8 accepted at the first attempt. The expected text for the square is
    // 49.
    v.random.push({700, 300, 800});
    v.click("Command2");
    v.type("Text3(0)", typed);
    v.click("Command1");
    // The box keeps the text exactly as typed, so a cross comes from the comparison and not from
    // filtered input.
    QCOMPARE(v.box("Text3(0)")->text(), typed);
    QCOMPARE(v.mark(0), mark);
}

void Page01Test::gradesBoxesAsTheyRead_data() {
    QTest::addColumn<QString>("side1");
    QTest::addColumn<QString>("side2");
    QTest::addColumn<QString>("area");
    QTest::newRow("edited square becomes a rectangle") << "4" << "6" << "24";
    QTest::newRow("fractions before any draw") << "1.5" << "2.5" << "3.75";
    // "3a" reads as 3 and "a" as 0, which makes the area 0.
    QTest::newRow("text after the number") << "3a" << "a" << "0";
    QTest::newRow("negative lengths stand") << "-2" << "5" << "-10";
}

void Page01Test::gradesBoxesAsTheyRead() {
    QFETCH(QString, side1);
    QFETCH(QString, side2);
    QFETCH(QString, area);
    PageVisit v(pages::page01());
    // No draw comes first on purpose: a one-digit draw would limit these boxes to one character
    // and cut "1.5" to "1".
    v.type("Text1(1)", side1);
    v.type("Text2(1)", side2);
    v.click("Command1");
    QCOMPARE(v.answer(1), area);
}

void Page01Test::drawSetsMaximumLengths() {
    PageVisit v(pages::page01());
    v.type("Text1(0)", "123");
    QCOMPARE(v.box("Text1(0)")->text(), QString("12"));  // the layout's 2
    v.type("Text1(1)", "1.25");
    QCOMPARE(v.box("Text1(1)")->text(), QString("1.25"));  // no limit before a draw

    v.random.push({400, 100, 200});
    v.click("Command2");
    // A one-digit draw limits these three boxes to one character. Text2(0) is left out because it
    // keeps its two, as checked just below.
    for (const char *name : {"Text1(0)", "Text1(1)", "Text2(1)"}) {
        v.type(name, "56");
        QCOMPARE(v.box(name)->text(), QString("5"));
    }
    v.type("Text2(0)", "56");
    QCOMPARE(v.box("Text2(0)")->text(), QString("56"));
    v.type("Text3(0)", "123456");
    QCOMPARE(v.box("Text3(0)")->text(), QString("123456"));

    v.random.push({400, 100, 200});
    v.click("Command3");
    // The two-digit draw raises the limit of 1 left by the earlier draw to 2.
    v.type("Text1(1)", "567");
    QCOMPARE(v.box("Text1(1)")->text(), QString("56"));
}

void Page01Test::answerCheckHold_data() {
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::addColumn<bool>("leaveFirst");
    QTest::newRow("left") << Qt::LeftButton << false;
    QTest::newRow("right") << Qt::RightButton << false;
    QTest::newRow("middle") << Qt::MiddleButton << false;
    QTest::newRow("left, released off the button") << Qt::LeftButton << true;
    // Leaving the button before letting go must hide the answers just as a release on it does.
    QTest::newRow("right, released off the button") << Qt::RightButton << true;
}

void Page01Test::answerCheckHold() {
    QFETCH(Qt::MouseButton, mouseButton);
    QFETCH(bool, leaveFirst);
    PageVisit v(pages::page01());
    v.random.push({200, 300, 400});
    v.click("Command2");
    v.click("Command1");
    // Focus is moved away so that its return to the first answer box at the end is an effect of
    // the release.
    v.box("Text1(0)")->setFocus();

    QPushButton *check = v.button("Command4");
    // Press and release are sent separately, since the state between them is what this test looks
    // at. With sides 2, 3 and 4 the answers are 4 and 12.
    QTest::mousePress(check, mouseButton);
    for (const char *name : {"Label7(0)", "Label9(0)", "Label7(1)", "Label9(1)"})
        QVERIFY2(v.item(name)->isVisible(), name);
    QCOMPARE(v.answer(0), QString("4"));
    QCOMPARE(v.answer(1), QString("12"));
    QVERIFY(v.mark(0) == "×");  // the marks stay as they were

    // The point (-40, -40) lies outside the button, above and to the left of it.
    const QPoint release = leaveFirst ? QPoint(-40, -40) : check->rect().center();
    QTest::mouseRelease(check, mouseButton, {}, release);
    for (const char *name : {"Label7(0)", "Label9(0)", "Label7(1)", "Label9(1)"})
        QVERIFY2(!v.item(name)->isVisible(), name);
    QCOMPARE(v.page->focusWidget(), v.box("Text3(0)"));
}

void Page01Test::answerCheckIgnoresKeysAndDisabledState() {
    PageVisit v(pages::page01());
    QPushButton *check = v.button("Command4");
    QTest::mousePress(check, Qt::LeftButton);  // disabled before a grading
    QVERIFY(!v.item("Label7(0)")->isVisible());
    QTest::mouseRelease(check, Qt::LeftButton);

    v.click("Command1");
    check->setFocus();
    // Space is Qt's usual way to press a focused button by keyboard. It must not reveal the
    // answers, so they cannot hang on the button's ordinary pressed signal.
    QTest::keyPress(check, Qt::Key_Space);
    QVERIFY(!v.item("Label7(0)")->isVisible());
    QVERIFY(!v.item("Label9(1)")->isVisible());
    QTest::keyRelease(check, Qt::Key_Space);
    QVERIFY(!v.item("Label7(0)")->isVisible());
}

void Page01Test::accessKeys() {
    PageVisit v(pages::page01());
    // Access keys are window shortcuts and need an active window; without this wait the key
    // presses could be lost.
    QVERIFY(QTest::qWaitForWindowActive(v.page.get()));
    v.random.push({600, 100, 500});
    // An access key clicks its button the way Qt animates it, a moment later.
    QTest::keyClick(v.page->windowHandle(), Qt::Key_V, Qt::AltModifier);
    QTRY_COMPARE(v.box("Text1(0)")->text(), QString("6"));
    // A plain comparison is enough here, because the click that filled the first box has filled
    // this one too.
    QCOMPARE(v.box("Text2(1)")->text(), QString("5"));

    v.random.push({230, 120, 340});
    QTest::keyClick(v.page->windowHandle(), Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(v.box("Text1(0)")->text(), QString("23"));
    QCOMPARE(v.box("Text1(1)")->text(), QString("12"));
    QCOMPARE(v.box("Text2(1)")->text(), QString("34"));

    // The square has side 23, so 529 is right. The rectangle's answer stays empty and earns a
    // cross.
    QTest::keyClicks(v.box("Text3(0)"), "529");
    QTest::keyClick(v.page->windowHandle(), Qt::Key_X, Qt::AltModifier);
    QTRY_COMPARE(v.mark(0), QString("○"));
    QCOMPARE(v.mark(1), QString("×"));
}

void Page01Test::drawAfterGradingHidesMarks() {
    PageVisit v(pages::page01());
    v.random.push({200, 300, 400});
    v.click("Command2");
    v.type("Text3(0)", "4");
    v.click("Command1");
    QCOMPARE(v.mark(0), QString("○"));

    v.random.push({500, 600, 700});
    v.click("Command2");
    QCOMPARE(v.mark(0), QString());
    QVERIFY(!v.button("Command4")->isEnabled());
    QCOMPARE(v.box("Text3(0)")->text(), QString());
    // A draw hides the old answer without clearing it. The new square has side 5, so a recomputed
    // answer would read 25.
    QCOMPARE(v.answer(0), QString("4"));  // kept, hidden, until the next grading
    v.click("Command1");
    QCOMPARE(v.answer(0), QString("25"));
    QCOMPARE(v.mark(0), QString("×"));
}

void Page01Test::overflowLeavesPageAsItWas_data() {
    QTest::addColumn<QString>("side1");
    QTest::addColumn<QString>("side2");
    QTest::newRow("product overflows") << "1E200" << "1E200";
    // The first side alone is out of range and reads as infinity. Multiplying by 1 does not bring
    // it back, so grading must fail here as well.
    QTest::newRow("number beyond a double") << "1E400" << "1";
    QTest::newRow("negative overflow") << "-1E308" << "10";
}

void Page01Test::overflowLeavesPageAsItWas() {
    QFETCH(QString, side1);
    QFETCH(QString, side2);
    PageVisit v(pages::page01());
    v.random.push({200, 300, 400});
    v.click("Command2");
    v.type("Text3(1)", "12");
    v.click("Command1");
    // The second draw makes the stale state recognisable: the stored answers are 4 and 12, while
    // the new square would give 25.
    v.random.push({500, 600, 700});
    v.click("Command2");  // marks hidden, check disabled, answers 4 and 12 kept
    v.type("Text1(1)", "");
    v.type("Text2(1)", "");
    // The draw left a limit of one character, which would cut "1E200" to "1". 32767 is the usual
    // limit of a QLineEdit.
    v.box("Text1(1)")->setMaxLength(32767);
    v.box("Text2(1)")->setMaxLength(32767);
    v.type("Text1(1)", side1);
    v.type("Text2(1)", side2);

    v.click("Command1");
    // The message is a child of the page and does not block the click, so the test goes on while
    // it is open.
    auto *message = v.page->findChild<QMessageBox *>("faultMessage");
    QVERIFY(message);
    QVERIFY(message->isVisible());
    QVERIFY(message->text().contains("大きすぎて"));
    // The square's 25 could be computed, yet 4 stays. Both areas have to succeed before either
    // answer is written.
    QCOMPARE(v.answer(0), QString("4"));
    QCOMPARE(v.answer(1), QString("12"));
    QCOMPARE(v.mark(0), QString());
    QCOMPARE(v.mark(1), QString());
    QVERIFY(!v.button("Command4")->isEnabled());
    // The offending side stays in its box for the pupil to correct.
    QCOMPARE(v.box("Text1(1)")->text(), side1);

    message->close();
    // Closing does not remove the message at once, so the test polls until the page no longer has
    // it as a child.
    QTRY_VERIFY(!v.page->findChild<QMessageBox *>("faultMessage"));
    v.type("Text1(1)", "3");
    v.type("Text2(1)", "4");
    // The answer must be typed again because the second draw cleared the box.
    v.type("Text3(1)", "12");
    v.click("Command1");
    QCOMPARE(v.answer(0), QString("25"));
    QCOMPARE(v.answer(1), QString("12"));
    QCOMPARE(v.mark(1), QString("○"));
}

void Page01Test::overflowDuringAnswerHold_data() {
    QTest::addColumn<Qt::MouseButton>("mouseButton");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
}

// The answers show while the answer-check button is held; Alt+X then grades
// into an overflow. The message takes the mouse, so the release never reaches
// the button: the answers must still go once the message is closed.
void Page01Test::overflowDuringAnswerHold() {
    QFETCH(Qt::MouseButton, mouseButton);
    PageVisit v(pages::page01());
    QVERIFY(QTest::qWaitForWindowActive(v.page.get()));
    v.click("Command1");  // enables the answer-check button
    v.type("Text1(1)", "1E200");
    v.type("Text2(1)", "1E200");
    // Events go to the window rather than to a widget, so that Qt's own routing of the mouse,
    // including the open message's hold on it, takes part.
    QWindow *window = v.page->windowHandle();
    // The centre is in the coordinates of the button's parent, which are the window's own as long
    // as the button sits directly on the page.
    const QPoint check = v.button("Command4")->geometry().center();

    QTest::mousePress(window, mouseButton, {}, check);
    QVERIFY(v.item("Label7(0)")->isVisible());
    QTest::keyClick(window, Qt::Key_X, Qt::AltModifier);
    // A QPointer turns null when the message is deleted, so the wait after closing it can test it
    // at any time.
    QPointer<QMessageBox> message;
    // The search is repeated on each poll, since the access key's click arrives a moment after the
    // key.
    QTRY_VERIFY((message = v.page->findChild<QMessageBox *>("faultMessage")) && message->isVisible());
    QVERIFY(v.item("Label7(0)")->isVisible());  // the page as it was before the click
    QTest::mouseRelease(window, mouseButton, {}, check);

    // Return presses the message's default button, which closes it as a pupil would.
    QTest::keyClick(message->windowHandle(), Qt::Key_Return);
    QTRY_VERIFY(!message || !message->isVisible());
    for (const char *name : {"Label7(0)", "Label9(0)", "Label7(1)", "Label9(1)"})
        QVERIFY2(!v.item(name)->isVisible(), name);
    // Focus goes where an ordinary release would have put it.
    QCOMPARE(v.page->focusWidget(), v.box("Text3(0)"));
    QCOMPARE(v.mark(0), QString("×"));  // the grading before the overflow stands
}

QTEST_MAIN(Page01Test)
#include "test_page01.moc"
