// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up benchmark: runs the program and a bare Widgets window alternately,
// timing each from launch to its first painted frame and reading its peak
// memory, and prints the medians and the ratios.
#include "memory.h"
#include "stats.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <cstdio>
#include <vector>

namespace {

struct Sample {
    double ms;
    double peakMiB;
};

bool runOnce(const QString &program, const QStringList &args, Sample &out) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("menseki.startup.info=true"));
    env.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    p.setReadChannel(QProcess::StandardError);
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return false;
    QByteArray err;
    while (!err.contains("first paint")) {
        if (!p.waitForReadyRead(20000))
            return false;
        err += p.readAllStandardError();
    }
    out.ms = double(clock.nsecsElapsed()) / 1e6;
    out.peakMiB = bench::peakResidentMiB(p.processId());
    p.kill();
    p.waitForFinished(5000);
    return true;
}

}  // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_startup PROGRAM BASELINE [RUNS]\n");
        return 2;
    }
    const QString program = QString::fromLocal8Bit(argv[1]);
    const QString baseline = QString::fromLocal8Bit(argv[2]);
    const int runs = argc > 3 ? std::atoi(argv[3]) : 30;

    // The program, the baseline with one line of text, and the same window
    // without any text (which skips font initialisation altogether).
    const struct {
        QString program;
        QStringList args;
        const char *name;
    } subjects[] = {{program, {}, "menseki"},
                    {baseline, {}, "bare window, one label"},
                    {baseline, {QStringLiteral("empty")}, "bare window, no text"}};
    constexpr int kSubjects = 3;
    std::vector<double> ms[kSubjects], mem[kSubjects];
    Sample s{};
    // Warm the file cache so that the first run of either is not penalised.
    for (const auto &subject : subjects)
        runOnce(subject.program, subject.args, s);
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < kSubjects; ++k) {
            const int which = (i + k) % kSubjects;  // rotate the order from run to run
            if (!runOnce(subjects[which].program, subjects[which].args, s)) {
                std::fprintf(stderr, "run failed: %s\n", subjects[which].name);
                return 1;
            }
            ms[which].push_back(s.ms);
            mem[which].push_back(s.peakMiB);
        }
    }
    std::printf("start-up to first paint, median of %d runs each\n", runs);
    for (int k = 0; k < kSubjects; ++k)
        std::printf("  %-24s %8.1f ms  %7.1f MiB peak\n", subjects[k].name, bench::median(ms[k]), bench::median(mem[k]));
    for (int k = 1; k < kSubjects; ++k) {
        // Also the median of the ratios within each round, whose runs follow
        // one another: slower against the machine's changing load.
        std::vector<double> paired;
        for (int i = 0; i < runs; ++i)
            paired.push_back(ms[0][size_t(i)] / ms[k][size_t(i)]);
        std::printf("  ratio to %-23s time %.3f (within rounds %.3f)  memory %.3f\n", subjects[k].name,
                    bench::median(ms[0]) / bench::median(ms[k]), bench::median(paired),
                    bench::median(mem[0]) / bench::median(mem[k]));
    }
    std::printf("  (goals against the bare window with one label: time at most 1.10, memory at most 1.15)\n");
    return 0;
}
