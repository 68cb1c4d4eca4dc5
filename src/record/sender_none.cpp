// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A build without Qt Network keeps its record on the device alone.
#include "sender.h"

namespace record {

std::unique_ptr<QObject> startSending(Store &, const LrsSettings &, std::chrono::milliseconds, QString *error) {
    if (error)
        *error = QStringLiteral("this build cannot send to a learning record store");
    return nullptr;
}

}  // namespace record
