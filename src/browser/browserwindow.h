// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// frmBrowser: the home-page browser window.
#pragma once

#include <QString>
#include <QWidget>

class QAction;
class QToolBar;

namespace browser {

class AddressBox;
class WebBrowser;

// A toolbar, an address bar whose list is this window's history, and a web
// view. The window opens StartingAddress when it is first shown and deletes
// itself when closed. Each window is on its own; nothing is shared.
class BrowserWindow : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString StartingAddress READ startingAddress WRITE setStartingAddress)
public:
    explicit BrowserWindow(QWidget *parent = nullptr);

    QString startingAddress() const { return startingAddress_; }
    void setStartingAddress(const QString &address) { startingAddress_ = address; }

    void setVisible(bool visible) override;

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void addToolbarButton(const char *key, const QString &tooltip, const QIcon &icon);

    // The window's event handlers.
    void onLoad();
    void showTitle();
    void onNavigateComplete();
    void navigateTo(const QString &address);
    void onToolbarButtonClick(QAction *button);

    AddressBox *addressBox_;
    QToolBar *toolBar_;
    WebBrowser *webBrowser_;

    QString startingAddress_;
    bool loaded_ = false;
};

}  // namespace browser
