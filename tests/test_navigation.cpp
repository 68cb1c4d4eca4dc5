// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, window switching, the contents page and the end of the program.
#include "contentspage.h"
#include "exercisepage.h"
#include "navigator.h"
#include "record/visit.h"
#include "recording.h"
#include "registry.h"
#include "support/pagetesting.h"
#include "support/testpages.h"

#include <QApplication>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>

#include <algorithm>
#include <string>
#include <vector>

using shell::Navigator;

namespace {

// The main windows now on screen, once deferred deletions have run.
QList<QWidget *> openMainWindows() {
    // A null receiver means every object. Windows released with deleteLater() are really deleted
    // here, without waiting for an event loop, so a pointer to a replaced window must not be used
    // after this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QWidget *> open;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<toolkit::LayoutWindow *>(w))
            open.append(w);
    return open;
}

// Null both for no window and for two or more, so a non-null result also proves that nothing else
// was left open.
QWidget *onlyMainWindow() {
    const QList<QWidget *> open = openMainWindows();
    return open.size() == 1 ? open.front() : nullptr;
}

// The window must not be null. A failed check in here returns from this helper only; the calling
// test goes on, with the failure recorded.
void click(QWidget *window, const char *button) {
    auto *b = window->findChild<QPushButton *>(button);
    QVERIFY2(b, button);
    QTest::mouseClick(b, Qt::LeftButton);
}

// The ten pages in the layout's order, numbered 1 to 10 as the layout gives
// them, wherever the registry puts them: with more the rows grow
// (otherRegistries).
std::span<const pages::PageEntry> layoutPages() {
    // Built on the first call and kept until the program ends, so the returned span stays valid
    // for every caller.
    static const std::vector<pages::PageEntry> ten = [] {
        static const char *const numbers[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
        std::vector<pages::PageEntry> entries;
        for (int i = 0; i < 10; ++i) {
            // The index is padded to two digits: 0 gives page01 and 9 gives page10.
            const std::string unit = QString::asprintf("page%02d", i + 1).toStdString();
            const auto all = pages::pageEntries();
            const auto it = std::find_if(all.begin(), all.end(), [&](const pages::PageEntry &e) { return unit == e.unit; });
            // A unit that is not in the registry is skipped, so the result can be shorter than
            // ten; the entries after it keep their own numbers.
            if (it != all.end())
                entries.push_back({numbers[i], it->unit, it->definition});
        }
        return entries;
    }();
    return ten;
}

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name, and cleanup() runs after every test and every row.
class NavigationTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void startsOnPageOneAlone();
    void pageOneIsRecordedFromItsFirstClick();
    void everyContentsButtonOpensItsPage();
    void revisitedPageComesBackEmpty();
    void exitEndsEverything_data();
    void exitEndsEverything();
    void closeRequestUnloadsAndEnds();
    void contentsLayout();
    void contentsTabOrder();
    void otherRegistries_data();
    void otherRegistries();
    void homePageButtonAnnouncesALikelyClick_data();
    void homePageButtonAnnouncesALikelyClick();

private:
    // Shared by all the tests, so values one test pushes and does not use up would still be there
    // for the next.
    testing::ScriptedRandom random_;
};

// A failed check leaves its test early, perhaps with windows still open. They are deleted here,
// hidden ones too, so that onlyMainWindow() starts from nothing in the next test.
void NavigationTest::cleanup() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<toolkit::LayoutWindow *>(w))
            delete w;
}

void NavigationTest::startsOnPageOneAlone() {
    Navigator nav(random_);
    nav.start();
    QWidget *w = onlyMainWindow();
    QVERIFY(w);
    QCOMPARE(w->objectName(), QString("Form1"));
    QCOMPARE(w->windowTitle(), QString("面積1"));
    // The window's own focusWidget() is asked, which answers even when the window is not the
    // active one.
    QCOMPARE(w->focusWidget(), w->findChild<QLineEdit *>("Text3(0)"));
    QVERIFY(!w->findChild<QPushButton *>("Command4")->isEnabled());
}

