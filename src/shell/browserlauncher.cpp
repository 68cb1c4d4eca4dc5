// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opens home-page browser windows from the browser plugin, loaded when first wanted.
#include "browserlauncher.h"

#include "browserfactory.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QPluginLoader>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <algorithm>

// Exported by Qt GUI for embedders that create the shared context themselves.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

#ifndef MENSEKI_PLUGIN_SUBDIR
#error "MENSEKI_PLUGIN_SUBDIR must name the plugin folder relative to the installation prefix"
#endif
#ifndef MENSEKI_DEFAULT_BROWSER
#error "MENSEKI_DEFAULT_BROWSER must say (1 or 0) whether the home page opens in the default browser without the plugin"
#endif

namespace {

// QPluginLoader adds the platform's prefix and suffix (libmenseki_browser.so).
constexpr char kPluginName[] = "menseki_browser";
constexpr int kCascadeStep = 24;  // pixels between windows opened one after another
// Where the platform's build has no plugin of its own (Windows), the home page
// goes to the user's default browser when none is found.
constexpr bool kDefaultBrowserWithoutPlugin = MENSEKI_DEFAULT_BROWSER;

// The web engine needs the OpenGL context that Qt shares between windows.
// Asking for it with Qt::AA_ShareOpenGLContexts before the application starts
// would cost every run some 60 MiB of graphics libraries at start-up, so it is
// created here, just before the engine is loaded.
void provideSharedOpenGLContext() {
    if (QOpenGLContext::globalShareContext())
        return;
    auto *context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
}

}  // namespace

BrowserLauncher::BrowserLauncher(QObject *parent) : QObject(parent) {}

QWidget *BrowserLauncher::open(const QString &address, QWidget *beside) {
    QStringList errors;
    BrowserFactory *browsers = factory(errors);
    if (!browsers) {
        if (kDefaultBrowserWithoutPlugin && QDesktopServices::openUrl(QUrl(address)))
            return nullptr;
        showFailure(beside, errors.join(QLatin1Char('\n')));
        return nullptr;
    }
    QWidget *window = browsers->createBrowser(address);
    if (!window) {
        showFailure(beside, QString());
        return nullptr;
    }
    placeBeside(window, beside);
    window->show();
    opened_.append(window);
    return window;
}

void BrowserLauncher::prepare() {
    if (factory_ || preparing_)
        return;
    preparing_ = true;
    // In two steps, each after the events already waiting, so that the window
    // answers the pointer first and a click in between is not held up longer.
    QTimer::singleShot(0, this, [this] {
        QStringList ignored;
        if (!factory(ignored)) {
            preparing_ = false;
            return;
        }
        QTimer::singleShot(0, this, [this] {
            preparing_ = false;
            factory_->startEngine();
        });
    });
}

BrowserFactory *BrowserLauncher::factory(QStringList &errors) {
    if (factory_)
        return factory_;
    provideSharedOpenGLContext();
    // Beside the executable in the build tree; in the library folder once installed.
    const QString appDir = QCoreApplication::applicationDirPath();
    const QStringList folders = {appDir, QDir::cleanPath(appDir + QStringLiteral("/../") +
                                                         QStringLiteral(MENSEKI_PLUGIN_SUBDIR))};
    for (const QString &folder : folders) {
        QPluginLoader loader(folder + QLatin1Char('/') + QLatin1String(kPluginName));
        // The plugin stays loaded for the rest of the run: the web engine cannot be unloaded.
        QObject *instance = loader.instance();
        if (auto *found = qobject_cast<BrowserFactory *>(instance)) {
            factory_ = found;
            return factory_;
        }
        errors << (instance ? QStringLiteral("%1: not a browser plugin").arg(loader.fileName())
                            : loader.errorString());
    }
    return nullptr;
}

void BrowserLauncher::placeBeside(QWidget *window, QWidget *beside) {
    if (!beside)
        return;
    beside = beside->window();  // the frame that holds it, where the session has one
    const QRect anchor = beside->frameGeometry();
    const QRect screen = beside->screen()->availableGeometry();
    // The new window's frame is not known before it is shown; it is taken to
    // be that of the window it stands beside.
    const QSize outer = window->size() + (anchor.size() - beside->size());
    opened_.removeIf([](const QPointer<QWidget> &w) { return w.isNull(); });
    const int step = kCascadeStep * int(opened_.size());

    // Right of the contents page, else left of it, below it, above it: the
    // first place where the whole window is on the screen.
    const QPoint places[] = {
        {anchor.right() + 1 + step, anchor.top() + step},
        {anchor.left() - outer.width() - step, anchor.top() + step},
        {anchor.left() + step, anchor.bottom() + 1 + step},
        {anchor.left() + step, anchor.top() - outer.height() - step},
    };
    for (const QPoint &place : places) {
        if (screen.contains(QRect(place, outer))) {
            window->move(place);
            return;
        }
    }
    // No room anywhere: right of it, kept on the screen.
    const int x = std::clamp(places[0].x(), screen.left(), std::max(screen.left(), screen.right() + 1 - outer.width()));
    const int y = std::clamp(places[0].y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - outer.height()));
    window->move(x, y);
}

void BrowserLauncher::showFailure(QWidget *parent, const QString &details) {
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("ホームページ"),
                                QStringLiteral("ホームページを表示する部品を読み込めないため、"
                                               "ホームページを開けません。"),
                                QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("browserFailure"));
    box->setInformativeText(QStringLiteral("ほかのページはこのまま使えます。"));
    if (!details.isEmpty())
        box->setDetailedText(details);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
