// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The web-view control of the browser window: a small layer over QWebEngineView.
#include "webbrowser.h"

#include "engineflags.h"

#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace browser {

namespace {

// A page that opens no other windows: pop-ups and links to new windows come
// to nothing instead of leaving windows that no one manages.
class SingleWindowPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    QWebEnginePage *createWindow(WebWindowType) override { return nullptr; }
};

}  // namespace

WebBrowser::WebBrowser(QWidget *parent)
    : QWidget(parent), homePage_(QStringLiteral(MENSEKI_HOME_PAGE)), searchPage_(QStringLiteral("about:blank")) {
    prepareWebEngine();
    view_ = new QWebEngineView(this);
    auto *page = new SingleWindowPage(view_);
    page->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    view_->setPage(page);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setFocusProxy(view_);

    // What was asked for has begun once a load starts; a move within the
    // page starts no load and is over once the view is there. A navigation
    // asked for while a load is on takes that load over, and ends with it.
    connect(page, &QWebEnginePage::loadStarted, this, [this] {
        asked_ = false;
        emit downloadBegin();
    });
    connect(page, &QWebEnginePage::urlChanged, this, [this] {
        if (!view_->page()->isLoading())
            asked_ = false;
        emit navigateComplete();
    });
    connect(page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        asked_ = false;
        if (ok)
            emit navigateComplete();
        emit downloadComplete();
    });
    connect(page, &QWebEnginePage::titleChanged, this, &WebBrowser::titleChange);
}

void WebBrowser::startEngine() {
    prepareWebEngine();
    QWebEngineProfile::defaultProfile();
}

bool WebBrowser::isOpenable(const QUrl &url) {
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    return url == QUrl(QStringLiteral("about:blank"));
}

bool WebBrowser::Navigate(const QString &address) {
    // Taken as it stands: nothing is completed or guessed.
    return open(QUrl(address));
}

bool WebBrowser::open(const QUrl &url) {
    if (!isOpenable(url))
        return false;
    asked_ = true;
    view_->load(url);
    return true;
}

bool WebBrowser::GoBack() {
    if (!view_->history()->canGoBack())
        return false;
    asked_ = true;
    view_->back();
    return true;
}

bool WebBrowser::GoForward() {
    if (!view_->history()->canGoForward())
        return false;
    asked_ = true;
    view_->forward();
    return true;
}

bool WebBrowser::GoHome() { return open(homePage_); }

bool WebBrowser::GoSearch() { return open(searchPage_); }

bool WebBrowser::Refresh() {
    if (view_->url().isEmpty())
        return false;
    asked_ = true;
    view_->reload();
    return true;
}

void WebBrowser::Stop() {
    asked_ = false;
    view_->stop();
}

QString WebBrowser::LocationName() const { return view_->title(); }

QString WebBrowser::LocationURL() const { return view_->url().toString(); }

bool WebBrowser::Busy() const { return asked_ || view_->page()->isLoading(); }

}  // namespace browser