// A draw and a grading the moment page 1 is there, before its first frame
// has been painted, are in the record.
void NavigationTest::pageOneIsRecordedFromItsFirstClick() {
    // Must come before the path is asked for: test mode moves the QStandardPaths locations away
    // from the user's real ones.
    QStandardPaths::setTestModeEnabled(true);
    const QString path = record::Store::defaultPath();
    // Lines from an earlier run would add to the exact list of verbs compared at the end.
    QFile::remove(path);
    {
        // The inner block ends the recording first and then the navigator, both before the file is
        // read back.
        Navigator nav(random_);
        // Attached before start(), so that page 1 is already watched when it opens.
        shell::Recording recording(nav);
        nav.start();
        auto *page = qobject_cast<pages::ExercisePage *>(nav.mainWindow());
        QVERIFY(page);
        // Sixty different values, 300, 307 and so on up to 713, to give the draw plenty to take
        // from.
        for (int i = 0; i < 60; ++i)
            random_.push({300 + 7 * i});
        // No events are processed between start() and these clicks, which is what puts them ahead
        // of the first paint. The button names come from the page's definition.
        click(page, page->definition().draws.front().button);
        click(page, page->definition().roles.grade);
        QCoreApplication::processEvents();
        // Drops what the draw left over, as the script is shared with the other tests.
        random_.values.clear();
    }
    QStringList verbs;
    for (const record::StoredLine &line : record::Store(path).read())
        verbs << testing::verbName(testing::json(line));
    // One draw and one grading with nothing typed: blank answers are recorded as answered too.
    QCOMPARE(verbs, QStringList({"attempted", "answered", "answered", "completed"}));
    QFile::remove(path);
}

void NavigationTest::everyContentsButtonOpensItsPage() {
    Navigator nav(random_);
    nav.start();
    // Each turn of the loop begins on the contents page, so the first turn needs this click and
    // the later ones rely on the click that ends the turn before.
    click(onlyMainWindow(), "Command6");
    const auto entries = pages::pageEntries();
    for (size_t i = 0; i < entries.size(); ++i) {
        auto *contents = qobject_cast<shell::ContentsPage *>(onlyMainWindow());
        QVERIFY(contents);
        QCOMPARE(contents->objectName(), QString("Form20"));
        // Buttons are indexed from 0 and pages numbered from 1: index 0 has the text 1 and opens
        // Form1.
        const QString number = QString::number(i + 1);
        QCOMPARE(contents->pageButton(i)->text(), number);
        QTest::mouseClick(contents->pageButton(i), Qt::LeftButton);
        QWidget *page = onlyMainWindow();
        QVERIFY(page);
        QCOMPARE(page->objectName(), "Form" + number);
        QCOMPARE(page->windowTitle(), "面積" + number);
        QCOMPARE(nav.mainWindow(), page);
        click(page, entries[i].definition().roles.contents);
    }
}

void NavigationTest::revisitedPageComesBackEmpty() {
    Navigator nav(random_);
    nav.start();
    QWidget *page = onlyMainWindow();
    // Scripted before the clicks, so the values are waiting when the page asks for them.
    random_.push({300, 100, 200});
    click(page, "Command2");
    click(page, "Command1");
    // Shows that the page has left its starting state, where Command4 is disabled; otherwise the
    // checks after the return would prove nothing.
    QVERIFY(page->findChild<QPushButton *>("Command4")->isEnabled());

    click(page, "Command6");
    // On the contents page Command1 is the button of page 1, not the Command1 clicked on the page
    // above.
    click(onlyMainWindow(), "Command1");
    // Fetched again, because the earlier pointer belongs to the window that was left.
    page = onlyMainWindow();
    QVERIFY(page);
    for (const char *name : {"Text1(0)", "Text2(0)", "Text3(0)", "Text1(1)", "Text2(1)", "Text3(1)"})
        QVERIFY2(page->findChild<QLineEdit *>(name)->text().isEmpty(), name);
    QVERIFY(!page->findChild<QPushButton *>("Command4")->isEnabled());
    // A child is visible only if its window is too. The page is on screen here, so this says the
    // label itself is hidden.
    QVERIFY(!page->findChild<QLabel *>("Label8(0)")->isVisible());
    QCOMPARE(page->findChild<QLineEdit *>("Text1(1)")->maxLength(), 32767);  // the layout's "no limit" again
}

void NavigationTest::exitEndsEverything_data() {
    QTest::addColumn<bool>("fromContents");
    QTest::newRow("from page 1") << false;
    QTest::newRow("from the contents page") << true;
}

void NavigationTest::exitEndsEverything() {
    QFETCH(bool, fromContents);
    Navigator nav(random_);
    // Connected before start(), so that no signal can be missed.
    QSignalSpy ended(&nav, &Navigator::ended);
    nav.start();
    if (fromContents) {
        click(onlyMainWindow(), "Command6");
        auto *contents = qobject_cast<shell::ContentsPage *>(onlyMainWindow());
        QVERIFY(contents);
        QTest::mouseClick(contents->exitButton(), Qt::LeftButton);
    } else {
        click(onlyMainWindow(), "Command5");
    }
    // Exactly one: a second signal for the same exit would fail as well.
    QCOMPARE(ended.count(), 1);
    QVERIFY(openMainWindows().isEmpty());
    QCOMPARE(nav.mainWindow(), nullptr);
    nav.showPage(0);  // nothing opens once the program is ending
    QVERIFY(openMainWindows().isEmpty());
}

