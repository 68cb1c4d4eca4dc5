// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How a statement reaches the school's record store: one POST at a time, by
// the way this build has (transport_*.cpp). What is sent when, and what an
// answer means, is the sender's (sender.cpp).
#pragma once

#include "identity.h"

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <memory>

namespace record {

class Transport : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // POSTs one statement to the statements resource; answered() follows once.
    virtual void post(const QByteArray &statement) = 0;

signals:
    // The HTTP status, or 0 when no answer came, and what was said about it.
    void answered(int status, const QByteArray &said);
    // The device is online again: a statement that waits goes at once.
    void online();
};

// The way to `statements` with the key that `lrs` names; null, with `error`
// set, when the build has none or the key cannot be read.
std::unique_ptr<Transport> transportTo(const QUrl &statements, const LrsSettings &lrs, QString *error);

// Says something about the sending where IT looks: standard error, or the
// browser's console.
void warnOfSending(const QString &message);

}  // namespace record
