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

    busyTimer_ = new QTimer(this);
    busyTimer_->setObjectName(QStringLiteral("timTimer"));
    busyTimer_->setInterval(kBusyTickMs);
    connect(busyTimer_, &QTimer::timeout, this, &BrowserWindow::onBusyTick);

    addressBar_ = new QWidget(this);
    addressBar_->setObjectName(QStringLiteral("picAddress"));
    addressBar_->setGeometry(toPixels(kAddressBar));

    addressBox_ = new AddressBox(addressBar_);
    addressBox_->setObjectName(QStringLiteral("cboAddress"));
    addressBox_->setGeometry(toPixels(kAddressBox));
    addressBox_->setEditText(QStringLiteral("Combo1"));
    connect(addressBox_, &AddressBox::entryChosen, this, &BrowserWindow::onAddressClick);
    connect(addressBox_, &AddressBox::keyPressed, this, &BrowserWindow::onAddressKeyPress);

    addressLabel_ = new QLabel(QStringLiteral("ｱﾄﾞﾚｽ(&A):"), addressBar_);
    addressLabel_->setObjectName(QStringLiteral("lblAddress"));
    addressLabel_->setGeometry(toPixels(kAddressLabel));
    addressLabel_->setBuddy(addressBox_);

    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("tbToolBar"));
    toolBar_->setGeometry(toPixels(kToolBar));
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    toolBar_->setIconSize(QSize(kToolbarIconPixels, kToolbarIconPixels));
    toolBar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    const QStyle *st = style();
    addToolbarButton("Back", QStringLiteral("戻る"), toolbarIcon(st, "go-previous", QStyle::SP_ArrowBack));
    addToolbarButton("Forward", QStringLiteral("進む"), toolbarIcon(st, "go-next", QStyle::SP_ArrowForward));
    addToolbarButton("Stop", QStringLiteral("中止"), toolbarIcon(st, "process-stop", QStyle::SP_BrowserStop));
    addToolbarButton("Refresh", QStringLiteral("再表示"), toolbarIcon(st, "view-refresh", QStyle::SP_BrowserReload));
    addToolbarButton("Home", QStringLiteral("ﾎｰﾑ"), toolbarIcon(st, "go-home", QStyle::SP_DirHomeIcon));
    addToolbarButton("Search", QStringLiteral("検索"),
                     toolbarIcon(st, "edit-find", QStyle::SP_FileDialogContentsView));
    connect(toolBar_, &QToolBar::actionTriggered, this, &BrowserWindow::onToolbarButtonClick);

    webBrowser_ = new WebBrowser(this);
    webBrowser_->setObjectName(QStringLiteral("brwWebBrowser"));
    webBrowser_->setGeometry(toPixels(kWebView));
    connect(webBrowser_, &WebBrowser::downloadComplete, this, &BrowserWindow::onDownloadComplete);
    connect(webBrowser_, &WebBrowser::navigateComplete, this, &BrowserWindow::onNavigateComplete);
}

void BrowserWindow::addToolbarButton(const char *key, const QString &tooltip, const QIcon &icon) {
    QAction *button = toolBar_->addAction(icon, tooltip);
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
    toolBar_->update();
    layOut();
    addressBox_->move(twips::toPixels(kAddressBoxLeftAtLoad),
                      addressLabel_->y() + addressLabel_->height() + twips::toPixels(kAddressBoxGapBelowLabel));
    if (startingAddress_.isEmpty())
        return;
    addressBox_->setEditText(startingAddress_);
    addressBox_->addItem(addressBox_->currentText());
    busyTimer_->start();
    webBrowser_->Navigate(startingAddress_);
}

void BrowserWindow::layOut() {
    // The toolbar and the address bar are aligned to the top: full width.
    toolBar_->resize(width(), toolBar_->height());
    addressBar_->resize(width(), addressBar_->height());

    // Each size is set on its own; one that would be negative (a very small
    // window) is skipped and the others still follow the window.
    const int clientWidth = twips::fromPixels(width());
    const int clientHeight = twips::fromPixels(height());
    const int addressBarBottom = twips::fromPixels(addressBar_->y() + addressBar_->height());
    const int boxWidth = clientWidth - kMargin;
    const int viewWidth = clientWidth - kMargin;
    const int viewHeight = clientHeight - addressBarBottom - kMargin;
    if (boxWidth >= 0)
        addressBox_->resize(twips::toPixels(boxWidth), addressBox_->height());
    if (viewWidth >= 0)
        webBrowser_->resize(twips::toPixels(viewWidth), webBrowser_->height());
    if (viewHeight >= 0)
        webBrowser_->resize(webBrowser_->width(), twips::toPixels(viewHeight));
}

void BrowserWindow::onBusyTick() {
    if (webBrowser_->Busy()) {
        setWindowTitle(kBusyTitle);
        return;
    }
    busyTimer_->stop();
    setWindowTitle(webBrowser_->LocationName());
}

void BrowserWindow::onDownloadComplete() { setWindowTitle(webBrowser_->LocationName()); }

void BrowserWindow::onNavigateComplete() {
    setWindowTitle(webBrowser_->LocationName());
    const QString current = webBrowser_->LocationURL();
    if (current.isEmpty())
        return;  // the view has no address to record
    int found = -1;
    for (int i = 0; i < addressBox_->count(); ++i) {
        if (addressBox_->itemText(i) == current) {
            found = i;
            break;
        }
    }
    QScopedValueRollback ignoreClick(ignoreAddressClick_, true);
    if (found >= 0)
        addressBox_->removeItem(found);
    addressBox_->insertItem(0, current);
    addressBox_->selectEntry(0);
}

void BrowserWindow::onAddressClick() {
    if (ignoreAddressClick_)
        return;
    busyTimer_->start();
    webBrowser_->Navigate(addressBox_->currentText());
}

void BrowserWindow::onAddressKeyPress(int characterCode) {
    if (characterCode == kCarriageReturn)
        onAddressClick();
}

void BrowserWindow::onToolbarButtonClick(QAction *button) {
    busyTimer_->start();
    const QString key = button ? button->data().toString() : QString();
    if (key == QLatin1String("Back")) {
        webBrowser_->GoBack();
    } else if (key == QLatin1String("Forward")) {
        webBrowser_->GoForward();
    } else if (key == QLatin1String("Refresh")) {
        webBrowser_->Refresh();
    } else if (key == QLatin1String("Home")) {
        webBrowser_->GoHome();
    } else if (key == QLatin1String("Search")) {
        webBrowser_->GoSearch();
    } else if (key == QLatin1String("Stop")) {
        busyTimer_->stop();
        webBrowser_->Stop();
        setWindowTitle(webBrowser_->LocationName());
    }
}

}  // namespace browser