void NavigationTest::closeRequestUnloadsAndEnds() {
    Navigator nav(random_);
    QSignalSpy ended(&nav, &Navigator::ended);
    nav.start();
    click(onlyMainWindow(), "Command6");
    // close() returns true only if the window accepted the request. This is the way out through
    // the window frame, with no exit button involved.
    QVERIFY(onlyMainWindow()->close());
    QVERIFY(openMainWindows().isEmpty());
    QCOMPARE(ended.count(), 1);
}

void NavigationTest::contentsLayout() {
    shell::ContentsPage contents(layoutPages());
    QCOMPARE(contents.windowTitle(), QString("目次"));
    // Ten pages make five rows 40 pixels apart: Command1 is at y 8, Command5 at 8 + 4 * 40 = 168,
    // and the exit row below them at 8 + 5 * 40 = 208.
    QCOMPARE(contents.size(), QSize(442, 255));
    // The rows and columns are computed; check a corner of each column.
    const struct {
        const char *name;
        QRect pixels;
        const char *caption;
    } spots[] = {
        {"Command1", {16, 8, 41, 33}, "1"},
        {"Command5", {16, 168, 41, 33}, "5"},
        {"Command6", {216, 8, 41, 33}, "6"},
        {"Command10", {216, 168, 41, 33}, "10"},
        {"Label1", {72, 8, 129, 33}, "正方形と長方形の面積"},
        {"Label4", {72, 128, 129, 33}, "台形と平行四辺形の面積"},
        {"Label10", {264, 168, 129, 33}, "応用問題（難）"},
        {"Command11", {264, 208, 129, 33}, "終了"},
        {"Command12", {40, 208, 177, 33}, "ホームページへようこそ"},
    };
    for (const auto &s : spots) {
        QWidget *w = contents.item(s.name);
        QVERIFY2(w, s.name);
        QCOMPARE(w->geometry(), s.pixels);
        // Each spot is a button or a label, so one of the two casts is null and the caption is
        // read from the other.
        const auto *b = qobject_cast<QPushButton *>(w);
        const auto *l = qobject_cast<QLabel *>(w);
        QCOMPARE(b ? b->text() : l->text(), QString(s.caption));
    }
    // At 96 dots per inch a point is 96 / 72 pixels: 11.25 points give 15 and 12 points give 16.
    QCOMPARE(contents.item("Label4")->font().pixelSize(), 15);  // 11.25 points
    QCOMPARE(contents.item("Label3")->font().pixelSize(), 16);  // 12 points
    QVERIFY(contents.item("Label3")->font().bold());
}

void NavigationTest::contentsTabOrder() {
    shell::ContentsPage contents(layoutPages());
    contents.showCentred();
    // Keys reach the focused control only in an active window, and activation arrives some time
    // after showing.
    QVERIFY(QTest::qWaitForWindowActive(&contents));
    QCOMPARE(contents.focusWidget(), contents.item("Command1"));
    // Command1 has the focus already, so the list starts with Command2 and ends with Command1,
    // which proves that the order wraps round.
    const QStringList expected = {"Command2", "Command3", "Command4",  "Command5",  "Command6", "Command7",
                                  "Command8", "Command9", "Command10", "Command11", "Command12", "Command1"};
    for (const QString &name : expected) {
        // Sent to the native window instead of a control, so that Qt finds the focused control
        // itself, as for a real key.
        QTest::keyClick(contents.windowHandle(), Qt::Key_Tab);
        QCOMPARE(contents.focusWidget()->objectName(), name);
    }
}

void NavigationTest::otherRegistries_data() {
    QTest::addColumn<std::span<const pages::PageEntry>>("registry");
    QTest::addColumn<QSize>("size");  // the rows grow, the columns stay two
    // Each row adds 40 pixels to a fixed 55. Eleven pages need six rows, 55 + 240 = 295; three
    // need two rows, 55 + 80 = 135.
    QTest::newRow("eleven pages") << std::span<const pages::PageEntry>(testing::kElevenPages) << QSize(442, 295);
    QTest::newRow("three pages") << std::span<const pages::PageEntry>(testing::kThreePages) << QSize(442, 135);
}

