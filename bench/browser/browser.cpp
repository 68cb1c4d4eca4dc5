// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Browser benchmark: runs the program's home-page button and a bare web-view
// program in turn against one local page and prints the medians of the time
// from the click to the page title in the window title, and their ratios. The
// program is clicked at once and after the pointer has rested on the button.
#include "localserver.h"
#include "stats.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRunTimeoutMs = 60000;

struct Result {
    double ms = -1;          // click to page title
    double residentMiB = 0;  // the program's resident memory just before the click
};

// Runs one child to its printed result; the event loop keeps serving the page meanwhile.
Result runOnce(const QString &program, const QStringList &args, const QProcessEnvironment &env) {
    QProcess child;
    child.setProcessEnvironment(env);
    QByteArray out;
    QEventLoop loop;
    QObject::connect(&child, &QProcess::readyReadStandardOutput, &loop, [&] {
        out += child.readAllStandardOutput();
        if (out.contains('\n'))
            loop.quit();
    });
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&child, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(kRunTimeoutMs, &loop, &QEventLoop::quit);
    child.start(program, args);
    loop.exec();
    child.kill();
    child.waitForFinished(5000);
    const QList<QByteArray> fields = out.simplified().split(' ');
    Result result;
    bool ok = false;
    result.ms = fields.value(0).toDouble(&ok);
    if (!ok)
        return {};
    result.residentMiB = fields.value(1).toDouble();
    return result;
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLatin1(argv[1]).toInt()) : 15;
    const QString bin = QCoreApplication::applicationDirPath();

    LocalServer server;
    if (!server.isListening())
        return 1;
    // Both programs open the home-page address; the local server answers it
    // as their proxy, so nothing leaves the machine.
    const QUrl home(QStringLiteral(MENSEKI_HOME_PAGE));
    const QString title = home.path();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"),
               QStringLiteral("--proxy-server=") + QUrl(server.origin()).authority());

    // The program's click comes this long after its pointer reached the
    // button: at once (as from the keyboard without the focus on it first),
    // or after a pause like a pupil's before pressing. On a touch screen
    // nothing points first: the tap comes a second after the contents page
    // was shown, as a pupil finds the button.
    const struct {
        int ms;
        bool tap;
    } ways[] = {{0, false}, {150, false}, {300, false}, {1000, true}};
    constexpr int kWays = int(std::size(ways));
    std::vector<double> program[kWays], resident[kWays], bare;
    for (int i = 0; i < runs; ++i) {
        // Rotate which goes first, so that none always finds the caches warm.
        for (int k = 0; k <= kWays; ++k) {
            const int which = (i + k) % (kWays + 1);  // kWays: the bare program
            const bool programTurn = which < kWays;
            QStringList args;
            if (programTurn) {
                args = {title, QString::number(ways[which].ms)};
                if (ways[which].tap)
                    args << QStringLiteral("tap");
            }
            const Result r = programTurn ? runOnce(bin + QStringLiteral("/bench_browser_menseki"), args, env)
                                         : runOnce(bin + QStringLiteral("/bench_browser_bare"), {home.toString(), title}, env);
            if (r.ms < 0) {
                std::fprintf(stderr, "run %d of %s failed\n", i + 1, programTurn ? "menseki" : "bare");
                return 1;
            }
            if (programTurn) {
                program[which].push_back(r.ms);
                resident[which].push_back(r.residentMiB);
            } else {
                bare.push_back(r.ms);
            }
        }
    }
    const double bareMedian = bench::median(bare);
    std::printf("click to page title, median of %d runs\n", runs);
    std::printf("  bare QWebEngineView program:             %8.1f ms\n", bareMedian);
    for (int w = 0; w < kWays; ++w) {
        const double m = bench::median(program[w]);
        std::printf(ways[w].tap ? "  menseki, tap %4d ms after the page shows: %6.1f ms  ratio %.3f  (%.1f MiB resident before it)\n"
                                : "  menseki, click %3d ms after pointing:    %8.1f ms  ratio %.3f  (%.1f MiB resident before it)\n",
                    ways[w].ms, m, m / bareMedian, bench::median(resident[w]));
    }
    std::printf("  (goal: ratio at most 1.10)\n");
    return 0;
}
