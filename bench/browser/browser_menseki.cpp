// Browser benchmark, the program's side: opens the contents page, clicks its
// home-page button and prints the milliseconds until the new window's title
// reads the page title given on the command line.
#include "navigator.h"
#include "random.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv) {
    if (argc < 2)
        return 2;
    const QString title = QString::fromUtf8(argv[1]);
    int qtArgc = 1;
    // As the program's main does.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication app(qtArgc, argv);
    app.setQuitOnLastWindowClosed(false);

    pages::ClockRandom random;
    shell::Navigator navigator(random);
    navigator.start();
    navigator.switchTo(shell::Navigator::kContents);

    QElapsedTimer clock;
    QTimer::singleShot(300, &app, [&] {
        auto *button = navigator.mainWindow()->findChild<QPushButton *>(QStringLiteral("Command12"));
        if (!button)
            QCoreApplication::exit(3);
        clock.start();
        button->click();
        if (navigator.browserWindows().isEmpty()) {
            QCoreApplication::exit(4);
            return;
        }
        QWidget *browser = navigator.browserWindows().constLast();
        QObject::connect(browser, &QWidget::windowTitleChanged, &app, [&](const QString &now) {
            if (now != title)
                return;
            std::printf("%.3f\n", double(clock.nsecsElapsed()) / 1e6);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    });
    return app.exec();
}