// The contents page and the navigator follow the registry they are given.
void NavigationTest::otherRegistries() {
    QFETCH(std::span<const pages::PageEntry>, registry);
    QFETCH(QSize, size);
    Navigator nav(random_, registry);
    nav.start();
    QCOMPARE(onlyMainWindow()->objectName(), QString("Test1"));
    for (size_t i = 0; i < registry.size(); ++i) {
        // Leaves the page opened by the turn before, or the start page on the first turn.
        click(onlyMainWindow(), "Command6");
        auto *contents = qobject_cast<shell::ContentsPage *>(onlyMainWindow());
        QVERIFY(contents);
        QCOMPARE(contents->size(), size);
        // These checks concern the contents page as a whole, so once per registry is enough.
        if (i == 0) {
            // Every control inside the window, none on another, the tab order
            // through the pages and then the exit and home-page buttons.
            QList<QWidget *> controls = contents->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
            // A button and a label for each page, plus the exit and home-page buttons: 24 for
            // eleven pages, 8 for three.
            QCOMPARE(controls.size(), qsizetype(2 * registry.size() + 2));
            // Names are unique, and the exit and home-page buttons keep the
            // layout's names whatever the count.
            QSet<QString> names;
            for (QWidget *w : controls)
                names.insert(w->objectName());
            QCOMPARE(names.size(), controls.size());
            QCOMPARE(contents->exitButton()->objectName(), QString("Command11"));
            QCOMPARE(contents->homePageButton()->objectName(), QString("Command12"));
            for (QWidget *w : controls) {
                QVERIFY2(contents->rect().contains(w->geometry()), qPrintable(w->objectName()));
                for (QWidget *other : controls)
                    QVERIFY2(w == other || !w->geometry().intersects(other->geometry()),
                             qPrintable(w->objectName() + " on " + other->objectName()));
            }
            QVERIFY(QTest::qWaitForWindowActive(contents));
            QList<QWidget *> order;
            // Starts at 1 because button 0 has the focus at first; it is put at the end, where the
            // order wraps. Three pages give 1, 2, exit, home page, 0.
            for (size_t k = 1; k < registry.size(); ++k)
                order << contents->pageButton(k);
            order << contents->exitButton() << contents->homePageButton() << contents->pageButton(0);
            QCOMPARE(contents->focusWidget(), contents->pageButton(0));
            for (QWidget *next : order) {
                QTest::keyClick(contents->windowHandle(), Qt::Key_Tab);
                QCOMPARE(contents->focusWidget(), next);
            }
        }
        QCOMPARE(contents->pageButton(i)->text(), QString::fromUtf8(registry[i].number));
        QTest::mouseClick(contents->pageButton(i), Qt::LeftButton);
        QWidget *page = onlyMainWindow();
        QVERIFY(page);
        QCOMPARE(page->objectName(), QString("Test%1").arg(i + 1));
        QCOMPARE(page->windowTitle(), QString("テスト%1").arg(i + 1));
    }
    // The loop ends on the last page, so the program is left from there.
    click(onlyMainWindow(), "Command5");
    QVERIFY(openMainWindows().isEmpty());
}

void NavigationTest::homePageButtonAnnouncesALikelyClick_data() {
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<bool>("homePage");  // reached: the home-page button, else the exit button
    QTest::addColumn<bool>("announced");
    QTest::newRow("pointer on the home-page button") << false << true << true;
    QTest::newRow("pointer on the exit button") << false << false << false;
    QTest::newRow("focus tabbed onto the home-page button") << true << true << true;
    QTest::newRow("focus tabbed onto the exit button") << true << false << false;
}

// The browser is loaded ahead of a click that looks likely, and only then.
void NavigationTest::homePageButtonAnnouncesALikelyClick() {
    QFETCH(bool, byKeyboard);
    QFETCH(bool, homePage);
    QFETCH(bool, announced);
    shell::ContentsPage contents;
    contents.showCentred();
    QVERIFY(QTest::qWaitForWindowActive(&contents));
    QSignalSpy approached(&contents, &shell::ContentsPage::homePageApproached);
    // Puts the pointer on a neutral control first, so that the later move really enters the
    // target. Crossing a label must announce nothing.
    QTest::mouseMove(contents.item("Label1"));
    QCOMPARE(approached.count(), 0);
    QWidget *target = homePage ? contents.homePageButton() : contents.exitButton();
    if (byKeyboard) {
        // Ends only because both targets are in the tab order. The exit button comes before the
        // home-page button, so tabbing to it never touches the one that announces.
        while (contents.focusWidget() != target)
            QTest::keyClick(contents.windowHandle(), Qt::Key_Tab);
    } else {
        QTest::mouseMove(target);
    }
    // Only whether the signal came is checked, not how often.
    QCOMPARE(approached.count() > 0, announced);
    // Pointing at a button must not take the focus, which stays on the first page button.
    QCOMPARE(contents.focusWidget(), byKeyboard ? target : contents.pageButton(0));
}

QTEST_MAIN(NavigationTest)
#include "test_navigation.moc"
