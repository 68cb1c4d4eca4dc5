// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// frmBrowser: the home-page browser window.
#include "browserwindow.h"

#include "addressbox.h"
#include "taskbar.h"
#include "twips.h"
#include "webbrowser.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

namespace browser {

namespace {

// The layout, in twips of the client area; the address bar's controls are
// placed within the address bar.
constexpr QSize kClientArea{6540, 5025};
constexpr QRect kToolBar{0, 0, 6540, 540};
constexpr QRect kAddressBar{0, 540, 6540, 675};
constexpr QRect kAddressBox{45, 300, 3795, 300};
constexpr QRect kAddressLabel{45, 60, 3075, 255};
constexpr QRect kWebView{50, 1215, 5393, 3734};
constexpr int kAddressBoxLeftAtLoad = 50;
constexpr int kAddressBoxGapBelowLabel = 15;
constexpr int kMargin = 100;  // taken off the width and height of box and view
constexpr int kToolbarIconPixels = 24;
constexpr int kBusyTickMs = 5;
constexpr int kCarriageReturn = 13;

const QString kBusyTitle = QStringLiteral("作業中...");

QRect toPixels(const QRect &twips) {
    return {twips::toPixels(twips.x()), twips::toPixels(twips.y()), twips::toPixels(twips.width()),
            twips::toPixels(twips.height())};
}

QIcon toolbarIcon(const QStyle *style, const char *themeName, QStyle::StandardPixmap fallback) {
    return QIcon::fromTheme(QString::fromLatin1(themeName), style->standardIcon(fallback));
}

}  // namespace

BrowserWindow::BrowserWindow(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmBrowser"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(twips::toPixels(kClientArea.width()), twips::toPixels(kClientArea.height()));

    timTimer_ = new QTimer(this);
    timTimer_->setObjectName(QStringLiteral("timTimer"));
    timTimer_->setInterval(kBusyTickMs);
    connect(timTimer_, &QTimer::timeout, this, &BrowserWindow::onBusyTick);

    picAddress_ = new QWidget(this);
    picAddress_->setObjectName(QStringLiteral("picAddress"));
    picAddress_->setGeometry(toPixels(kAddressBar));

    cboAddress_ = new AddressBox(picAddress_);
    cboAddress_->setObjectName(QStringLiteral("cboAddress"));
    cboAddress_->setGeometry(toPixels(kAddressBox));
    cboAddress_->setEditText(QStringLiteral("Combo1"));
    connect(cboAddress_, &AddressBox::entryChosen, this, &BrowserWindow::onAddressClick);
    connect(cboAddress_, &AddressBox::keyPressed, this, &BrowserWindow::onAddressKeyPress);

    lblAddress_ = new QLabel(QStringLiteral("ｱﾄﾞﾚｽ(&A):"), picAddress_);
    lblAddress_->setObjectName(QStringLiteral("lblAddress"));
    lblAddress_->setGeometry(toPixels(kAddressLabel));
    lblAddress_->setBuddy(cboAddress_);

    tbToolBar_ = new QToolBar(this);
    tbToolBar_->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar_->setGeometry(toPixels(kToolBar));
    tbToolBar_->setMovable(false);
    tbToolBar_->setFloatable(false);
    tbToolBar_->setIconSize(QSize(kToolbarIconPixels, kToolbarIconPixels));
    tbToolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const QStyle *st = style();
    addToolbarButton("Back", QStringLiteral("戻る"), toolbarIcon(st, "go-previous", QStyle::SP_ArrowBack));
    addToolbarButton("Forward", QStringLiteral("進む"), toolbarIcon(st, "go-next", QStyle::SP_ArrowForward));
    addToolbarButton("Stop", QStringLiteral("中止"), toolbarIcon(st, "process-stop", QStyle::SP_BrowserStop));
    addToolbarButton("Refresh", QStringLiteral("再表示"), toolbarIcon(st, "view-refresh", QStyle::SP_BrowserReload));
    addToolbarButton("Home", QStringLiteral("ﾎｰﾑ"), toolbarIcon(st, "go-home", QStyle::SP_DirHomeIcon));
    addToolbarButton("Search", QStringLiteral("検索"),
                     toolbarIcon(st, "edit-find", QStyle::SP_FileDialogContentsView));
    connect(tbToolBar_, &QToolBar::actionTriggered, this, &BrowserWindow::onToolbarButtonClick);

    brwWebBrowser_ = new WebBrowser(this);
    brwWebBrowser_->setObjectName(QStringLiteral("brwWebBrowser"));
    brwWebBrowser_->setGeometry(toPixels(kWebView));
    connect(brwWebBrowser_, &WebBrowser::downloadComplete, this, &BrowserWindow::onDownloadComplete);
    connect(brwWebBrowser_, &WebBrowser::navigateComplete, this, &BrowserWindow::onNavigateComplete);
}

void BrowserWindow::addToolbarButton(const char *key, const QString &tooltip, const QIcon &icon) {
    QAction *button = tbToolBar_->addAction(icon, tooltip);
    button->setObjectName(QString::fromLatin1(key));
    button->setData(QString::fromLatin1(key));
    button->setToolTip(tooltip);
}

void BrowserWindow::setVisible(bool visible) {
    QWidget::setVisible(visible);
    if (visible)
        keepOutOfTaskBar(this);  // the task bar lists only the program's main window
}

bool BrowserWindow::event(QEvent *event) {
    const bool handled = QWidget::event(event);
    // Qt moves the window to a new native window once the web view draws
    // through OpenGL, and maps that one afresh without the request.
    if (event->type() == QEvent::WinIdChange && isVisible())
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                keepOutOfTaskBar(this);
        });
    return handled;
}

