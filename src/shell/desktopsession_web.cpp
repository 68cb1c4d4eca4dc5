// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Main windows in a browser tab: each at its layout size, centred and scaled
// as a whole to the tab, with no frame; the tab carries the caption. When the last main window goes
// (終了), the page says that the drill has ended.
#include "desktopsession.h"

#include "layoutwindow.h"
#include "pagescale.h"
#include "weblayer.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>

namespace shell {

namespace {

QPointer<toolkit::LayoutWindow> shown;

bool anyMainWindowVisible() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget *w) {
        return w->isVisible() && qobject_cast<const toolkit::LayoutWindow *>(w);
    });
}

// Qt's screen is the page's canvas. The window keeps its layout size; the
// page scales the canvas to fit the tab and centres it, and the scale it
// chose becomes the screen's factor. Qt then paints the window at the scale
// times the tab's device pixel ratio and hands pointer positions back in the
// window's own pixels. (Qt for WebAssembly is built with a patch to its
// pointer handling for this: cmake/qt-wasm-native-pixels.patch.) A tab
// smaller than the window scales it down, so that it is always whole.
void fit() {
    if (!shown)
        return;
    toolkit::fitPageTo(shown);
    // A window already shown (the tab has changed size) follows the canvas
    // and is painted afresh at the new scale.
    if (shown->isVisible()) {
        const QRect place(QGuiApplication::primaryScreen()->geometry().topLeft(), shown->size());
        shown->move(place.topLeft());
        if (QWindow *window = shown->windowHandle())
            window->setGeometry(place);
        shown->update();
    }
}

// Watches the main windows for the drill's end, and the application for
// its quitting.
class EndWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // In a tab the end page is the program's end, and Qt is not asked to
        // quit: exec() never returns here (the browser's own loop runs the
        // events), and the frame of main()'s call to it is undone by then
        // (emscripten restores the stack where an exception may pass), so
        // QCoreApplication::exit() would write through the event loop that
        // stood on it into whatever lies there now.
        if (watched == qApp && event->type() == QEvent::Quit)
            return true;
        // A switch hides one window and shows the next in one go; only
        // when no main window is left is the drill over.
        if (event->type() == QEvent::Hide)
            QTimer::singleShot(0, this, [] {
                if (!anyMainWindowVisible())
                    emscripten::val::global("mensekiEnded")();
            });
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void prepareForSession(toolkit::LayoutWindow *window) {
    static EndWatch *endWatch = [] {
        auto *watch = new EndWatch(qApp);
        qApp->installEventFilter(watch);
        return watch;
    }();
    // The tab is the frame: Qt draws no title bar or buttons of its own.
    window->setWindowFlag(Qt::FramelessWindowHint);
    window->installEventFilter(endWatch);
    shown = window;
    fit();
    showInLayer(window);
}

// The page calls this when the tab changes size (a turned iPad, a resized window).
EMSCRIPTEN_BINDINGS(menseki_desktop_session) { emscripten::function("mensekiRefit", &fit); }

// The browser is the desktop: its desktop services open addresses in a new tab.
bool hasDesktopSession() { return true; }

}  // namespace shell
