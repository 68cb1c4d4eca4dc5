// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The home-page button through the navigator: the plugin loaded when a pupil points at it,
// windows beside the contents page, and a clear message when the plugin is missing.
#include "contentspage.h"
#include "eventwait.h"
#include "localserver.h"
#include "navigator.h"
#include "random.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QPluginLoader>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using shell::Navigator;
using testing::waitFor;

namespace {

constexpr int kLoadTimeoutMs = 15000;

QPushButton *homePageButton(QWidget *contents) { return qobject_cast<shell::ContentsPage *>(contents)->homePageButton(); }

QPushButton *pageOneButton(QWidget *contents) { return qobject_cast<shell::ContentsPage *>(contents)->pageButton(0); }

#if MENSEKI_TEST_WITH_PLUGIN
// Whether this process has loaded the browser plugin from beside the executable.
bool pluginLoaded() {
    return QPluginLoader(QCoreApplication::applicationDirPath() + QStringLiteral("/menseki_browser")).isLoaded();
}
#endif

void clickHomePageButton(QWidget *contents) {
    QPushButton *button = homePageButton(contents);
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("ホームページへようこそ"));
    QTest::mouseClick(button, Qt::LeftButton);
}

QWidget *openContents(Navigator &navigator) {
    // The display outlives a test: the last one may have left the pointer
    // where this contents page's home-page button is about to appear.
    QCursor::setPos(0, 0);
    navigator.start();
    navigator.showContents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget *contents = navigator.mainWindow();
    if (contents && !QTest::qWaitForWindowExposed(contents))
        return nullptr;
    return contents;
}

}  // namespace

class TestBrowserLauncher : public QObject {
    Q_OBJECT
    pages::ClockRandom random_;
    LocalServer *server_ = nullptr;

private slots:
    void initTestCase() {
        // The local server is the engine's proxy, so the home page comes from
        // 127.0.0.1 and nothing goes out to the network. The browser adds its
        // own flags to these.
        server_ = new LocalServer(this);
        QVERIFY(server_->isListening());
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--proxy-server=" + QUrl(server_->origin()).authority().toLatin1());
        // The display's pointer stays where the last program left it, which
        // may be just where this one's home-page button is about to appear.
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().topLeft());
    }

