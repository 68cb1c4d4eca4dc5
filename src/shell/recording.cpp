// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the record with the drill, and the record's command-line tasks.
#include "recording.h"

#include "exercisepage.h"
#include "launch.h"
#include "navigator.h"
#include "report.h"
#include "sender.h"
#include "worksheet.h"

#include <QMessageBox>
#include <QTextStream>

#include <chrono>
#include <cstdio>

namespace shell {

using namespace std::chrono_literals;

// Ties a store, a recorder and an optional sender to the navigator, and carries out the record's
// command-line tasks. While the drill runs, pageOpened hands each page to the recorder, so a
// Recording has to exist before navigator.start() or the first page is missed. runRecordCommand
// works without a navigator: it opens its own store at the same default path, does one task and
// returns an exit status.
Recording::Recording(Navigator &navigator) : store_(record::Store::defaultPath()), recorder_(store_, record::deviceActor(), record::launch().registration) {
    QObject::connect(&navigator, &Navigator::pageOpened, &recorder_, &record::Recorder::watch);
    // Said once; the drill goes on without the record.
    QObject::connect(&store_, &record::Store::failed, &navigator, [&navigator](const QString &message) {
        auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("面積ドリル"), message, QMessageBox::Ok,
                                    navigator.mainWindow());
        box->setObjectName(QStringLiteral("recordMessage"));
        // open() returns at once and no pointer to the box is kept, so it must free itself.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
    if (const auto lrs = record::systemLrsSettings())
        sender_ = record::startSending(store_, *lrs, 5s, nullptr);  // a setting it cannot use, it says
}

// Members go in reverse order: sender_ and recorder_ before store_, which both were given.
Recording::~Recording() = default;

namespace {

bool confirmed() {
    std::fputs("この端末の学習の記録をすべて消します。よろしいですか？ [y/N] ", stderr);
    QTextStream in(stdin);
    // End of input gives a null string, which matches no answer below and so counts as a no.
    const QString answer = in.readLine().trimmed().toLower();
    return answer == QLatin1String("y") || answer == QLatin1String("yes") || answer == QStringLiteral("はい");
}

}  // namespace

int runRecordCommand(const CommandLine::Record &asked) {
    record::Store store(record::Store::defaultPath());
    switch (asked.task) {
    case CommandLine::Record::Task::Summary:
        std::fputs(record::summaryText(store.read()).toUtf8().constData(), stdout);
        return 0;
    case CommandLine::Record::Task::Export: {
        const QString path = QString::fromStdString(asked.exportPath);
        // Only the ending picks the format: marks.CSV gives CSV, marks.txt gives JSON.
        const QByteArray data = path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)
                                    ? record::csvExport(store.read())
                                    : record::jsonExport(store.read());
        QString error;
        if (!worksheet::writeOutput([&](QIODevice &out) { return out.write(data) == data.size(); }, path, &error)) {
            std::fprintf(stderr, "menseki: %s\n", qPrintable(error));
            return 1;
        }
        return 0;
    }
    case CommandLine::Record::Task::Clear: {
        // yes is tested first, so with it set standard input is never read.
        if (!asked.yes && !confirmed()) {
            std::fputs("消しませんでした。\n", stderr);
            return 1;
        }
        QString error;
        if (!store.clear(&error)) {
            std::fprintf(stderr, "menseki: %s\n", qPrintable(error));
            return 1;
        }
        std::fputs("学習の記録を消しました。\n", stderr);
        return 0;
    }
    case CommandLine::Record::Task::None:
        break;
    }
    // Reached when there is no task; a task that failed or was declined returns 1 instead.
    return 2;
}

}  // namespace shell
