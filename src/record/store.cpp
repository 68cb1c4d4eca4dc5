// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Appending, reading back past a torn line, and clearing the record.
#include "store.h"

#include "browserstore.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

namespace record {

Store::Store(QString path, QObject *parent) : QObject(parent), path_(std::move(path)), file_(path_) {
    browserstore::restore(path_, besidePath(".sent"));
}

QString Store::defaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("record.jsonl"));
}

bool Store::open() {
    if (file_.isOpen())
        return true;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    // Unbuffered: each line goes to the system in one write, so two programs
    // appending at once do not mix their lines.
    if (!file_.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    // A line torn by a crash is ended, so that the next statement starts a
    // line of its own and the torn one alone is lost.
    const qint64 size = file_.isSequential() ? 0 : file_.size();
    if (size > 0) {
        char last = '\n';
        if (!file_.seek(size - 1) || !file_.getChar(&last))
            return false;
        if (last != '\n' && file_.write("\n", 1) != 1)
            return false;
    }
    return true;
}

bool Store::append(const QByteArray &json) {
    QByteArray line = json;
    line.append('\n');
    if (!open() || file_.write(line) != line.size()) {
        fail();
        return false;
    }
    browserstore::keep(json);
    emit appended();
    return true;
}

void Store::fail() {
    if (std::exchange(failed_, true))
        return;
    qWarning("menseki: cannot write the learning record %s: %s", qPrintable(path_), qPrintable(file_.errorString()));
    emit failed(QStringLiteral("学習の記録を保存できません。\nドリルは、このまま続けられます。"));
}

namespace {

// Whether `json` is a whole object: its outer brace closes at its last byte.
// A line cut short anywhere leaves a brace open. Far quicker than parsing,
// so the exports need not parse what they do not read.
bool wholeObject(QByteArrayView json) {
    if (json.isEmpty() || json.front() != '{')
        return false;
    int depth = 0;
    bool inString = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return i == json.size() - 1;
        }
    }
    return false;
}

}  // namespace

std::vector<StoredLine> Store::read(qint64 offset) const {
    std::vector<StoredLine> lines;
    QFile in(path_);
    if (!in.open(QIODevice::ReadOnly) || (offset > 0 && !in.seek(offset)))
        return lines;
    const QByteArray all = in.readAll();
    qsizetype start = 0;
    while (start < all.size()) {
        // The last line may have lost its line break alone. A line cut short
        // anywhere else is no whole JSON object.
        qsizetype end = all.indexOf('\n', start);
        if (end < 0)
            end = all.size();
        const QByteArray json = all.sliced(start, end - start);
        if (wholeObject(json))
            lines.push_back({json, offset + std::min(end + 1, all.size())});
        start = end + 1;
    }
    return lines;
}

bool Store::clear(QString *error) {
    file_.close();
    browserstore::forget();
    for (const QString &path : {path_, besidePath(".sent")}) {
        QFile file(path);
        if (file.exists() && !file.remove()) {
            if (error)
                *error = QStringLiteral("%1: %2").arg(path, file.errorString());
            return false;
        }
    }
    return true;
}

qint64 Store::sent() const {
    QFile sent(besidePath(".sent"));
    return sent.open(QIODevice::ReadOnly) ? sent.readAll().trimmed().toLongLong() : 0;
}

void Store::markSent(qint64 end) {
    QSaveFile sent(besidePath(".sent"));
    if (sent.open(QIODevice::WriteOnly)) {
        sent.write(QByteArray::number(end));
        sent.commit();
    }
    browserstore::keepSent(end);
}

}  // namespace record