void BrowserWindow::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (!loaded_) {
        loaded_ = true;
        onLoad();
    }
}

void BrowserWindow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    layOut();
}

void BrowserWindow::onLoad() {
    tbToolBar_->update();
    layOut();
    cboAddress_->move(twips::toPixels(kAddressBoxLeftAtLoad),
                      lblAddress_->y() + lblAddress_->height() + twips::toPixels(kAddressBoxGapBelowLabel));
    if (startingAddress_.isEmpty())
        return;
    cboAddress_->setEditText(startingAddress_);
    cboAddress_->addItem(cboAddress_->currentText());
    timTimer_->start();
    brwWebBrowser_->Navigate(startingAddress_);
}

void BrowserWindow::layOut() {
    // The toolbar and the address bar are aligned to the top: full width.
    tbToolBar_->resize(width(), tbToolBar_->height());
    picAddress_->resize(width(), picAddress_->height());

    // Each size is set on its own; one that would be negative (a very small
    // window) is skipped and the others still follow the window.
    const int clientWidth = twips::fromPixels(width());
    const int clientHeight = twips::fromPixels(height());
    const int addressBarBottom = twips::fromPixels(picAddress_->y() + picAddress_->height());
    const int boxWidth = clientWidth - kMargin;
    const int viewWidth = clientWidth - kMargin;
    const int viewHeight = clientHeight - addressBarBottom - kMargin;
    if (boxWidth >= 0)
        cboAddress_->resize(twips::toPixels(boxWidth), cboAddress_->height());
    if (viewWidth >= 0)
        brwWebBrowser_->resize(twips::toPixels(viewWidth), brwWebBrowser_->height());
    if (viewHeight >= 0)
        brwWebBrowser_->resize(brwWebBrowser_->width(), twips::toPixels(viewHeight));
}

void BrowserWindow::onBusyTick() {
    if (brwWebBrowser_->Busy()) {
        setWindowTitle(kBusyTitle);
        return;
    }
    timTimer_->stop();
    setWindowTitle(brwWebBrowser_->LocationName());
}

void BrowserWindow::onDownloadComplete() { setWindowTitle(brwWebBrowser_->LocationName()); }

void BrowserWindow::onNavigateComplete() {
    setWindowTitle(brwWebBrowser_->LocationName());
    const QString current = brwWebBrowser_->LocationURL();
    if (current.isEmpty())
        return;  // the view has no address to record
    int found = -1;
    for (int i = 0; i < cboAddress_->count(); ++i) {
        if (cboAddress_->itemText(i) == current) {
            found = i;
            break;
        }
    }
    QScopedValueRollback ignoreClick(mbIgnoreAddressClick_, true);
    if (found >= 0)
        cboAddress_->removeItem(found);
    cboAddress_->insertItem(0, current);
    cboAddress_->selectEntry(0);
}

void BrowserWindow::onAddressClick() {
    if (mbIgnoreAddressClick_)
        return;
    timTimer_->start();
    brwWebBrowser_->Navigate(cboAddress_->currentText());
}

void BrowserWindow::onAddressKeyPress(int characterCode) {
    if (characterCode == kCarriageReturn)
        onAddressClick();
}

void BrowserWindow::onToolbarButtonClick(QAction *button) {
    timTimer_->start();
    const QString key = button ? button->data().toString() : QString();
    if (key == QLatin1String("Back")) {
        brwWebBrowser_->GoBack();
    } else if (key == QLatin1String("Forward")) {
        brwWebBrowser_->GoForward();
    } else if (key == QLatin1String("Refresh")) {
        brwWebBrowser_->Refresh();
    } else if (key == QLatin1String("Home")) {
        brwWebBrowser_->GoHome();
    } else if (key == QLatin1String("Search")) {
        brwWebBrowser_->GoSearch();
    } else if (key == QLatin1String("Stop")) {
        timTimer_->stop();
        brwWebBrowser_->Stop();
        setWindowTitle(brwWebBrowser_->LocationName());
    }
}

}  // namespace browser
