// Browser benchmark: runs the program's home-page button and a bare web-view
// program alternately against one local page and prints the medians of the
// time from the click to the page title in the window title, and their ratio.
#include "localserver.h"
#include "stats.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRunTimeoutMs = 60000;

// Runs one child to its printed result; the event loop keeps serving the page meanwhile.
double runOnce(const QString &program, const QStringList &args, const QProcessEnvironment &env) {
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
    bool ok = false;
    const double ms = out.trimmed().toDouble(&ok);
    return ok ? ms : -1;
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

    std::vector<double> program, bare;
    for (int i = 0; i < runs; ++i) {
        // Alternate which goes first, so neither always finds the caches warm.
        for (int k = 0; k < 2; ++k) {
            const bool programTurn = (i + k) % 2 == 0;
            const double ms = programTurn
                                  ? runOnce(bin + QStringLiteral("/bench_browser_menseki"), {title}, env)
                                  : runOnce(bin + QStringLiteral("/bench_browser_bare"), {home.toString(), title}, env);
            if (ms < 0) {
                std::fprintf(stderr, "run %d of %s failed\n", i + 1, programTurn ? "menseki" : "bare");
                return 1;
            }
            (programTurn ? program : bare).push_back(ms);
            std::printf("run %2d %-8s %8.1f ms\n", i + 1, programTurn ? "menseki" : "bare", ms);
            std::fflush(stdout);
        }
    }
    const double programMedian = bench::median(program);
    const double bareMedian = bench::median(bare);
    std::printf("\nclick to page title, median of %d runs\n", runs);
    std::printf("  menseki (home-page button, plugin): %8.1f ms\n", programMedian);
    std::printf("  bare QWebEngineView program:        %8.1f ms\n", bareMedian);
    std::printf("  ratio (goal at most 1.10):          %8.3f\n", programMedian / bareMedian);
    return 0;
}
