// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A small web server on 127.0.0.1 that the browser tests and benchmark load pages from.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

// Pages, by path:
//   /title/<text>          a page titled <text>
//   /delay/<ms>/<text>     the same, answered after <ms> milliseconds
//   /redirect/<text>       302 to /title/<text>
//   /slow                  never answered: the load never finishes
//   /drop                  the connection closed without an answer
//   /popup                 opens pop-up windows by script and by a link over the whole page
//   anything else          a page titled with its path
class LocalServer : public QObject {
    Q_OBJECT
public:
    explicit LocalServer(QObject *parent = nullptr);

    bool isListening() const { return server_.isListening(); }
    QString origin() const;                     // "http://127.0.0.1:<port>"
    QString url(const QString &path) const { return origin() + path; }

    // Request targets received so far, in order (the browser's own favicon requests left out).
    QStringList requests() const { return requests_; }
    int requestCount(const QString &path) const { return int(requests_.count(path)); }
    void clearRequests() { requests_.clear(); }

private:
    void accept();
    void read(QTcpSocket *socket);
    void answer(QTcpSocket *socket, const QByteArray &target);
    static void send(QTcpSocket *socket, const QByteArray &status, const QByteArray &headers,
                     const QByteArray &body);

    QHash<QTcpSocket *, QByteArray> pending_;
    QStringList requests_;
    // Last, so that it goes first: its sockets still report to the members above.
    QTcpServer server_;
};
