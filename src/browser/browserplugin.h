// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser plugin's entry point, loaded by the shell with QPluginLoader.
#pragma once

#include "browserfactory.h"

#include <QObject>

namespace browser {

class BrowserPlugin : public QObject, public BrowserFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BrowserFactory_iid)
    Q_INTERFACES(BrowserFactory)
public:
    QWidget *createBrowser(const QString &startingAddress) override;
    void startEngine() override;
};

}  // namespace browser
