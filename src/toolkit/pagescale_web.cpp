// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page's scale as the screen's factor: Qt then paints a window at the
// scale times the tab's device pixel ratio.
#include "pagescale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qwindowsysteminterface.h>

#include <emscripten/val.h>

namespace toolkit {

void fitPageTo(const QWidget *window) {
    using emscripten::val;
    const double scale =
        val::global("mensekiPlace")(window->width(), window->height(), window->windowTitle().toStdString())
            .as<double>();
    QScreen *screen = QGuiApplication::primaryScreen();
    // Qt 6.4 looks a screen's factor up at every conversion between the
    // window's pixels and the screen's: first in the screen's property of
    // this name, then by the screen's name, which here is the canvas's id,
    // read from the page each time. Kept in both, it is found at once.
    screen->setProperty("_q_scaleFactor", scale);
    QHighDpiScaling::setScreenFactor(screen, scale);
    val::module_property("qtResizeAllScreens")(val::undefined());
    QWindowSystemInterface::flushWindowSystemEvents();
}

}  // namespace toolkit
