// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the system offers nothing beyond Qt's files.
#include "platformfile.h"

namespace worksheet::platform {

void keepOwnerAndMode(QFileDevice &, const QString &) {}

void reportBrokenPipes() {}

int binaryStandardOutput() { return 1; }

}  // namespace worksheet::platform
