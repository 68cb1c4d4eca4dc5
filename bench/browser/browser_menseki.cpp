// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Browser benchmark, the program's side: opens the contents page with the
// pointer away from it, moves the pointer onto its home-page button, clicks it
// DWELL milliseconds later and prints the milliseconds from that click to the
// new window's title reading the page title given on the command line, and the
// resident memory in MiB just before the click.
// With "tap" after DWELL the machine has a (simulated) touch screen and no
// pointer: a finger taps the button DWELL milliseconds after the contents
// page was shown.
//
// The click is timed from the moment it was due, not from the moment this
// thread got round to it: while the program is busy loading the browser ahead
// of the click, a pupil's click would wait too.
#include "application.h"
#include "contentspage.h"
#include "memory.h"
#include "navigator.h"
#include "random.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QPointingDevice>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv) {
    if (argc < 2)
        return 2;
    const QString title = QString::fromUtf8(argv[1]);
    const int dwellMs = argc > 2 ? std::atoi(argv[2]) : 0;
    const bool tap = argc > 3 && std::strcmp(argv[3], "tap") == 0;
    int qtArgc = 1;
    shell::Application app(qtArgc, argv);  // set up as the program's own
    QPointingDevice *finger = tap ? QTest::createTouchDevice() : nullptr;
    // The display outlives this run: the last run left its pointer where the
    // button is about to appear.
    QCursor::setPos(0, 0);

    pages::ClockRandom random;
    shell::Navigator navigator(random);
    navigator.start();
    navigator.showContents();

    QElapsedTimer sincePointed;
    QPushButton *button = nullptr;
    double residentBeforeClick = 0;
    const auto click = [&] {
        residentBeforeClick = bench::residentMiB();
        if (tap) {
            QWidget *contents = navigator.mainWindow();
            button = qobject_cast<shell::ContentsPage *>(contents)->homePageButton();
            const QPoint at = button->mapTo(contents, button->rect().center());
            QTest::touchEvent(contents, finger).press(0, at, contents);
            QTest::touchEvent(contents, finger).release(0, at, contents);
        } else {
            button->click();
        }
        if (navigator.browserWindows().isEmpty()) {
            QCoreApplication::exit(4);
            return;
        }
        QWidget *browser = navigator.browserWindows().constLast();
        QObject::connect(browser, &QWidget::windowTitleChanged, &app, [&](const QString &now) {
            if (now != title)
                return;
            std::printf("%.3f %.1f\n", double(sincePointed.nsecsElapsed()) / 1e6 - dwellMs, residentBeforeClick);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    };
    if (tap) {
        sincePointed.start();
        QTimer::singleShot(dwellMs, &app, click);
        return app.exec();
    }
    QTimer::singleShot(300, &app, [&] {
        auto *contents = qobject_cast<shell::ContentsPage *>(navigator.mainWindow());
        if (!contents) {
            QCoreApplication::exit(3);
            return;
        }
        button = contents->homePageButton();
        sincePointed.start();
        QCursor::setPos(button->mapToGlobal(button->rect().center()));
        if (dwellMs > 0)
            QTimer::singleShot(dwellMs, &app, click);
        else
            click();
    });
    return app.exec();
}
