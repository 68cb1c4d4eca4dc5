// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// WindowSwitch and the program's end.
#include "navigator.h"

#include "contentspage.h"
#include "desktopsession.h"
#include "exercisepage.h"

#include <QCoreApplication>

#include <utility>

namespace shell {

Navigator::Navigator(pages::RandomSource &random, std::span<const pages::PageEntry> pages, QObject *parent)
    : QObject(parent), random_(random), pages_(pages) {}

Navigator::~Navigator() {
    ending_ = true;
    QWidget *main = std::exchange(main_, nullptr);
    const QList<QWidget *> browsers = std::exchange(browsers_, {});
    if (main)
        delete main->window();
    qDeleteAll(browsers);
}

void Navigator::start() { showPage(0); }

void Navigator::showContents() {
    if (ending_)
        return;
    auto *contents = new ContentsPage(pages_);
    connect(contents, &ContentsPage::pageRequested, this, &Navigator::showPage);
    connect(contents, &ContentsPage::exitRequested, this, &Navigator::end);
    connect(contents, &ContentsPage::homePageRequested, this, &Navigator::openBrowser);
    connect(contents, &ContentsPage::homePageApproached, &launcher_, &BrowserLauncher::prepare);
    open(contents);
}

void Navigator::showPage(int index) {
    if (ending_ || index < 0 || size_t(index) >= pages_.size())
        return;
    auto *page = new pages::ExercisePage(pages_[size_t(index)].definition(), random_);
    connect(page, &pages::ExercisePage::contentsRequested, this, &Navigator::showContents);
    connect(page, &pages::ExercisePage::exitRequested, this, &Navigator::end);
    emit pageOpened(page, index + 1);
    open(page);
}

// The main window on the screen goes, with the frame that holds it where the
// session has one (prepareForSession).
void Navigator::unload(QWidget *window) {
    QWidget *shown = window->window();
    shown->hide();
    shown->deleteLater();
}

// The new window is built before the old one goes.
void Navigator::open(toolkit::LayoutWindow *next) {
    if (QWidget *old = main_) {
        // The click that asked for the switch is still being handled inside
        // the old window, so it is hidden now and destroyed once that is over.
        main_ = nullptr;
        old->disconnect(this);
        unload(old);
    }
    main_ = next;
    prepareForSession(next);
    // A close request from the system unloads the window like a switch would.
    next->window()->setAttribute(Qt::WA_DeleteOnClose);
    connect(next, &QObject::destroyed, this, &Navigator::forget);
    next->showCentred();
}

void Navigator::openBrowser() {
    if (QWidget *browser = launcher_.open(QStringLiteral(MENSEKI_HOME_PAGE), main_)) {
        browsers_.append(browser);
        connect(browser, &QObject::destroyed, this, &Navigator::forget);
    }
}

void Navigator::forget(QObject *window) {
    if (window == main_)
        main_ = nullptr;
    browsers_.removeAll(static_cast<QWidget *>(window));
    if (!main_ && browsers_.isEmpty() && !ending_) {
        ending_ = true;
        emit ended();
        QCoreApplication::quit();
    }
}

void Navigator::end() {
    if (ending_)
        return;
    ending_ = true;
    for (QWidget *w : std::as_const(browsers_)) {
        w->hide();
        w->deleteLater();
    }
    browsers_.clear();
    if (main_) {
        main_->disconnect(this);
        unload(std::exchange(main_, nullptr));
    }
    emit ended();
    QCoreApplication::quit();
}

}  // namespace shell
