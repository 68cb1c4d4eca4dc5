// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record kept on the device: one statement a line, only ever appended.
// In a browser the file lives in memory alone, and the browser keeps a copy
// of each line (browserstore.h).
#pragma once

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>

#include <vector>

namespace record {

// A whole statement as it was written, and where its line ends in the file.
struct StoredLine {
    QByteArray json;
    qint64 end;
};

class Store : public QObject {
    Q_OBJECT
public:
    explicit Store(QString path, QObject *parent = nullptr);

    // record.jsonl in the user's data folder.
    static QString defaultPath();

    const QString &path() const { return path_; }

    // Appends one statement (a JSON object without line breaks) and hands it
    // to the system at once. A failure is reported by failed() the first
    // time; the statement is then lost, and the program goes on.
    bool append(const QByteArray &json);

    // The whole statements from byte `offset` on, in order. A line cut short
    // by a crash or a power cut is passed over.
    std::vector<StoredLine> read(qint64 offset = 0) const;

    // Removes the record and whatever was kept beside it.
    bool clear(QString *error);

    // How far the record has gone to the school's record store: the end of
    // the last statement sent, kept beside the record.
    qint64 sent() const;
    void markSent(qint64 end);

    // The file beside the record that `suffix` names ("…jsonl.sent").
    QString besidePath(const char *suffix) const { return path_ + QLatin1String(suffix); }

signals:
    void appended();
    void failed(const QString &message);  // in Japanese, for the pupil's screen

private:
    bool open();
    void fail();

    QString path_;
    QFile file_;
    bool failed_ = false;
};

}  // namespace record
