// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The learning record while the drill runs, and `menseki --record…`.
#pragma once

#include "commandline.h"
#include "recorder.h"
#include "store.h"

#include <memory>

namespace shell {

class Navigator;

// Records every page that `navigator` opens into the device's record, and
// sends it to the school's record store when the system's settings name one.
class Recording {
public:
    explicit Recording(Navigator &navigator);
    ~Recording();

private:
    record::Store store_;
    record::Recorder recorder_;
    std::unique_ptr<QObject> sender_;
};

// Runs --record, --record-export or --record-clear; a QCoreApplication must
// exist. Returns the program's exit status.
int runRecordCommand(const CommandLine::Record &asked);

}  // namespace shell
