// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pages under a finger: holds, taps, help labels and the contents page.
#include "contentspage.h"
#include "registry.h"
#include "support/pagetesting.h"

#include <QApplication>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QStyleHints>
#include <QToolTip>

namespace {

// Touches are sent to the window and not to the widget, so a target's middle has to be given in
// the window's coordinates. `in` must be an ancestor of `w`, as mapTo requires.
QPoint centre(QWidget *w, QWidget *in) { return w->mapTo(in, w->rect().center()); }

// The index is the place in the registry, from 0, and is not range-checked. A number from numberOf
// has to be lowered by one first.
const pages::PageDefinition &page(int index) { return pages::pageEntries()[size_t(index)].definition(); }

int longPressMs() { return QGuiApplication::styleHints()->mousePressAndHoldInterval(); }

}  // namespace

// Qt Test runs the slots in the order declared here, and the first test depends on that. Each
// _data slot supplies the rows of the test that shares its name.
class TouchTest : public QObject {
    Q_OBJECT
private slots:
    // First, while the machine has no touch screen yet.
    void noTouchScreenNoQuietAnnouncement();

    void holdLastsUntilTheFingerLifts_data();
    void holdLastsUntilTheFingerLifts();
    void tapIsAClick_data();
    void tapIsAClick();
    void tapOnContentsPageOpensAPage();
    void longPressShowsHelp_data();
    void longPressShowsHelp();
    void shortTapShowsNoHelp();
    void mouseKeepsOrdinaryTooltips();
    void quietContentsPageAnnouncesATap();
    // Runs after every test and every data row, so that help left up by longPressShowsHelp does
    // not carry over into the tests that expect no tooltip.
    void cleanup() { QToolTip::hideText(); }

private:
    // The device is made on first use and then kept, as it stays registered with the application.
    // Making it any earlier, in a constructor say, would spoil noTouchScreenNoQuietAnnouncement.
    QPointingDevice *touch() {
        if (!touch_)
            touch_ = QTest::createTouchDevice();
        return touch_;
    }
    QPointingDevice *touch_ = nullptr;
};

void TouchTest::noTouchScreenNoQuietAnnouncement() {
    shell::ContentsPage contents;
    // The spy is attached before the page is shown, so that a signal sent while showing counts
    // too.
    QSignalSpy approached(&contents, &shell::ContentsPage::homePageApproached);
    contents.show();
    QVERIFY(QTest::qWaitForWindowExposed(&contents));
    // That nothing is announced can only be seen by letting time pass with the event loop running.
    QTest::qWait(1000);
    QCOMPARE(approached.count(), 0);
}

void TouchTest::holdLastsUntilTheFingerLifts_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("hint");
    const auto entries = pages::pageEntries();
    // Each page gets a row for its answers; a second row follows only where the page names a hint
    // button.
    for (size_t i = 0; i < entries.size(); ++i) {
        QTest::addRow("page %s answers", entries[i].number) << int(i) << false;
        if (entries[i].definition().roles.hint)
            QTest::addRow("page %s hint", entries[i].number) << int(i) << true;
    }
}

