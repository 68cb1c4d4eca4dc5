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
#include <QLayout>
#include <QLineEdit>
#include <QList>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include <memory>

namespace browser {

namespace {

// Places in twips of the client area; the address bar's controls are placed
// within the address bar. The address box stands where the window's load
// moves it, just below its label.
constexpr QSize kClientArea{6540, 5025};
constexpr QRect kToolBar{0, 0, 6540, 540};
constexpr QRect kAddressBar{0, 540, 6540, 675};
constexpr QRect kAddressBox{50, 60 + 255 + 15, 3795, 300};
constexpr QRect kAddressLabel{45, 60, 3075, 255};
constexpr QRect kWebView{50, 1215, 5393, 3734};
constexpr int kMargin = 100;  // taken off the width and height of box and view
constexpr int kToolbarIconPixels = 24;

const QString kBusyTitle = QStringLiteral("作業中...");

// Each widget starts at its place, and the sides asked for follow the
// widget laid out: a width `widthLess` twips short of its width, a height
// that ends `bottomLess` twips above its bottom. A size that would be
// negative (a very small window) is left as it was and the others still
// follow; a box layout would instead squeeze the toolbar and the address bar
// of a low window and give the view no height at all.
class FollowingLayout : public QLayout {
public:
    static constexpr int kFixed = -1;

    explicit FollowingLayout(QWidget *parent) : QLayout(parent) {
        setContentsMargins(0, 0, 0, 0);
        setSizeConstraint(QLayout::SetNoConstraint);
    }
    ~FollowingLayout() override {
        for (const Item &item : items_)
            delete item.item;
    }

    void add(QWidget *widget, const QRect &place, int widthLess = kFixed, int bottomLess = kFixed) {
        widget->setGeometry(toolkit::pixels(place.x()), toolkit::pixels(place.y()), toolkit::pixels(place.width()),
                            toolkit::pixels(place.height()));
        addChildWidget(widget);
        items_.append({new QWidgetItem(widget), widthLess, bottomLess});
        invalidate();
    }

    void setGeometry(const QRect &rect) override {
        QLayout::setGeometry(rect);
        for (const Item &item : items_) {
            QWidget *widget = item.item->widget();
            QSize size = widget->size();
            const int width = toolkit::twips(rect.width()) - item.widthLess;
            if (item.widthLess != kFixed && width >= 0)
                size.setWidth(toolkit::pixels(width));
            const int height = toolkit::twips(rect.height() - widget->y()) - item.bottomLess;
            if (item.bottomLess != kFixed && height >= 0)
                size.setHeight(toolkit::pixels(height));
            widget->resize(size);
        }
    }

    QSize sizeHint() const override { return parentWidget() ? parentWidget()->size() : QSize(); }
    void addItem(QLayoutItem *item) override { items_.append({item, kFixed, kFixed}); }
    QLayoutItem *itemAt(int index) const override { return has(index) ? items_[index].item : nullptr; }
    QLayoutItem *takeAt(int index) override { return has(index) ? items_.takeAt(index).item : nullptr; }
    int count() const override { return int(items_.size()); }

private:
    bool has(int index) const { return index >= 0 && index < items_.size(); }
    struct Item {
        QLayoutItem *item;
        int widthLess;
        int bottomLess;
    };
    QList<Item> items_;
};

QIcon toolbarIcon(const QStyle *style, const char *themeName, QStyle::StandardPixmap fallback) {
    return QIcon::fromTheme(QString::fromLatin1(themeName), style->standardIcon(fallback));
}

}  // namespace

BrowserWindow::BrowserWindow(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmBrowser"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(toolkit::pixels(kClientArea.width()), toolkit::pixels(kClientArea.height()));
    auto *layout = new FollowingLayout(this);

    auto *addressBar = new QWidget(this);
    addressBar->setObjectName(QStringLiteral("picAddress"));
    auto *addressBarLayout = new FollowingLayout(addressBar);

    addressBox_ = new AddressBox(addressBar);
    addressBox_->setObjectName(QStringLiteral("cboAddress"));
    addressBox_->setEditText(QStringLiteral("Combo1"));
    addressBarLayout->add(addressBox_, kAddressBox, kMargin);
    connect(addressBox_, &QComboBox::textActivated, this, &BrowserWindow::navigateTo);
    connect(addressBox_->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { navigateTo(addressBox_->currentText()); });

    auto *addressLabel = new QLabel(QStringLiteral("ｱﾄﾞﾚｽ(&A):"), addressBar);
    addressLabel->setObjectName(QStringLiteral("lblAddress"));
    addressLabel->setBuddy(addressBox_);
    addressBarLayout->add(addressLabel, kAddressLabel);

    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("tbToolBar"));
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
    connect(webBrowser_, &WebBrowser::downloadBegin, this, &BrowserWindow::showTitle);
    connect(webBrowser_, &WebBrowser::downloadComplete, this, &BrowserWindow::showTitle);
    connect(webBrowser_, &WebBrowser::titleChange, this, &BrowserWindow::showTitle);
    connect(webBrowser_, &WebBrowser::navigateComplete, this, &BrowserWindow::onNavigateComplete);

    // The toolbar and the address bar run across the top; the address box
    // and the view are 100 twips narrower than the window, and the view,
    // which begins where the address bar ends, ends 100 twips above its bottom.
    layout->add(toolBar_, kToolBar, 0);
    layout->add(addressBar, kAddressBar, 0);
    layout->add(webBrowser_, kWebView, kMargin, kMargin);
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

void BrowserWindow::onLoad() {
    if (startingAddress_.isEmpty())
        return;
    addressBox_->setEditText(startingAddress_);
    addressBox_->addItem(addressBox_->currentText());
    navigateTo(startingAddress_);
}

// "作業中..." from the moment a navigation is asked for until its load ends;
// the page's title otherwise.
void BrowserWindow::showTitle() { setWindowTitle(webBrowser_->Busy() ? kBusyTitle : webBrowser_->LocationName()); }

void BrowserWindow::onNavigateComplete() {
    showTitle();
    const QString current = webBrowser_->LocationURL();
    if (current.isEmpty())
        return;  // the view has no address to record
    const int found = addressBox_->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0)
        addressBox_->removeItem(found);
    addressBox_->insertItem(0, current);
    addressBox_->selectEntry(0);
}

// Both an entry chosen from the list and Enter in the box open the box's text.
void BrowserWindow::navigateTo(const QString &address) {
    webBrowser_->Navigate(address);
    showTitle();
}

void BrowserWindow::onToolbarButtonClick(QAction *button) {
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
        webBrowser_->Stop();
    }
    showTitle();
}

}  // namespace browser
