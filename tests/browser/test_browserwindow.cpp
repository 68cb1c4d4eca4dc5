// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser window against pages served from 127.0.0.1: titles, history list, toolbar, layout, bad input.
#include "addressbox.h"
#include "browserwindow.h"
#include "eventwait.h"
#include "localserver.h"
#include "taskbarstate.h"
#include "twips.h"
#include "webbrowser.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QSignalSpy>
#include <QToolBar>
#include <QToolButton>
#include <QWebEngineView>
#include <QtTest>

using browser::AddressBox;
using browser::BrowserWindow;
using browser::WebBrowser;
using testing::pump;
using testing::waitFor;

namespace {

// Drives real browser windows by key, mouse and resize, and compares title, address list, geometry
// and the requests that reached a local server. A test makes a window, waits until it has settled
// on a page's title, acts, and waits again. Most "nothing happened" checks let events run for a
// while first, because an unwanted load would show up late. The server is shared by all tests, so
// its request log is emptied after each one, and within a test just before the step whose requests
// are counted.
constexpr int kLoadTimeoutMs = 15000;
const QString kBusyTitle = QStringLiteral("作業中...");

// One browser window and the controls the tests drive.
struct Browser {
    BrowserWindow *window = nullptr;
    AddressBox *box = nullptr;
    WebBrowser *view = nullptr;
    QToolBar *toolbar = nullptr;

    // The box's entries from top to bottom, which the tests expect to be newest first. The text in
    // the edit field is not part of it.
    QStringList list() const {
        QStringList entries;
        for (int i = 0; i < box->count(); ++i)
            entries << box->itemText(i);
        return entries;
    }
    bool busyShown() const { return window->windowTitle() == kBusyTitle; }
    // Title and engine are asked separately, so a window whose title has changed back while the
    // view still loads is not idle.
    bool idle() const { return !busyShown() && !view->Busy(); }
    // Finds the action by its object name and clicks the button the toolbar made for it, so the
    // whole way from mouse to navigation is tested. A failed QVERIFY here leaves this helper but
    // not the calling test, which is still marked as failed.
    void click(const char *key) const {
        QAction *action = toolbar->findChild<QAction *>(QString::fromLatin1(key));
        QVERIFY(action);
        QTest::mouseClick(toolbar->widgetForAction(action), Qt::LeftButton);
    }
};

// Looks the controls up by object name. One that is missing stays null here without a message.
Browser browserOf(BrowserWindow *window) {
    Browser b;
    b.window = window;
    b.box = b.window->findChild<AddressBox *>(QStringLiteral("cboAddress"));
    b.view = b.window->findChild<WebBrowser *>(QStringLiteral("brwWebBrowser"));
    b.toolbar = b.window->findChild<QToolBar *>(QStringLiteral("tbToolBar"));
    return b;
}

// The address is set before the window is shown. With show false the window stays hidden, for
// checks of what the constructor alone sets up.
Browser makeBrowser(const QString &startingAddress, bool show = true) {
    Browser b = browserOf(new BrowserWindow);
    b.window->setStartingAddress(startingAddress);
    if (show) {
        b.window->show();
        // Only a warning, since this helper returns a value and QVERIFY needs a function that
        // returns nothing.
        if (!QTest::qWaitForWindowExposed(b.window))
            qWarning("browser window not exposed");
    }
    return b;
}

// Waits until the window is idle again with `title` in its title bar.
bool settlesOn(const Browser &b, const QString &title) {
    // The title alone would not do: after a reload or a revisit the old title can equal the
    // awaited one. Asking for idle as well makes the wait last while the window is busy.
    return waitFor([&] { return b.idle() && b.window->windowTitle() == title; }, kLoadTimeoutMs);
}

// Replaces the text in one go and presses Enter. Tests that care about single keystrokes type them
// themselves.
void enter(const Browser &b, const QString &text) {
    b.box->setFocus();
    b.box->setEditText(text);
    QTest::keyClick(b.box, Qt::Key_Return);
}

}  // namespace

