// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The web-view control of the browser window: a small layer over QWebEngineView.
#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>

class QWebEngineView;

namespace browser {

// Offers the browser window exactly what it uses of a web view: the
// operations below and four notifications. An operation that cannot be carried
// out (no earlier page, an address that is refused) returns false and changes
// nothing; the window skips such a step.
class WebBrowser : public QWidget {
    Q_OBJECT
public:
    explicit WebBrowser(QWidget *parent = nullptr);

    // The view's own home and search pages, opened by GoHome and GoSearch.
    QUrl homePage() const { return homePage_; }
    void setHomePage(const QUrl &page) { homePage_ = page; }
    QUrl searchPage() const { return searchPage_; }
    void setSearchPage(const QUrl &page) { searchPage_ = page; }

    // Starts loading `address`. Only web addresses (http, https) and
    // about:blank are opened; anything else, such as a javascript: or file:
    // address, an empty or an unreadable one, is refused.
    bool Navigate(const QString &address);
    bool GoBack();
    bool GoForward();
    bool GoHome();
    bool GoSearch();
    bool Refresh();
    void Stop();

    QString LocationName() const;  // title of the current page
    QString LocationURL() const;   // address of the current page
    // True from the call that asks for a navigation until the load it starts
    // ends (or, for a move within the page, until the view is there).
    bool Busy() const;

    // Whether `url` is an address this view opens (see Navigate).
    static bool isOpenable(const QUrl &url);

    // Starts the web engine (its profile and its threads) now rather than with
    // the first view, which then opens that much sooner.
    static void startEngine();

signals:
    // A load has started.
    void downloadBegin();
    // A load has ended: finished, failed or stopped.
    void downloadComplete();
    // The view has arrived at an address: it changed, or a load succeeded
    // (which covers a navigation that ends on the address already shown).
    void navigateComplete();
    // The current page's title has changed.
    void titleChange();

private:
    bool open(const QUrl &url);

    QWebEngineView *view_;
    QUrl homePage_;
    QUrl searchPage_;
    // The engine reports a load's start only after the call that asked for it
    // has returned; until then Busy() must already be true.
    bool asked_ = false;
};

}  // namespace browser