// The finger slides off the button onto the exit button and lifts there: the
// hold ends, and the exit button takes no click from it.
void TouchTest::holdLastsUntilTheFingerLifts() {
    QFETCH(int, index);
    QFETCH(bool, hint);
    const pages::PageDefinition &def = page(index);
    testing::PageVisit v(def);
    QWidget *window = v.page.get();
    // What must be visible for as long as the finger is down: the hint's items, or the answer and
    // unit of each slot.
    std::vector<QWidget *> shown;
    if (hint) {
        for (const char *name : def.hintItems)
            shown.push_back(v.item(name));
    } else {
        v.click(def.roles.grade);
        for (const pages::Slot &s : def.problems) {
            shown.push_back(v.item(s.answerLabel));
            shown.push_back(v.item(s.unit));
        }
    }
    QSignalSpy exits(v.page.get(), &pages::ExercisePage::exitRequested);
    QPushButton *held = v.button(hint ? def.roles.hint : def.roles.check);
    QPushButton *exit = v.button(def.roles.exit);

    // touchEvent returns a temporary that sends its event when the statement ends, so press, move
    // and release arrive one by one. The shared id 0 makes them one finger.
    QTest::touchEvent(window, touch()).press(0, centre(held, window), window);
    for (QWidget *w : shown)
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    // The finger is now outside the held button and over another one, and the hold must survive
    // both.
    QTest::touchEvent(window, touch()).move(0, centre(exit, window), window);
    for (QWidget *w : shown)
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    QTest::touchEvent(window, touch()).release(0, centre(exit, window), window);
    for (QWidget *w : shown)
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    QCOMPARE(exits.count(), 0);
    if (!hint)
        QCOMPARE(QApplication::focusWidget(), v.box(def.problems.front().answer));
}

void TouchTest::tapIsAClick_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("role");
    const auto entries = pages::pageEntries();
    // The rows carry a role and not a widget name, because the name differs from page to page and
    // is looked up in the test.
    for (size_t i = 0; i < entries.size(); ++i)
        for (const char *role : {"draw", "grade", "contents", "exit"})
            QTest::addRow("page %s %s", entries[i].number, role) << int(i) << QByteArray(role);
}

void TouchTest::tapIsAClick() {
    QFETCH(int, index);
    QFETCH(QByteArray, role);
    const pages::PageDefinition &def = page(index);
    testing::PageVisit v(def);
    QWidget *window = v.page.get();
    // The numbers are queued before the touch because the draw row makes the page draw while the
    // tap is handled.
    for (int i = 0; i < 50; ++i)
        v.random.push({900, 100, 500});
    QSignalSpy contents(v.page.get(), &pages::ExercisePage::contentsRequested);
    QSignalSpy exits(v.page.get(), &pages::ExercisePage::exitRequested);
    // Any role other than the three named falls through to exit, so a new role needs a branch
    // here. For draw, the page's first draw button stands for the rest.
    const char *name = role == "draw"       ? def.draws.front().button
                       : role == "grade"    ? def.roles.grade
                       : role == "contents" ? def.roles.contents
                                            : def.roles.exit;
    const QPoint at = centre(v.button(name), window);
    QTest::touchEvent(window, touch()).press(0, at, window);
    QTest::touchEvent(window, touch()).release(0, at, window);

    // Every row checks all four effects. For "grade" that means no reseed, a visible mark and no
    // signal from either spy; a tap handled twice, as touch and as mouse click, would make a count
    // 2.
    QCOMPARE(v.random.reseeds, role == "draw" ? 1 : 0);
    QCOMPARE(v.label(def.problems.front().mark)->isVisible(), role == "grade");
    QCOMPARE(contents.count(), role == "contents" ? 1 : 0);
    QCOMPARE(exits.count(), role == "exit" ? 1 : 0);
}

void TouchTest::tapOnContentsPageOpensAPage() {
    shell::ContentsPage contents;
    contents.show();
    QVERIFY(QTest::qWaitForWindowExposed(&contents));
    QSignalSpy requested(&contents, &shell::ContentsPage::pageRequested);
    const QPoint at = centre(contents.pageButton(2), &contents);
    QTest::touchEvent(&contents, touch()).press(0, at, &contents);
    QTest::touchEvent(&contents, touch()).release(0, at, &contents);
    // The count comes first: a failed QCOMPARE leaves the test, so front() is never called on an
    // empty list.
    QCOMPARE(requested.count(), 1);
    QCOMPARE(requested.front().front().toInt(), 2);
}

void TouchTest::longPressShowsHelp_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("label");
    const auto entries = pages::pageEntries();
    // Controls of other kinds get no row even when they have a tooltip.
    for (size_t i = 0; i < entries.size(); ++i)
        for (const toolkit::Control &c : entries[i].definition().window.controls)
            if (c.kind == toolkit::Kind::Label && c.tooltipText)
                QTest::addRow("page %s %s", entries[i].number, c.name) << int(i) << QByteArray(c.name);
}

