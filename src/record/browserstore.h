// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's copy of the record (browserstore_web.cpp): a browser tab's
// files live in memory and go with the tab, so the page keeps each line in
// the browser's storage as it is written, and hands them all back before
// the program starts. Elsewhere the file is the record, and these do nothing.
#pragma once

#include <QByteArray>
#include <QString>

namespace record::browserstore {

// Writes what the browser kept back into the record's file and the file of
// how far it has gone, once in the program's life.
void restore(const QString &record, const QString &sent);
// One statement, just appended to the file.
void keep(const QByteArray &json);
// How far the record has gone to the school's record store.
void keepSent(qint64 end);
// The record is cleared.
void forget();

}  // namespace record::browserstore
