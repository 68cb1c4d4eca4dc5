// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Main windows in a browser tab: each at its layout size, centred in the tab,
// with no frame; the tab carries the caption. When the last main window goes
// (終了), the page says that the drill has ended.
#include "desktopsession.h"

#include "layoutwindow.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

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

// Qt's screen is the page's canvas, which gets the window's size and sits
// in the middle of the tab; Qt paints it at the tab's device pixel ratio.
// (Scaling the window to the tab through the screen's scale factor paints
// well, but Qt 6.4's wasm platform then finds the window under the pointer in
// unscaled positions, so clicks miss: the window keeps its layout size.)
void fit() {
    if (!shown)
        return;
    using emscripten::val;
    const QSize size = shown->size();
    QScreen *screen = QGuiApplication::primaryScreen();
    val::global("mensekiPlace")(size.width(), size.height(), shown->windowTitle().toStdString());
    val::module_property("qtResizeAllScreens")(val::undefined());
    QWindowSystemInterface::flushWindowSystemEvents();
    // A window already shown (the tab has changed size) follows the canvas.
    if (shown->isVisible())
        shown->move(screen->geometry().topLeft());
}

class EndWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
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
    static EndWatch *endWatch = new EndWatch(qApp);
    // The tab is the frame: Qt draws no title bar or buttons of its own.
    window->setWindowFlag(Qt::FramelessWindowHint);
    window->installEventFilter(endWatch);
    shown = window;
    fit();
}

// The page calls this when the tab changes size (a turned iPad, a resized window).
EMSCRIPTEN_BINDINGS(menseki_desktop_session) { emscripten::function("mensekiRefit", &fit); }

// The browser is the desktop: its desktop services open addresses in a new tab.
bool hasDesktopSession() { return true; }

}  // namespace shell
