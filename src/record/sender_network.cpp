// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// POST …/statements through Qt Network, and how far the record has gone.
#include "sender.h"

#include "store.h"

#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>

#include <algorithm>
#include <deque>

namespace record {

namespace {

using namespace std::chrono_literals;

// Caps the doubling in answered(): with a first wait of 10 s, the tries come after 10, 20, 40 and
// 60 s, then every 60 s.
constexpr auto kLongestWait = std::chrono::milliseconds(60s);

// "key:secret" becomes Basic authorisation; a line with a space in it is an
// Authorization value as it stands ("Basic …", "Bearer …").
QByteArray authorizationFrom(const QString &keyFile, QString *error) {
    QFile file(keyFile);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(keyFile, file.errorString());
        return {};
    }
    // Only the first line counts, and its line break must not get into the header or the Base64
    // text.
    const QByteArray key = file.readLine().trimmed();
    // The caller has to judge by `error`, since an empty key still returns "Basic " below.
    if (key.isEmpty())
        *error = QStringLiteral("%1: no key in the file").arg(keyFile);
    return key.contains(' ') ? key : "Basic " + key.toBase64();
}

// TLS, whose certificates Qt checks, unless the store runs on this machine.
bool safeEndpoint(const QUrl &endpoint) {
    if (endpoint.scheme() == QLatin1String("https"))
        return true;
    return endpoint.scheme() == QLatin1String("http") &&
           (endpoint.host() == QLatin1String("localhost") || QHostAddress(endpoint.host()).isLoopback());
}

// One statement is under way at a time. next() posts the head of the queue; answered() either
// passes it over and calls next(), or starts the timer that does so later. The store is held by
// reference and must outlive this object.
class LrsSender : public QObject {
public:
    LrsSender(Store &store, QUrl statements, QByteArray authorization, std::chrono::milliseconds retry)
        : store_(store),
          statements_(std::move(statements)),
          authorization_(std::move(authorization)),
          firstWait_(retry),
          wait_(retry) {
        // Only the configured address: no proxy, no redirect followed.
        network_.setProxy(QNetworkProxy::NoProxy);
        network_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        // The file holds a byte offset into the record. When it is missing or holds no number,
        // sent_ is 0 and sending starts from the first statement.
        QFile sent(store_.besidePath(".sent"));
        if (sent.open(QIODevice::ReadOnly))
            sent_ = sent.readAll().trimmed().toLongLong();
        retry_.setSingleShot(true);
        connect(&retry_, &QTimer::timeout, this, &LrsSender::next);
        connect(&store_, &Store::appended, this, &LrsSender::next);
        // Takes up what an earlier run left unsent, without waiting for the next append.
        next();
    }

private:
    void next() {
        // An append during a request or a wait needs no action: its line is in the record and is
        // read once the queue has run empty.
        if (pending_ || retry_.isActive())
            return;
        if (queue_.empty()) {
            // sent_ is where the last statement passed over ended, so reading from there repeats
            // none of them.
            const std::vector<StoredLine> lines = store_.read(sent_);
            queue_.assign(lines.begin(), lines.end());
        }
        if (queue_.empty())
            return;
        QNetworkRequest request(statements_);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        request.setRawHeader("X-Experience-API-Version", "1.0.3");
        request.setRawHeader("Authorization", authorization_);
        // In milliseconds. A stalled transfer is aborted and still finishes, so pending_ cannot
        // block next() for ever.
        request.setTransferTimeout(30000);
        pending_ = network_.post(request, queue_.front().json);
        connect(pending_, &QNetworkReply::finished, this, &LrsSender::answered);
    }

    void answered() {
        // pending_ must be null before next() runs, or next() would return at once.
        QNetworkReply *reply = std::exchange(pending_, nullptr);
        reply->deleteLater();
        // Without an HTTP answer this is 0, which ends in the waiting branch, as do 302, 401 and
        // 500.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // 409: the store has a statement of that id already, so this one is there.
        if ((status >= 200 && status < 300) || status == 409) {
            passOver();
        } else if (status == 400) {
            qWarning("menseki: the learning record store refused statement %s: %s",
                     queue_.front().json.left(120).constData(), reply->readAll().left(400).constData());
            passOver();
        } else {
            if (!failing_)
                qWarning("menseki: the learning record store is not answering (%s); the record waits",
                         qPrintable(reply->errorString()));
            failing_ = true;
            // Started before the doubling, so the first wait is the one the caller gave.
            retry_.start(wait_);
            wait_ = std::min(wait_ * 2, kLongestWait);
            return;
        }
        next();
    }

    // The statement at the head of the queue has gone for good.
    void passOver() {
        failing_ = false;
        wait_ = firstWait_;
        // Taken before pop_front(), which destroys the entry.
        sent_ = queue_.front().end;
        queue_.pop_front();
        // QSaveFile replaces the old file only on commit(), so a crash leaves the old offset or
        // the new one, not half a number.
        QSaveFile sent(store_.besidePath(".sent"));
        if (sent.open(QIODevice::WriteOnly)) {
            sent.write(QByteArray::number(sent_));
            sent.commit();
        }
    }

    Store &store_;
    QUrl statements_;
    QByteArray authorization_;
    QNetworkAccessManager network_;
    qint64 sent_ = 0;
    std::deque<StoredLine> queue_;
    QNetworkReply *pending_ = nullptr;
    QTimer retry_;
    std::chrono::milliseconds firstWait_, wait_;
    bool failing_ = false;
};

}  // namespace

std::unique_ptr<QObject> startSending(Store &store, const LrsSettings &lrs, std::chrono::milliseconds retry,
                                      QString *error) {
    QString problem;
    if (!safeEndpoint(lrs.endpoint))
        problem = QStringLiteral("the learning record store's address must be https: %1").arg(lrs.endpoint.toString());
    // The key file is read only once the address has passed. `problem` stands in for `error`,
    // which may be null here.
    const QByteArray authorization = problem.isEmpty() ? authorizationFrom(lrs.keyFile, &problem) : QByteArray();
    if (!problem.isEmpty()) {
        if (error)
            *error = problem;
        return nullptr;
    }
    QUrl statements = lrs.endpoint;
    QString path = statements.path();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    // Both "/xapi" and "/xapi/" become "/xapi/statements".
    statements.setPath(path + QLatin1String("statements"));
    return std::make_unique<LrsSender>(store, statements, authorization, retry);
}

}  // namespace record