// The help text stays up after the finger lifts, to be read.
void TouchTest::longPressShowsHelp() {
    QFETCH(int, index);
    QFETCH(QByteArray, label);
    testing::PageVisit v(page(index));
    QWidget *window = v.page.get();
    QLabel *help = v.label(label.constData());
    QVERIFY(!help->toolTip().isEmpty());
    const QPoint at = centre(help, window);
    QTest::touchEvent(window, touch()).press(0, at, window);
    // Polls with the finger still down and stops as soon as the help shows. With an interval of
    // 800 ms it would give up after 2800 ms.
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), longPressMs() + 2000);
    QCOMPARE(QToolTip::text(), help->toolTip());
    QTest::touchEvent(window, touch()).release(0, at, window);
    QVERIFY(QToolTip::isVisible());
}

void TouchTest::shortTapShowsNoHelp() {
    testing::PageVisit v(page(testing::numberOf("page01") - 1));
    QWidget *window = v.page.get();
    const QPoint at = centre(v.label("Label4(0)"), window);
    QTest::touchEvent(window, touch()).press(0, at, window);
    QTest::touchEvent(window, touch()).release(0, at, window);
    // Waits past the long-press interval, since a timer that the release failed to stop would only
    // fire then.
    QTest::qWait(longPressMs() + 300);
    QVERIFY(!QToolTip::isVisible());
}

// A held mouse button is no long press; resting the pointer shows the tooltip as ever.
void TouchTest::mouseKeepsOrdinaryTooltips() {
    testing::PageVisit v(page(testing::numberOf("page01") - 1));
    QLabel *help = v.label("Label4(0)");
    QTest::mousePress(help, Qt::LeftButton);
    QTest::qWait(longPressMs() + 300);
    QVERIFY(!QToolTip::isVisible());
    QTest::mouseRelease(help, Qt::LeftButton);
    // The resting pointer is imitated by sending the tooltip event directly. sendEvent delivers it
    // before returning and does not take ownership, so the event can live on the stack and be
    // checked at once.
    QHelpEvent rest(QEvent::ToolTip, help->rect().center(), help->mapToGlobal(help->rect().center()));
    QApplication::sendEvent(help, &rest);
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), help->toolTip());
}

// While the pupil keeps touching the page the browser is not loaded; once the
// page has been left alone for a moment a tap on the home-page button is likely.
void TouchTest::quietContentsPageAnnouncesATap() {
    // The touch screen has to exist before the page does, also when this test is run alone.
    touch();
    shell::ContentsPage contents;
    QSignalSpy approached(&contents, &shell::ContentsPage::homePageApproached);
    contents.show();
    QVERIFY(QTest::qWaitForWindowExposed(&contents));
    const QPoint at = centre(contents.pageButton(0), &contents);
    QTest::touchEvent(&contents, touch()).press(0, at, &contents);
    // Ten moves 50 ms apart keep the page busy for at least half a second. The x offset alternates
    // between 0 and 1 pixel, so the finger hardly leaves its place.
    for (int i = 0; i < 10; ++i) {
        QTest::qWait(50);
        QTest::touchEvent(&contents, touch()).move(0, at + QPoint(i % 2, 0), &contents);
    }
    QCOMPARE(approached.count(), 0);
    QTest::touchEvent(&contents, touch()).release(0, at, &contents);
    QVERIFY(approached.wait(3000));
    // The first signal ended the wait above; this further pause would let a repeated announcement
    // show up as a count of 2.
    QTest::qWait(600);
    QCOMPARE(approached.count(), 1);
}

// Creates the QApplication that widgets need, then runs the slots.
QTEST_MAIN(TouchTest)
#include "test_touch.moc"
