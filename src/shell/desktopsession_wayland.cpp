// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop that may be a Wayland session, or missing.
#include "desktopsession.h"

#include "layoutwindow.h"
#include "windowframe.h"

#include <QGuiApplication>

namespace shell {

void prepareForSession(toolkit::LayoutWindow *window) {
    // Qt's own frame for Wayland windows always carries close, minimise and
    // maximise buttons, whatever the window's flags say; so there a frame of
    // the program's own takes the window in as its client, and goes with it.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        new toolkit::WindowFrame(window);
}

// An X11 or a Wayland display, as Qt's platforms for them find it.
bool hasDesktopSession() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace shell
