// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, switching between the main windows, and the end of the program.
#pragma once

#include "browserlauncher.h"

#include <QList>
#include <QObject>

class QWidget;

namespace toolkit {
class LayoutWindow;
}

namespace pages {
class RandomSource;
}

namespace shell {

// Exactly one main window (a page or the contents page) is open at a time.
// Browser windows live beside it until they are closed or the program ends.
class Navigator : public QObject {
    Q_OBJECT
public:
    static constexpr int kContents = 20;  // Form20; pages are 1 ... 10

    explicit Navigator(pages::RandomSource &random, QObject *parent = nullptr);
    ~Navigator() override;

    // Opens page 1.
    void start();
    // WindowSwitch: unloads the open main window and opens `target` afresh.
    void switchTo(int target);
    // Closes every window at once and ends the program.
    void end();

    QWidget *mainWindow() const { return main_; }
    const QList<QWidget *> &browserWindows() const { return browsers_; }

signals:
    void ended();

private:
    toolkit::LayoutWindow *create(int target);
    void openBrowser();
    void forget(QObject *window);

    pages::RandomSource &random_;
    BrowserLauncher launcher_;
    QWidget *main_ = nullptr;
    QList<QWidget *> browsers_;
    bool ending_ = false;
};

}  // namespace shell
