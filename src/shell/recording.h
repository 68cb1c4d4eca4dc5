// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The learning record while the drill runs, and `menseki --record…`.
#pragma once

#include "commandline.h"
#include "recorder.h"
#include "store.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

namespace shell {

class Navigator;

// Records every page that `navigator` opens into the device's record, and
// sends it to the school's record store when the system's settings name one.
// The record is read and its settings looked up once the first page is on
// the screen; that page is recorded from its opening all the same.
class Recording {
public:
    explicit Recording(Navigator &navigator);
    ~Recording();

private:
    void opened(pages::ExercisePage *page, int number);
    void start();

    Navigator &navigator_;
    QObject receiver_;  // of the navigator's signals and the first frame, for as long as this lives
    struct Waiting {
        QPointer<pages::ExercisePage> page;
        int number;
        QElapsedTimer opened;
    };
    std::vector<Waiting> waiting_;  // opened before the record started
    std::optional<record::Store> store_;
    std::optional<record::Recorder> recorder_;
    std::unique_ptr<QObject> sender_;
};

// Runs --record, --record-export or --record-clear; a QCoreApplication must
// exist. Returns the program's exit status.
int runRecordCommand(const CommandLine::Record &asked);

}  // namespace shell
