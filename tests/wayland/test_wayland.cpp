// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main windows on a Wayland session, as weston shows them to a pupil.
#include "navigator.h"
#include "registry.h"
#include "support/pagetesting.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstring>

using shell::Navigator;

namespace {

constexpr QRgb kPageBack = 0xFFC0C0FF;  // &H00FFC0C0&, behind every exercise page

// The whole screen, through weston's screenshooter.
QImage screenshot() {
    QTemporaryDir folder;
    QProcess shooter;
    shooter.setWorkingDirectory(folder.path());
    shooter.start(QStringLiteral("weston-screenshooter"), QStringList());
    if (!shooter.waitForFinished(20000) || shooter.exitCode() != 0)
        return {};
    const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")});
    return shots.size() == 1 ? QImage(folder.filePath(shots.front())).convertToFormat(QImage::Format_RGB32) : QImage();
}

// The smallest rectangle around every pixel of this colour.
QRect extentOf(const QImage &image, QRgb colour) {
    QRect extent;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] == colour)
                extent |= QRect(x, y, 1, 1);
    }
    return extent;
}

constexpr int kContents = -1;  // a row's target: the contents page; else a page's index

QWidget *openMainWindow(Navigator &nav, int target) {
    if (target == kContents)
        nav.showContents();
    else
        nav.showPage(target);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget *window = nav.mainWindow();
    if (!window || !QTest::qWaitForWindowExposed(window))
        return nullptr;
    QTest::qWait(100);  // the first frame committed
    return window;
}

void addMainWindowRows(bool withContents) {
    QTest::addColumn<int>("target");
    const auto entries = pages::pageEntries();
    for (size_t i = 0; i < entries.size(); ++i)
        QTest::newRow(entries[i].number) << int(i);
    if (withContents)
        QTest::newRow("contents") << kContents;
}

}  // namespace

class WaylandTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void noFrameButtons_data() { addMainWindowRows(true); }
    void noFrameButtons();
    void controlsKeepTheirPlaces_data() { addMainWindowRows(false); }
    void controlsKeepTheirPlaces();
    void screenShowsTheCaptionAlone_data() { addMainWindowRows(false); }
    void screenShowsTheCaptionAlone();
    void screenReadersFindTheCaption_data() { addMainWindowRows(true); }
    void screenReadersFindTheCaption();
    void closeRequestUnloadsAndEnds();

private:
    testing::ScriptedRandom random_;
};

void WaylandTest::initTestCase() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
}

// Qt's own frame for Wayland windows has close, minimise and maximise
// buttons; a main window must do without it, and without any button or menu
// of a frame of its own, and keep an ordinary resizable border.
void WaylandTest::noFrameButtons() {
    QFETCH(int, target);
    Navigator nav(random_);
    nav.start();
    QWidget *window = openMainWindow(nav, target);
    QVERIFY(window);
    // On the screen is the frame that holds the main window.
    const QWidget *frame = window->window();
    QVERIFY2(frame->objectName() == QStringLiteral("windowFrame"), "the window draws no title bar of its own");
    QCOMPARE(frame->windowHandle()->frameMargins(), QMargins());
    QCOMPARE(frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly), QList<QWidget *>{window});
    QVERIFY(!(frame->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint |
                                      Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint)));
    QVERIFY(frame->minimumSize() != frame->maximumSize());

    // Made larger, as dragging its border would, the frame keeps holding the
    // client under the title bar, grown with it, its controls where they were.
    const QPoint clientAt = window->pos();
    const QSize clientSize = window->size();
    QWidget *someControl = window->findChild<QAbstractButton *>();
    QVERIFY(someControl);
    const QRect controlAt = someControl->geometry();
    window->window()->resize(frame->size() + QSize(40, 30));
    QTRY_COMPARE(window->size(), clientSize + QSize(40, 30));
    QCOMPARE(window->pos(), clientAt);
    QCOMPARE(someControl->geometry(), controlAt);
    nav.end();
}

// Under the title bar the main window is the client area of its layout's
// size, every control in it where its layout puts it, and an answer label
// that grows stays centred on its place.
void WaylandTest::controlsKeepTheirPlaces() {
    QFETCH(int, target);
    Navigator nav(random_);
    nav.start();
    auto *window = qobject_cast<pages::ExercisePage *>(openMainWindow(nav, target));
    QVERIFY(window);
    QVERIFY(window->mapTo(window->window(), QPoint()).y() > 0);
    const pages::PageDefinition &def = pages::pageEntries()[size_t(target)].definition();
    QCOMPARE(window->size(), QSize(toolkit::pixels(def.window.clientWidth), toolkit::pixels(def.window.clientHeight)));
    for (const toolkit::Control &c : def.window.controls)
        if (c.isWidget())
            QCOMPARE(window->item(c.name)->geometry(), c.rect());
    QTest::mouseClick(window->button(def.roles.grade), Qt::LeftButton);
    for (const pages::Slot &s : def.problems) {
        const auto layout = std::ranges::find_if(def.window.controls, [&](const toolkit::Control &c) {
            return std::strcmp(c.name, s.answerLabel) == 0;
        });
        QVERIFY(layout != def.window.controls.end());
        const QRect shown = window->item(s.answerLabel)->geometry();
        QVERIFY(std::abs(2 * shown.x() + shown.width() - (2 * layout->rect().x() + layout->rect().width())) <= 1);
        QCOMPARE(shown.y(), layout->rect().y());
    }
    nav.end();
}

