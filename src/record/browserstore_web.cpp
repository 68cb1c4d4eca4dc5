// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page keeps the record in the browser's IndexedDB, a line a statement
// (index.html): it reads it before the program starts and is told of each
// line as it is written.
#include "browserstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <emscripten/val.h>

#include <string>

namespace record::browserstore {

using emscripten::val;

namespace {

void write(const QString &path, const std::string &data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(data.data(), qint64(data.size()));
}

}  // namespace

void restore(const QString &record, const QString &sent) {
    // The page hands the record over once; a second store of the program's
    // life finds it in the file.
    const val kept = val::global("mensekiKept")();
    if (kept.isNull() || kept.isUndefined())
        return;
    write(record, kept["lines"].as<std::string>());
    write(sent, std::to_string(qint64(kept["sent"].as<double>())));
}

void keep(const QByteArray &json) { val::global("mensekiKeep")(json.toStdString()); }

void keepSent(qint64 end) { val::global("mensekiKeepSent")(double(end)); }

void forget() { val::global("mensekiForget")(); }

}  // namespace record::browserstore
