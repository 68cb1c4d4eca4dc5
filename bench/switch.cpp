// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Window-switch latency: from the click on page 1's contents button to the
// contents page painted, and from its button "1" back to page 1 painted.
#include "navigator.h"
#include "random.h"
#include "stats.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <vector>

namespace {

// Notes the first paint of the main window with the wanted name (a top-level
// window, or on a Wayland session the client of the frame that holds it).
class PaintWatch : public QObject {
public:
    QString wanted;
    bool painted = false;

protected:
    bool eventFilter(QObject *o, QEvent *e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType() && o->objectName() == wanted)
            painted = true;
        return false;
    }
};

}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 200;
    pages::ClockRandom random;
    shell::Navigator nav(random);
    PaintWatch watch;
    app.installEventFilter(&watch);
    nav.start();
    if (!QTest::qWaitForWindowExposed(nav.mainWindow()))
        return 1;

    const auto switchOnce = [&](const char *button, const char *target) {
        watch.wanted = QString::fromLatin1(target);
        watch.painted = false;
        auto *b = nav.mainWindow()->findChild<QPushButton *>(QString::fromLatin1(button));
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(b, Qt::LeftButton);
        while (!watch.painted && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ms;
    };

    std::vector<double> toContents, toPage;
    for (int i = 0; i < runs; ++i) {
        toContents.push_back(switchOnce("Command6", "Form20"));
        toPage.push_back(switchOnce("Command1", "Form1"));
    }
    std::printf("window switch, %d runs each way (goal: under 8 ms)\n", runs);
    std::printf("  page 1 -> contents  median %6.2f ms  p95 %6.2f ms\n", bench::percentile(toContents, 0.5),
                bench::percentile(toContents, 0.95));
    std::printf("  contents -> page 1  median %6.2f ms  p95 %6.2f ms\n", bench::percentile(toPage, 0.5),
                bench::percentile(toPage, 0.95));
    nav.end();
    return 0;
}
