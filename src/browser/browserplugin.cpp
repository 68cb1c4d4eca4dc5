// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser plugin's entry point, loaded by the shell with QPluginLoader.
#include "browserplugin.h"

#include "browserwindow.h"
#include "webbrowser.h"

namespace browser {

QWidget *BrowserPlugin::createBrowser(const QString &startingAddress) {
    auto *window = new BrowserWindow;
    window->setStartingAddress(startingAddress);
    return window;
}

void BrowserPlugin::startEngine() { WebBrowser::startEngine(); }

}  // namespace browser
