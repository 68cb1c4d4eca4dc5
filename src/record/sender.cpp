// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The statements not yet sent, in order, one after another, through the
// build's transport, and how far the record has gone.
#include "sender.h"

#include "store.h"
#include "transport.h"

#include <QTimer>

#include <algorithm>
#include <vector>

namespace record {

namespace {

using namespace std::chrono_literals;

constexpr auto kLongestWait = std::chrono::milliseconds(60s);

// Whether a host is this machine: localhost, ::1 or 127.x.y.z.
bool loopback(const QString &host) {
    if (host == QLatin1String("localhost") || host == QLatin1String("::1"))
        return true;
    const QStringList parts = host.split(QLatin1Char('.'));
    return parts.size() == 4 && parts[0] == QLatin1String("127") && std::all_of(parts.begin(), parts.end(), [](const QString &part) {
               bool number = false;
               return part.toUInt(&number) <= 255 && number;
           });
}

// TLS, whose certificates are checked, unless the store runs on this machine.
bool safeEndpoint(const QUrl &endpoint) {
    if (endpoint.scheme() == QLatin1String("https"))
        return true;
    return endpoint.scheme() == QLatin1String("http") && loopback(endpoint.host());
}

class LrsSender : public QObject {
public:
    LrsSender(Store &store, std::unique_ptr<Transport> transport, std::chrono::milliseconds retry)
        : store_(store), transport_(std::move(transport)), sent_(store.sent()), firstWait_(retry), wait_(retry) {
        retry_.setSingleShot(true);
        connect(&retry_, &QTimer::timeout, this, &LrsSender::next);
        connect(&store_, &Store::appended, this, &LrsSender::next);
        connect(transport_.get(), &Transport::answered, this, &LrsSender::answered);
        connect(transport_.get(), &Transport::online, this, [this] {
            retry_.stop();
            next();
        });
        next();
    }

private:
    void next() {
        if (pending_ || retry_.isActive())
            return;
        if (head_ == queue_.size()) {
            queue_ = store_.read(sent_);
            head_ = 0;
        }
        if (head_ == queue_.size())
            return;
        pending_ = true;
        transport_->post(queue_[head_].json);
    }

    void answered(int status, const QByteArray &said) {
        pending_ = false;
        // 409: the store has a statement of that id already, so this one is there.
        if ((status >= 200 && status < 300) || status == 409) {
            passOver();
        } else if (status == 400) {
            warnOfSending(QLatin1String("the learning record store refused statement %1: %2")
                              .arg(QString::fromUtf8(queue_[head_].json.left(120)), QString::fromUtf8(said.left(400))));
            passOver();
        } else {
            if (!failing_)
                warnOfSending(QLatin1String("the learning record store is not answering (%1); the record waits")
                                  .arg(QString::fromUtf8(said)));
            failing_ = true;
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
        sent_ = queue_[head_++].end;
        store_.markSent(sent_);
    }

    Store &store_;
    std::unique_ptr<Transport> transport_;
    qint64 sent_;
    std::vector<StoredLine> queue_;  // read from the store, sent from head_ on
    std::size_t head_ = 0;
    bool pending_ = false;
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
    QUrl statements = lrs.endpoint;
    QString path = statements.path();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    statements.setPath(path + QLatin1String("statements"));
    std::unique_ptr<Transport> transport = problem.isEmpty() ? transportTo(statements, lrs, &problem) : nullptr;
    if (!transport) {
        warnOfSending(problem);
        if (error)
            *error = problem;
        return nullptr;
    }
    return std::make_unique<LrsSender>(store, std::move(transport), retry);
}

}  // namespace record
