// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The contract between the shell and the home-page browser plugin.
#pragma once

#include <QtPlugin>
#include <QString>

class QWidget;

// Implemented by the browser plugin, which the shell loads with QPluginLoader
// once a pupil points at the home-page button (or clicks it), so that the
// executable never links the web engine.
class BrowserFactory {
public:
    virtual ~BrowserFactory() = default;

    // A new browser window (frmBrowser), not yet shown, with no parent. It
    // opens startingAddress when it is shown; an empty address opens nothing.
    // The caller owns the window; it deletes itself when closed.
    virtual QWidget *createBrowser(const QString &startingAddress) = 0;

    // Starts the web engine ahead of the first window, which would otherwise
    // start it itself.
    virtual void startEngine() = 0;
};

#define BrowserFactory_iid "jp.menseki.BrowserFactory/1.1"
Q_DECLARE_INTERFACE(BrowserFactory, BrowserFactory_iid)
