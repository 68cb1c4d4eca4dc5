// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The learning record's cost: a grading on page 1 with the record on
// against the same page without it, taken in turns in one run; then
// `menseki --record` and `--record-export` over a record of 100,000
// statements, and the record's size.
#include "exercisepage.h"
#include "random.h"
#include "recorder.h"
#include "registry.h"
#include "stats.h"
#include "store.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <cstdio>
#include <vector>

namespace {

// The milliseconds of one grading until the page has painted its marks.
double timedGrading(pages::ExercisePage &page) {
    QElapsedTimer clock;
    clock.start();
    page.grade();
    page.repaint();
    return double(clock.nsecsElapsed()) / 1e6;
}

// The milliseconds of what the event loop does next: the record's writing,
// which waits until the grading has painted.
double timedAfterwards() {
    QElapsedTimer clock;
    clock.start();
    QCoreApplication::processEvents();
    return double(clock.nsecsElapsed()) / 1e6;
}

// Median milliseconds of `runs` runs of the program with the record in `data`.
double programMs(const QString &program, const QString &data, const QStringList &arguments, int runs) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
        process.setProcessEnvironment(environment);
        process.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer clock;
        clock.start();
        process.start(program, arguments);
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            return -1;
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    return bench::median(ms);
}

}  // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_record MENSEKI [GRADINGS]\n");
        return 2;
    }
    const QString program = QString::fromLocal8Bit(argv[1]);
    const int gradings = argc > 2 ? std::atoi(argv[2]) : 1000;
    QTemporaryDir data;
    record::Store store(data.filePath(QStringLiteral("menseki/record.jsonl")));
    record::Recorder recorder(store, {QStringLiteral("urn:menseki:device"), QStringLiteral("bench")});

    pages::ClockRandom random;
    const pages::PageDefinition &definition = pages::pageEntries().front().definition();
    // One page, whose signals reach the recorder in every other grading.
    pages::ExercisePage page(definition, random);
    recorder.watch(&page, 1);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        return 1;
    std::vector<double> on, off, onAfter, offAfter;
    for (int i = 0; i < gradings; ++i)
        for (const bool recording : {i % 2 == 0, i % 2 != 0}) {
            page.blockSignals(!recording);
            page.draw(definition.draws.front());
            (recording ? on : off).push_back(timedGrading(page));
            (recording ? onAfter : offAfter).push_back(timedAfterwards());
        }
    page.blockSignals(false);
    std::printf("record: a grading on page 1 (%zu slots) until painted, median of %d each, in turns\n",
                definition.problems.size(), gradings);
    std::printf("  recording on   %7.4f ms\n  recording off  %7.4f ms\n  ratio          %7.3fx (goal: at most 1.02x)\n",
                bench::median(on), bench::median(off), bench::median(on) / bench::median(off));
    std::printf("  then the event loop: %.4f ms with the record's writing, %.4f ms without\n", bench::median(onAfter),
                bench::median(offAfter));

    // What the recorded gradings left, each after a draw.
    const std::vector<record::StoredLine> sample = store.read();
    std::printf("%d gradings, each after a draw, recorded %zu statements, %lld bytes: %.0f bytes a grading\n",
                gradings, sample.size(), QFileInfo(store.path()).size(), double(QFileInfo(store.path()).size()) / gradings);

    // A school year's record: the statements just recorded, again and again,
    // each with its own id.
    const int statements = 100000;
    QFile file(store.path());
    if (sample.empty() || !file.open(QIODevice::WriteOnly))
        return 1;
    qint64 bytes = 0;
    for (int i = 0; i < statements; ++i) {
        QJsonObject statement = QJsonDocument::fromJson(sample[std::size_t(i) % sample.size()].json).object();
        statement.insert(QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces));
        const QByteArray line = QJsonDocument(statement).toJson(QJsonDocument::Compact) + '\n';
        bytes += file.write(line);
    }
    file.close();
    std::printf("record of %d statements: %.1f MB, %.0f bytes a statement\n", statements, double(bytes) / 1e6,
                double(bytes) / statements);
    const QString out = data.filePath(QStringLiteral("export"));
    const struct {
        const char *name;
        QStringList arguments;
    } commands[] = {
        {"--record", {QStringLiteral("--record")}},
        {"--record-export FILE.json", {QStringLiteral("--record-export"), out + QStringLiteral(".json")}},
        {"--record-export FILE.csv", {QStringLiteral("--record-export"), out + QStringLiteral(".csv")}},
    };
    for (const auto &command : commands)
        std::printf("  %-26s median of 5 %7.1f ms (goal: under 1000 ms)\n", command.name,
                    programMs(program, data.path(), command.arguments, 5));
    return 0;
}
