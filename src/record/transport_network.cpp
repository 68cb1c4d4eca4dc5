// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// POST …/statements through Qt Network, with the key from the key file.
#include "transport.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

namespace record {

namespace {

// "key:secret" becomes Basic authorisation; a line with a space in it is an
// Authorization value as it stands ("Basic …", "Bearer …").
QByteArray authorizationFrom(const QString &keyFile, QString *error) {
    QFile file(keyFile);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(keyFile, file.errorString());
        return {};
    }
    // Reads the first line alone; a line break left in it would spoil the header value.
    const QByteArray key = file.readLine().trimmed();
    if (key.isEmpty()) {
        *error = QStringLiteral("%1: no key in the file").arg(keyFile);
        return {};
    }
    return key.contains(' ') ? key : "Basic " + key.toBase64();
}

// Turns each post() into one answered() and keeps no queue or retry of its own. It does not emit
// online(), so a statement that waits depends on the sender's timer.
class NetworkTransport : public Transport {
public:
    NetworkTransport(QUrl statements, QByteArray authorization)
        : statements_(std::move(statements)), authorization_(std::move(authorization)) {
        // Only the configured address: no proxy, no redirect followed.
        network_.setProxy(QNetworkProxy::NoProxy);
        // A redirect therefore arrives as its own status, such as 302, and the key is not sent on
        // to another address.
        network_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    }

    void post(const QByteArray &statement) override {
        QNetworkRequest request(statements_);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        request.setRawHeader("X-Experience-API-Version", "1.0.3");
        request.setRawHeader("Authorization", authorization_);
        // In milliseconds. An aborted transfer also emits finished, so the sender, which waits for
        // answered() before it posts again, is not left hanging.
        request.setTransferTimeout(30000);
        QNetworkReply *reply = network_.post(request, statement);
        // The lambda holds its own reply, so no member has to track the request. deleteLater() is
        // needed because the reply is still emitting finished while this runs.
        connect(reply, &QNetworkReply::finished, this, [this, reply] {
            reply->deleteLater();
            const QByteArray said = reply->error() == QNetworkReply::NoError
                                        ? reply->readAll()
                                        : reply->errorString().toUtf8() + ' ' + reply->readAll();
            // The status is 0 when no HTTP answer came. `said` then starts with Qt's error text,
            // and trimmed() removes the space left after it when the body is empty.
            emit answered(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), said.trimmed());
        });
    }

private:
    QUrl statements_;
    QByteArray authorization_;
    QNetworkAccessManager network_;
};

}  // namespace

std::unique_ptr<Transport> transportTo(const QUrl &statements, const LrsSettings &lrs, QString *error) {
    QString problem;
    // Success is judged by `problem`, not by the value returned. `error` is written without a null
    // check, so callers must pass a valid pointer.
    QByteArray authorization = authorizationFrom(lrs.keyFile, &problem);
    if (!problem.isEmpty()) {
        *error = problem;
        return nullptr;
    }
    return std::make_unique<NetworkTransport>(statements, std::move(authorization));
}

void warnOfSending(const QString &message) { qWarning("menseki: %s", qPrintable(message)); }

}  // namespace record