class TestBrowserWindow : public QObject {
    Q_OBJECT
    LocalServer server_;

private slots:
    void initTestCase() { QVERIFY(server_.isListening()); }
    // Runs after each test and each data row, also when a check failed and the test returned
    // early, so no window is left for the next one.
    void cleanup() {
        QList<BrowserWindow *> windows;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *window = qobject_cast<BrowserWindow *>(w))
                windows << window;
        // Deleted after the search, not during it: a window takes its own top-level children with
        // it, such as the address list's popup, and the loop could then meet a dead pointer.
        qDeleteAll(windows);
        server_.clearRequests();
    }

    void layoutControls() {
        Browser b = makeBrowser(QString(), false);
        QCOMPARE(b.window->objectName(), QStringLiteral("frmBrowser"));
        QVERIFY(b.window->testAttribute(Qt::WA_DeleteOnClose));
        // At 15 twips a pixel, 6540 / 15 = 436 and 5025 / 15 = 335.
        QCOMPARE(b.window->size(), QSize(436, 335));  // 6540 x 5025 twips
        auto *label = b.window->findChild<QLabel *>(QStringLiteral("lblAddress"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("ｱﾄﾞﾚｽ(&A):"));
        // The buddy is what makes the label's &A work: Alt+A moves the focus to the box.
        QCOMPARE(label->buddy(), b.box);
        QCOMPARE(label->parentWidget()->objectName(), QStringLiteral("picAddress"));
        QCOMPARE(b.box->parentWidget()->objectName(), QStringLiteral("picAddress"));
        QVERIFY(b.box->isEditable());

        const QList<QPair<QString, QString>> buttons = {
            {"Back", "戻る"}, {"Forward", "進む"}, {"Stop", "中止"},
            {"Refresh", "再表示"}, {"Home", "ﾎｰﾑ"}, {"Search", "検索"}};
        const QList<QAction *> actions = b.toolbar->actions();
        QCOMPARE(actions.size(), buttons.size());
        // Compared by position, so the order of the buttons counts as well as their keys, tips and
        // icons.
        for (int i = 0; i < actions.size(); ++i) {
            QCOMPARE(actions[i]->data().toString(), buttons[i].first);
            QCOMPARE(actions[i]->toolTip(), buttons[i].second);
            QVERIFY2(!actions[i]->icon().pixmap(24).isNull(), qPrintable(buttons[i].first));
        }
        delete b.window;
    }

    void staysOutOfTheTaskBar_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("title");
        QTest::newRow("no page") << QString() << QString();
        QTest::newRow("a page") << server_.url("/title/Listed") << "Listed";
    }
    void staysOutOfTheTaskBar() {
        QFETCH(QString, start);
        QFETCH(QString, title);
        // Qt may give the window a new native window on the way.
        Browser b = makeBrowser(start);
        // In the row without a page this waits for an idle window with an empty title.
        QVERIFY(settlesOn(b, title));
        pump(100);
        // Tests whether there is a value, not whether it is zero: on X11 a window lacking the hint
        // gives 0, which goes on to fail below and is not skipped.
        if (!testing::skipTaskBarCount(b.window))
            QSKIP("no X11 task bar to stay out of: not an X display, or a build without xcb");
        QCOMPARE(testing::skipTaskBarCount(b.window).value_or(-1), 1);
        // Shown again, the request is neither lost nor repeated.
        b.window->hide();
        b.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.window));
        QCOMPARE(testing::skipTaskBarCount(b.window).value_or(-1), 1);
    }

    void emptyStartingAddress() {
        Browser b = makeBrowser(QString());
        pump(200);
        QCOMPARE(b.window->windowTitle(), QString());
        // The box shows a text that is no list entry, hence a count of 0 beside it.
        QCOMPARE(b.box->currentText(), QStringLiteral("Combo1"));
        QCOMPARE(b.box->count(), 0);
        QCOMPARE(b.view->LocationURL(), QString());
        QVERIFY(server_.requests().isEmpty());
    }

    void startingAddress_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<bool>("slowPage");  // answered late enough for the busy title to show for sure
        const QString slow = server_.url("/delay/400/First");
        QTest::newRow("page answered late") << slow << "First" << QStringList{slow} << true;
        const QString redirect = server_.url("/redirect/Moved");
        // Two entries come from one navigation: the address asked for goes in first, then the one
        // the redirect led to goes above it.
        QTest::newRow("redirect: arrival on top, start as typed below")
            << redirect << "Moved" << QStringList{server_.url("/title/Moved"), redirect} << false;
        // The engine reports the address with a slash added, which differs from the typed one as
        // text, so both are listed.
        QTest::newRow("no trailing slash")
            << server_.origin() << "/" << QStringList{server_.origin() + "/", server_.origin()} << false;
    }
    void startingAddress() {
        QFETCH(QString, start);
        QFETCH(QString, title);
        QFETCH(QStringList, list);
        QFETCH(bool, slowPage);
        auto *window = new BrowserWindow;
        // The spy must be there before the address is set, or it could miss the first title
        // change. That is why this test does not use makeBrowser.
        QSignalSpy titles(window, &QWidget::windowTitleChanged);
        window->setStartingAddress(start);
        window->show();
        const Browser b = browserOf(window);
        // No events have been waited for yet: the busy title has to be up as soon as show returns.
        QVERIFY(b.busyShown());
        QVERIFY(settlesOn(b, title));
        if (slowPage)
            QVERIFY2(!titles.isEmpty() && titles.first().first().toString() == kBusyTitle,
                     "the title read 作業中... first");
        QCOMPARE(b.list(), list);
        QCOMPARE(b.box->currentIndex(), 0);
        QCOMPARE(b.box->currentText(), list.first());
    }

    // The first visit is the starting address and the others are typed. For /a, /b, /a the list
    // grows from [/a] to [/b, /a] and then becomes [/a, /b]: the old entry moves and is not
    // doubled.
    void historyList_data() {
        QTest::addColumn<QStringList>("visits");
        QTest::addColumn<QStringList>("list");
        QTest::newRow("new addresses go on top") << QStringList{"/a", "/b", "/c"} << QStringList{"/c", "/b", "/a"};
        QTest::newRow("a revisit moves to the top") << QStringList{"/a", "/b", "/a"} << QStringList{"/a", "/b"};
        QTest::newRow("revisiting the top") << QStringList{"/a", "/b", "/b"} << QStringList{"/b", "/a"};
        QTest::newRow("letter case counts") << QStringList{"/Case", "/case"} << QStringList{"/case", "/Case"};
        QTest::newRow("trailing slash counts") << QStringList{"/dir", "/dir/"} << QStringList{"/dir/", "/dir"};
    }
    void historyList() {
        QFETCH(QStringList, visits);
        QFETCH(QStringList, list);
        Browser b = makeBrowser(server_.url(visits.first()));
        // The server titles these pages with their own path, so the path serves as the awaited
        // title.
        QVERIFY(settlesOn(b, visits.first()));
        for (const QString &path : visits.mid(1)) {
            enter(b, server_.url(path));
            QVERIFY(settlesOn(b, path));
        }
        QStringList expected;
        for (const QString &path : list)
            expected << server_.url(path);
        QCOMPARE(b.list(), expected);
        QCOMPARE(b.box->currentText(), expected.first());
    }

    void enterOpensTypedText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        QTest::newRow("new address") << "/title/Typed" << "Typed";
        QTest::newRow("query and mixed case") << "/Some/Path?x=1&Y=2" << "/Some/Path?x=1&Y=2";
        // Start is then the second entry, below Other, so typing it must open it again and move it
        // up without a second copy.
        QTest::newRow("equal to a list entry") << "/title/Start" << "Start";
    }
    void enterOpensTypedText() {
        QFETCH(QString, typed);
        QFETCH(QString, title);
        Browser b = makeBrowser(server_.url("/title/Start"));
        QVERIFY(settlesOn(b, "Start"));
        enter(b, server_.url("/title/Other"));
        QVERIFY(settlesOn(b, "Other"));
        server_.clearRequests();

        b.box->setFocus();
        b.box->lineEdit()->clear();
        // Key by key, so that any completion or early opening the box might do gets its chance.
        // The window must still not be busy after the last letter.
        QTest::keyClicks(b.box, server_.url(typed));
        QVERIFY(!b.busyShown());
        QTest::keyClick(b.box, Qt::Key_Return);
        QVERIFY(b.busyShown());
        QVERIFY(settlesOn(b, title));
        // Time for a second request to arrive, should Enter and the box's own selection both open
        // the page.
        pump(300);
        QCOMPARE(server_.requests(), QStringList{typed});  // once, exactly as typed
        QCOMPARE(b.list().first(), server_.url(typed));
        QCOMPARE(b.list().count(server_.url(typed)), 1);
    }

    void otherKeysAndLeavingOpenNothing() {
        Browser b = makeBrowser(server_.url("/title/One"));
        QVERIFY(settlesOn(b, "One"));
        enter(b, server_.url("/title/Two"));
        QVERIFY(settlesOn(b, "Two"));
        server_.clearRequests();
        // A widget gets the keyboard focus only in an active window, and the focus changes below
        // depend on that.
        b.window->activateWindow();
        QVERIFY(waitFor([&] { return b.window->isActiveWindow(); }, 2000));
        // Text equal to an older entry, then the list is opened and shut, and
        // the focus leaves the box.
        b.box->setFocus();
        QVERIFY(waitFor([&] { return b.box->hasFocus(); }, 2000));
        b.box->setEditText(server_.url("/title/On"));
        QTest::keyClick(b.box, Qt::Key_End);
        // The last letter is a real key press, so the text becomes equal to the entry for One in
        // the way typing would make it.
        QTest::keyClicks(b.box, "e");
        QCOMPARE(b.box->currentText(), server_.url("/title/One"));
        b.box->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(b.box->view()->window()));
        QTest::keyClick(b.box->view(), Qt::Key_Escape);
        QVERIFY(waitFor([&] { return !b.box->view()->isVisible(); }, 2000));
        b.box->setEditText(server_.url("/title/One"));
        b.toolbar->setFocus();
        QVERIFY(waitFor([&] { return !b.box->hasFocus(); }, 2000));
        // One notch down on the wheel, which by default steps a combo box to its next entry. Here
        // it must not open a page.
        QWheelEvent wheel(QPointF(5, 5), b.box->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(b.box, &wheel);
        pump(300);
        QVERIFY(server_.requests().isEmpty());
        // The page is still Two although the box reads the address of One.
        QCOMPARE(b.window->windowTitle(), QStringLiteral("Two"));
    }

    void choosingAnEntryOpensIt() {
        Browser b = makeBrowser(server_.url("/title/First"));
        QVERIFY(settlesOn(b, "First"));
        enter(b, server_.url("/title/Second"));
        QVERIFY(settlesOn(b, "Second"));
        server_.clearRequests();

        b.box->showPopup();
        QAbstractItemView *popup = b.box->view();
        QVERIFY(QTest::qWaitForWindowExposed(popup->window()));
        // The list is [Second, First] by now, so First is in row 1.
        const QModelIndex first = popup->model()->index(1, 0);
        QCOMPARE(first.data().toString(), server_.url("/title/First"));
        QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(first).center());
        QVERIFY(settlesOn(b, "First"));
        pump(300);
        // The list update selects entry 0 and opens nothing more.
        QCOMPARE(server_.requests(), QStringList{"/title/First"});
        QCOMPARE(b.list(), (QStringList{server_.url("/title/First"), server_.url("/title/Second")}));
        QCOMPARE(b.box->currentIndex(), 0);
    }

    void stopEndsBusyTitleAtOnce() {
        Browser b = makeBrowser(server_.url("/title/Before"));
        QVERIFY(settlesOn(b, "Before"));
        enter(b, server_.url("/slow"));
        QVERIFY(waitFor([&] { return b.window->windowTitle() == kBusyTitle; }));
        // Waits until the request has reached the server, so Stop interrupts a load that is really
        // under way.
        QVERIFY(waitFor([&] { return server_.requestCount("/slow") == 1; }));
        QVERIFY(b.view->Busy());
        b.click("Stop");
        // Checked with no wait in between: the click itself must bring the old title back. The
        // check after the pump catches late engine signals that would change it again.
        QCOMPARE(b.window->windowTitle(), QStringLiteral("Before"));
        QVERIFY(!b.view->Busy());
        pump(200);
        QCOMPARE(b.window->windowTitle(), QStringLiteral("Before"));
        // The stopped address has not gone to the top of the list.
        QCOMPARE(b.list().first(), server_.url("/title/Before"));
    }

    void backAndForwardWithNoSuchPage_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("Back") << "Back";
        QTest::newRow("Forward") << "Forward";
    }
    void backAndForwardWithNoSuchPage() {
        QFETCH(QString, key);
        Browser b = makeBrowser(server_.url("/title/Only"));
        QVERIFY(settlesOn(b, "Only"));
        server_.clearRequests();
        b.click(qPrintable(key));
        // This holds even if the click did nothing at all. The proof is in the list and the
        // request log below.
        QVERIFY(settlesOn(b, "Only"));
        QCOMPARE(b.list(), QStringList{server_.url("/title/Only")});
        QVERIFY(server_.requests().isEmpty());
    }

    void toolbarNavigation() {
        Browser b = makeBrowser(server_.url("/title/A"));
        QVERIFY(settlesOn(b, "A"));
        enter(b, server_.url("/title/B"));
        QVERIFY(settlesOn(b, "B"));

        b.click("Back");
        QVERIFY(settlesOn(b, "A"));
        // Going back counts as a visit: [B, A] becomes [A, B], and Forward turns it round again.
        QCOMPARE(b.list(), (QStringList{server_.url("/title/A"), server_.url("/title/B")}));
        b.click("Forward");
        QVERIFY(settlesOn(b, "B"));
        QCOMPARE(b.list(), (QStringList{server_.url("/title/B"), server_.url("/title/A")}));

        server_.clearRequests();
        b.click("Refresh");
        // The title is B before and after the reload, so the request is awaited first. Without it
        // the next wait could pass before the reload had begun.
        QVERIFY(waitFor([&] { return server_.requestCount("/title/B") == 1; }));
        QVERIFY(settlesOn(b, "B"));
        QCOMPARE(b.list().size(), 2);

        // Both pages are pointed at the local server, so the two buttons stay off the network.
        b.view->setHomePage(QUrl(server_.url("/title/Home")));
        b.view->setSearchPage(QUrl(server_.url("/title/Search")));
        b.click("Home");
        QVERIFY(settlesOn(b, "Home"));
        b.click("Search");
        QVERIFY(settlesOn(b, "Search"));
        QCOMPARE(b.list().first(), server_.url("/title/Search"));
    }

    // The rule, in twips, and the pixels it has always come to: a window's
    // controls at each size exactly where the pictures show them.
    void resizeRule_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("heightFits");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QRect>("view");
        // Width 436 * 15 - 100 = 6440 twips, which is 429 whole pixels. The view starts at 81
        // pixels, or 1215 twips, so its height is 335 * 15 - 1215 - 100 = 3710 twips, or 247
        // pixels.
        QTest::newRow("layout size") << QSize(436, 335) << true << QRect(3, 22, 429, 20) << QRect(3, 81, 429, 247);
        QTest::newRow("larger") << QSize(800, 600) << true << QRect(3, 22, 793, 20) << QRect(3, 81, 793, 512);
        QTest::newRow("narrow and low") << QSize(200, 120) << true << QRect(3, 22, 193, 20) << QRect(3, 81, 193, 32);
        // 60 * 15 = 900 twips is less than the 1215 above the view, so its height would be
        // negative and stays at 247. The widths still follow: 300 * 15 - 100 = 4400 twips, or 293
        // pixels.
        QTest::newRow("lower than the address bar")
            << QSize(300, 60) << false << QRect(3, 22, 293, 20) << QRect(3, 81, 293, 247);
        // 6 * 15 - 100 is below zero, so both widths stay at 429, while the height follows to 112.
        QTest::newRow("narrower than the margins")
            << QSize(6, 200) << true << QRect(3, 22, 429, 20) << QRect(3, 81, 429, 112);
    }
    void resizeRule() {
        QFETCH(QSize, size);
        QFETCH(bool, heightFits);
        QFETCH(QRect, box);
        QFETCH(QRect, view);
        Browser b = makeBrowser(QString());
        // Taken before the resize, for the row in which the height must not change.
        const int heightBefore = b.view->height();
        b.window->resize(size);
        QVERIFY(waitFor([&] { return b.window->size() == size; }, 2000));
        using toolkit::twips;
        // Whole pixels cannot meet the rule exactly: a margin of 100 twips comes out as 7 pixels,
        // or 105 twips. Half of 15, rounded up, is allowed.
        auto near = [](int measured, int expected) { return qAbs(measured - expected) <= 8; };  // half a pixel
        const QWidget *bar = b.window->findChild<QWidget *>("picAddress");
        const QWidget *label = b.window->findChild<QWidget *>("lblAddress");
        QCOMPARE(b.toolbar->geometry(), QRect(0, 0, size.width(), 36));
        QCOMPARE(bar->geometry(), QRect(0, 36, size.width(), 45));
        QCOMPARE(label->geometry(), QRect(3, 4, 205, 17));
        QCOMPARE(b.box->geometry(), box);
        QCOMPARE(b.view->geometry(), view);
        // Below 100 twips the widths are left alone, so the margin does not hold there.
        if (twips(size.width()) >= 100) {
            QVERIFY2(near(twips(size.width() - b.box->width()), 100), "address box 100 twips narrower");
            QVERIFY2(near(twips(size.width() - b.view->width()), 100), "view 100 twips narrower");
        }
        QVERIFY2(near(twips(b.view->x()), 50) && near(twips(b.view->y()), 1215), "view stays at 50,1215");
        if (heightFits) {
            const int expected = twips(size.height()) - twips(bar->y() + bar->height()) - 100;
            QVERIFY2(near(twips(b.view->height()), expected), "view height");
            // QRect's bottom is the last row inside, one less than y plus height, hence the extra
            // 1: 335 - 327 - 1 = 7 pixels.
            QVERIFY(near(twips(size.height() - b.view->geometry().bottom() - 1), 100));
        } else {
            QCOMPARE(b.view->height(), heightBefore);
        }
    }

    void badAddresses_data() {
        QTest::addColumn<QString>("address");
        // A refused address leaves page, title and list as they were. One that is not refused
        // becomes the current address and a list entry, even when nothing answers there.
        QTest::addColumn<bool>("refused");
        QTest::newRow("unreachable") << "http://127.0.0.1:1/" << false;
        QTest::newRow("malformed") << "http://[127.0.0.1/" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("spaces") << "   " << true;
        QTest::newRow("100 kB") << server_.url("/title/" + QString(100 * 1024, QLatin1Char('x'))) << false;
        // Had the script run, the title would be "ran" and no longer Home.
        QTest::newRow("javascript") << "javascript:document.title='ran'" << true;
        QTest::newRow("file") << "file:///etc/" << true;
        QTest::newRow("file path") << "/etc/passwd" << true;
        QTest::newRow("data") << "data:text/html,<title>ran</title>" << true;
    }
    void badAddresses() {
        QFETCH(QString, address);
        QFETCH(bool, refused);
        Browser b = makeBrowser(server_.url("/title/Home"));
        QVERIFY(settlesOn(b, "Home"));
        enter(b, address);
        QVERIFY(waitFor([&] { return b.idle(); }));
        pump(300);
        const QStringList list = b.list();
        QCOMPARE(QSet<QString>(list.begin(), list.end()).size(), list.size());  // no entry twice
        QCOMPARE(b.window->windowTitle(), b.view->LocationName());
        if (refused) {
            QCOMPARE(b.view->LocationURL(), server_.url("/title/Home"));
            QCOMPARE(b.window->windowTitle(), QStringLiteral("Home"));
            QCOMPARE(list, QStringList{server_.url("/title/Home")});
        } else {
            QCOMPARE(list.first(), b.view->LocationURL());
            // Home and the new address, with nothing added for a failed load.
            QCOMPARE(list.size(), 2);
        }
        // The window still works afterwards.
        enter(b, server_.url("/title/After"));
        QVERIFY(settlesOn(b, "After"));
    }

    // A pupil hammering Enter: a thousand navigations in one window, among
    // them hang-ups, unreachable ports and pages that never finish, most
    // started before the last one ended.
    void manyNavigationsUnderFaults() {
        Browser b = makeBrowser(server_.url(QStringLiteral("/title/Start")));
        QVERIFY(settlesOn(b, QStringLiteral("Start")));
        const QStringList targets = {
            server_.url(QStringLiteral("/drop")),
            server_.url(QStringLiteral("/slow")),
            QStringLiteral("http://127.0.0.1:1/unreachable"),
            server_.url(QStringLiteral("/redirect/Moved")),
        };
        for (int i = 0; i < 1000; ++i) {
            // Each fifth step is a fault: i = 4, 9, 14 and 19 take targets 0 to 3, then 24 starts
            // over, which makes 50 of each. The other steps go round seven pages, so old entries
            // are revisited all the time.
            enter(b, i % 5 == 4 ? targets[size_t(i / 5) % targets.size()]
                                : server_.url(QStringLiteral("/title/Page%1").arg(i % 7)));
            pump(i % 5 == 4 ? 60 : 1);  // the faults get time to happen
        }
        enter(b, server_.url(QStringLiteral("/title/End")));
        // The last address entered must win: no late result of an earlier load may replace its
        // title or its place on top.
        QVERIFY(settlesOn(b, QStringLiteral("End")));
        const QStringList list = b.list();
        QCOMPARE(list.front(), server_.url(QStringLiteral("/title/End")));
        QCOMPARE(QSet<QString>(list.begin(), list.end()).size(), list.size());  // no entry twice
        // Shows that these faults reached the server and were not all overtaken by the next
        // navigation.
        QVERIFY(server_.requestCount(QStringLiteral("/drop")) > 0);
        QVERIFY(server_.requestCount(QStringLiteral("/slow")) > 0);
    }

    void popupsOpenNothing() {
        Browser b = makeBrowser(server_.url("/popup"));
        QVERIFY(settlesOn(b, "Popup"));
        auto *engineView = b.view->findChild<QWebEngineView *>();
        QVERIFY(engineView);
        // The engine's view hands its input to an inner widget, its focus proxy. Clicks must go
        // there to reach the page.
        QWidget *surface = engineView->focusProxy() ? engineView->focusProxy() : engineView;
        for (int i = 0; i < 5; ++i) {
            QTest::mouseClick(surface, Qt::LeftButton, {}, surface->rect().center());
            pump(100);
        }
        pump(300);
        QList<QWidget *> shown;
        int webViews = 0;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                shown << w;
            // Counts views in hidden windows too, so a popup that was created but not shown is
            // also found.
            webViews += int(w->findChildren<QWebEngineView *>().size()) + (qobject_cast<QWebEngineView *>(w) ? 1 : 0);
        }
        QCOMPARE(shown, QList<QWidget *>{b.window});
        QCOMPARE(webViews, 1);
        QCOMPARE(b.view->LocationURL(), server_.url("/popup"));
        // The popup's page was not even fetched.
        QVERIFY(server_.requestCount("/title/Opened") == 0);
        QCOMPARE(b.window->windowTitle(), QStringLiteral("Popup"));
    }

    void windowsAreIndependent() {
        Browser one = makeBrowser(server_.url("/title/One"));
        Browser two = makeBrowser(server_.url("/title/Two"));
        QVERIFY(settlesOn(one, "One"));
        QVERIFY(settlesOn(two, "Two"));
        enter(one, server_.url("/title/Three"));
        QVERIFY(settlesOn(one, "Three"));
        QCOMPARE(two.list(), QStringList{server_.url("/title/Two")});
        QCOMPARE(two.window->windowTitle(), QStringLiteral("Two"));

        QPointer<BrowserWindow> closed = one.window;
        QVERIFY(one.window->close());
        // The window is hidden at once but deleted later from the event loop, hence the wait that
        // follows.
        QVERIFY(!one.window->isVisible());
        QVERIFY(waitFor([&] { return closed.isNull(); }, 2000));  // deletes itself when closed
        // The other window must still navigate after the first one is gone, and its list must hold
        // its own pages alone.
        enter(two, server_.url("/title/Four"));
        QVERIFY(settlesOn(two, "Four"));
        QCOMPARE(two.list(), (QStringList{server_.url("/title/Four"), server_.url("/title/Two")}));
    }

    void altAThenTypeAndEnter() {
        Browser b = makeBrowser(server_.url("/title/Start"));
        QVERIFY(settlesOn(b, "Start"));
        b.window->activateWindow();
        QVERIFY(waitFor([&] { return b.window->isActiveWindow(); }, 2000));
        // Puts the focus elsewhere first, so that it can be seen to arrive in the box through
        // Alt+A.
        b.toolbar->setFocus();
        QTest::keyClick(b.window, Qt::Key_A, Qt::AltModifier);
        QVERIFY(waitFor([&] { return b.box->hasFocus(); }, 2000));
        // Typed where the focus is, as the pupil would: the address shown is
        // replaced, and a beginning of a list entry is not completed to it.
        QWidget *typing = QApplication::focusWidget();
        QVERIFY(typing);
        // /title/St is the beginning of the listed /title/Start, so a box that completes its text
        // would open Start instead.
        QTest::keyClicks(typing, server_.url("/title/St"));
        QCOMPARE(b.box->currentText(), server_.url("/title/St"));
        QTest::keyClick(typing, Qt::Key_Return);
        QVERIFY(settlesOn(b, "St"));
        QCOMPARE(b.list(), (QStringList{server_.url("/title/St"), server_.url("/title/Start")}));
    }
};

int main(int argc, char **argv) {
    // Must be set before the application object exists. The web engine is linked into this program
    // and needs shared OpenGL contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestBrowserWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_browserwindow.moc"