// On the screen, the window is exactly what it paints: the client area of its
// layout's size under a title bar that shows the caption and nothing beside it.
void WaylandTest::screenShowsTheCaptionAlone() {
    QFETCH(int, target);
    Navigator nav(random_);
    nav.start();
    auto *window = qobject_cast<pages::ExercisePage *>(openMainWindow(nav, target));
    QVERIFY(window);
    const QImage drawn = window->window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage screen = screenshot();
    QVERIFY2(!screen.isNull(), "weston-screenshooter took no picture");

    const QRect clientDrawn = extentOf(drawn, kPageBack);
    const QRect clientShown = extentOf(screen, kPageBack);
    const pages::PageDefinition &def = pages::pageEntries()[size_t(target)].definition();
    QCOMPARE(clientShown.size(), QSize(toolkit::pixels(def.window.clientWidth), toolkit::pixels(def.window.clientHeight)));
    QCOMPARE(clientDrawn.size(), clientShown.size());
    const int titleRows = clientDrawn.top();
    QVERIFY2(titleRows >= QFontMetrics(window->font()).height(), "no title bar above the client area");

    // Every pixel of the frame is on the screen as the window drew it.
    const QPoint onScreen = clientShown.topLeft() - clientDrawn.topLeft();
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (!clientDrawn.contains(x, y) && screen.rect().contains(onScreen + QPoint(x, y)))
                QCOMPARE(screen.pixel(onScreen + QPoint(x, y)), drawn.pixel(x, y));

    // Across the middle of the title bar: the caption's glyphs at its left and
    // bare bar from there to the right end, where buttons would stand.
    const QRgb bar = drawn.pixel(clientDrawn.right() - 1, titleRows / 2);
    int lastMark = -1;
    for (int y = titleRows / 4; y < titleRows * 3 / 4; ++y)
        for (int x = clientDrawn.left(); x <= clientDrawn.right(); ++x)
            if (drawn.pixel(x, y) != bar)
                lastMark = std::max(lastMark, x);
    QVERIFY2(lastMark > clientDrawn.left(), "no caption in the title bar");
    const QFontMetrics caption(window->window()->font());
    QVERIFY2(lastMark < clientDrawn.left() + caption.horizontalAdvance(window->windowTitle()) + caption.height(),
             "something besides the caption in the title bar");
    nav.end();
}

// The window on the screen is the frame; a screen reader finds it as the
// window named with the main window's caption, as on X11, and no nameless
// second window inside it around the controls.
void WaylandTest::screenReadersFindTheCaption() {
    QFETCH(int, target);
    Navigator nav(random_);
    nav.start();
    QWidget *window = openMainWindow(nav, target);
    QVERIFY(window);
    QAccessibleInterface *top = QAccessible::queryAccessibleInterface(window->window());
    QCOMPARE(top->role(), QAccessible::Window);
    QCOMPARE(top->text(QAccessible::Name), window->windowTitle());
    QVERIFY(QAccessible::queryAccessibleInterface(qApp)->indexOfChild(top) >= 0);
    auto *someControl = window->findChild<QAbstractButton *>();
    QVERIFY(someControl);
    QCOMPARE(testing::windowsAround(someControl), QStringList{window->windowTitle()});
    nav.end();
}

// The session's request to close the window on the screen, the frame,
// unloads the main window it holds as on any other session, and with no
// window left the program ends.
void WaylandTest::closeRequestUnloadsAndEnds() {
    Navigator nav(random_);
    QSignalSpy ended(&nav, &Navigator::ended);
    nav.start();
    QWidget *window = openMainWindow(nav, kContents);
    QVERIFY(window);
    const QPointer<QWidget> frame = window->window(), held = window;
    QVERIFY(frame != held);
    QVERIFY(frame->close());
    QTRY_VERIFY(frame.isNull() && held.isNull());
    QCOMPARE(nav.mainWindow(), nullptr);
    QCOMPARE(ended.count(), 1);
}

QTEST_MAIN(WaylandTest)
#include "test_wayland.moc"
