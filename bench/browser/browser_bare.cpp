// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Browser benchmark, the baseline: a bare program linked with the web engine.
// A click on its button shows one QWebEngineView on the address given on the
// command line; prints the milliseconds until the view's window title reads the
// page title.
#include "superuser.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QWebEngineView>

#include <cstdio>

int main(int argc, char **argv) {
    if (argc < 3)
        return 2;
    const QUrl address(QString::fromUtf8(argv[1]));
    const QString title = QString::fromUtf8(argv[2]);
    if (browser::runningAsRoot())  // Chromium's sandbox cannot start for root
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --no-sandbox");
    int qtArgc = 1;
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication app(qtArgc, argv);

    QPushButton button(QStringLiteral("ホームページへようこそ"));
    button.resize(177, 33);
    button.show();

    QElapsedTimer clock;
    QWebEngineView *view = nullptr;
    QObject::connect(&button, &QPushButton::clicked, &app, [&] {
        view = new QWebEngineView;
        view->resize(436, 335);
        QObject::connect(view, &QWebEngineView::titleChanged, view, &QWidget::setWindowTitle);
        QObject::connect(view, &QWidget::windowTitleChanged, &app, [&](const QString &now) {
            if (now != title)
                return;
            std::printf("%.3f\n", double(clock.nsecsElapsed()) / 1e6);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
        view->show();
        view->load(address);
    });
    QTimer::singleShot(300, &app, [&] {
        clock.start();
        button.click();
    });
    return app.exec();
}