#if MENSEKI_TEST_WITH_PLUGIN
    // First of all: nothing else in this process may have loaded the browser yet.
    void pointingAtTheButtonLoadsTheBrowserBeforeTheClick() {
        Navigator navigator(random_);
        QWidget *contents = openContents(navigator);
        QVERIFY(contents);
        QTest::mouseMove(pageOneButton(contents));
        testing::pump(100);
        QVERIFY(!pluginLoaded());
        QVERIFY(!QOpenGLContext::globalShareContext());

        QTest::mouseMove(homePageButton(contents));
        QVERIFY(waitFor([] { return pluginLoaded(); }, kLoadTimeoutMs));
        QVERIFY(QOpenGLContext::globalShareContext());
        QVERIFY(navigator.browserWindows().isEmpty());
        QVERIFY(!contents->findChild<QMessageBox *>());

        clickHomePageButton(contents);
        QCOMPARE(navigator.browserWindows().size(), 1);
    }

    void homePageButtonOpensWindowsBeside() {
        Navigator navigator(random_);
        QWidget *contents = openContents(navigator);
        QVERIFY(contents);
        clickHomePageButton(contents);
        clickHomePageButton(contents);
        const QList<QWidget *> browsers = navigator.browserWindows();
        QCOMPARE(browsers.size(), 2);
        QVERIFY(browsers[0] != browsers[1]);
        QCOMPARE(navigator.mainWindow(), contents);
        QVERIFY(contents->isVisible());

        const QString home = QStringLiteral(MENSEKI_HOME_PAGE);
        for (QWidget *browser : browsers) {
            QCOMPARE(browser->objectName(), QStringLiteral("frmBrowser"));
            QVERIFY(browser->isVisible());
            QCOMPARE(browser->property("StartingAddress").toString(), home);
            const QRect screen = contents->screen()->availableGeometry();
            QVERIFY2(screen.contains(browser->frameGeometry()), "on the screen");
            const QSize both = contents->frameGeometry().size() + browser->frameGeometry().size();
            if (screen.width() >= both.width() + 24 || screen.height() >= both.height() + 24)
                QVERIFY2(!browser->frameGeometry().intersects(contents->frameGeometry()), "beside, not over");
            auto *box = browser->findChild<QComboBox *>(QStringLiteral("cboAddress"));
            QVERIFY(box);
            QVERIFY(box->findText(home) >= 0);
        }
        QVERIFY(browsers[0]->pos() != browsers[1]->pos());
        if (QUrl(home).scheme() == QLatin1String("http")) {
            const QString title = QUrl(home).path();
            for (QWidget *browser : browsers)
                QVERIFY(waitFor([&] { return browser->windowTitle() == title; }, kLoadTimeoutMs));
        }
    }

    void browsersOutliveAPageSwitchAndEndWithTheProgram() {
        Navigator navigator(random_);
        QWidget *contents = openContents(navigator);
        QVERIFY(contents);
        clickHomePageButton(contents);
        clickHomePageButton(contents);
        const QList<QPointer<QWidget>> browsers = {navigator.browserWindows().value(0),
                                                   navigator.browserWindows().value(1)};
        QVERIFY(browsers[0] && browsers[1]);

        QPointer<QWidget> leftContents = contents;
        auto *pageOne = pageOneButton(contents);
        QVERIFY(pageOne);
        QTest::mouseClick(pageOne, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(leftContents.isNull());
        QVERIFY(navigator.mainWindow());
        for (const auto &browser : browsers) {
            QVERIFY(browser);
            QVERIFY(browser->isVisible());
        }

        navigator.end();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(waitFor([&] { return browsers[0].isNull() && browsers[1].isNull(); }, 2000));
    }

    void closedBrowserLeavesTheOthers() {
        Navigator navigator(random_);
        QWidget *contents = openContents(navigator);
        QVERIFY(contents);
        clickHomePageButton(contents);
        clickHomePageButton(contents);
        QPointer<QWidget> first = navigator.browserWindows().value(0);
        QPointer<QWidget> second = navigator.browserWindows().value(1);
        first->close();
        QVERIFY(waitFor([&] { return first.isNull(); }, 2000));
        QCOMPARE(navigator.browserWindows(), QList<QWidget *>{second.data()});
        QVERIFY(contents->isVisible());
    }
#else
    void missingPluginShowsMessage() {
        Navigator navigator(random_);
        QWidget *contents = openContents(navigator);
        QVERIFY(contents);
        // Pointing at the button tries the load ahead of the click, silently.
        QTest::mouseMove(homePageButton(contents));
        QVERIFY(waitFor([] { return QOpenGLContext::globalShareContext() != nullptr; }, kLoadTimeoutMs));
        testing::pump(100);
        QVERIFY(!contents->findChild<QMessageBox *>());
        QVERIFY(navigator.browserWindows().isEmpty());
        for (int attempt = 0; attempt < 2; ++attempt) {
            clickHomePageButton(contents);  // returns at once: the message does not block
            QVERIFY(navigator.browserWindows().isEmpty());
            auto *message = contents->findChild<QMessageBox *>(QStringLiteral("browserFailure"));
            QVERIFY(message);
            QVERIFY(waitFor([&] { return message->isVisible(); }, 2000));
            QVERIFY(message->text().contains(QStringLiteral("ホームページを開けません")));
            QPointer<QMessageBox> closing = message;
            QTest::mouseClick(message->button(QMessageBox::Ok), Qt::LeftButton);
            QVERIFY(waitFor([&] { return closing.isNull(); }, 2000));
        }
        // The contents page still works.
        QCOMPARE(navigator.mainWindow(), contents);
        QTest::mouseClick(pageOneButton(contents), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(navigator.mainWindow() && navigator.mainWindow() != contents);
    }
#endif
};

int main(int argc, char **argv) {
    // As the program's main does: no OpenGL context sharing is asked for, since
    // that alone costs a plain page some 60 MiB; the engine arrives later, in the plugin.
    QApplication app(argc, argv);
    TestBrowserLauncher test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_browserlauncher.moc"
