// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, switching between the main windows, and the end of the program.
#pragma once

#include "browserlauncher.h"
#include "registry.h"

#include <QList>
#include <QObject>

#include <span>

class QWidget;

namespace toolkit {
class LayoutWindow;
}

namespace pages {
class ExercisePage;
class RandomSource;
}  // namespace pages

namespace shell {

// Exactly one main window (a page or the contents page) is open at a time.
// Browser windows live beside it until they are closed or the program ends.
class Navigator : public QObject {
    Q_OBJECT
public:
    // The contents page offers `pages`, and they are the pages it opens.
    explicit Navigator(pages::RandomSource &random, std::span<const pages::PageEntry> pages = pages::pageEntries(),
                       QObject *parent = nullptr);
    ~Navigator() override;

    // Opens the first page.
    void start();
    // WindowSwitch: unloads the open main window and opens the target afresh.
    void showContents();
    // An index with no page leaves everything as it is.
    void showPage(int index);
    // Closes every window at once and ends the program.
    void end();

    QWidget *mainWindow() const { return main_; }
    const QList<QWidget *> &browserWindows() const { return browsers_; }

signals:
    void ended();
    // Page `number` (counted from 1, as on the contents page) has just opened.
    void pageOpened(pages::ExercisePage *page, int number);

private:
    void open(toolkit::LayoutWindow *next);
    void openBrowser();
    void forget(QObject *window);
    static void unload(QWidget *window);

    pages::RandomSource &random_;
    std::span<const pages::PageEntry> pages_;
    BrowserLauncher launcher_;
    QWidget *main_ = nullptr;
    QList<QWidget *> browsers_;
    bool ending_ = false;
};

}  // namespace shell
