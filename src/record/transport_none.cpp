// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A build without a network keeps its record on the device alone.
#include "transport.h"

namespace record {

std::unique_ptr<Transport> transportTo(const QUrl &, const LrsSettings &, QString *error) {
    *error = QStringLiteral("this build cannot send to a learning record store");
    return nullptr;
}

void warnOfSending(const QString &message) { qWarning("menseki: %s", qPrintable(message)); }

}  // namespace record
