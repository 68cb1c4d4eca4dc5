// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The file is the record.
#include "browserstore.h"

namespace record::browserstore {

void restore(const QString &, const QString &) {}
void keep(const QByteArray &) {}
void keepSent(qint64) {}
void forget() {}

}  // namespace record::browserstore
