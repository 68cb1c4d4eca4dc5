// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A small web server on 127.0.0.1 that the browser tests and benchmark load pages from.
#include "localserver.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

// Answers one request on each connection and then closes it. accept() ties two handlers to a new
// socket: read() gathers its bytes in pending_ until the headers end, and the disconnect handler
// drops that entry and frees the socket. read() notes the target in requests_ and hands it to
// answer(), which picks the reply by path and writes most replies through send(). No port is given
// to listen(), so the system picks a free one, and origin() is known once the constructor has run.
LocalServer::LocalServer(QObject *parent) : QObject(parent) {
    connect(&server_, &QTcpServer::newConnection, this, &LocalServer::accept);
    server_.listen(QHostAddress::LocalHost);
}

QString LocalServer::origin() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

void LocalServer::accept() {
    // One newConnection signal may stand for several waiting connections, so the queue is emptied
    // here.
    while (QTcpSocket *socket = server_.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            pending_.remove(socket);
            // The socket is still emitting its signal, so it is deleted later, from the event
            // loop.
            socket->deleteLater();
        });
    }
}

void LocalServer::read(QTcpSocket *socket) {
    QByteArray &buffer = pending_[socket];
    buffer += socket->readAll();
    // A request may arrive in pieces. Until the blank line that ends its headers is there, the
    // bytes stay in pending_ for the next readyRead.
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    const QByteArray requestLine = buffer.left(buffer.indexOf("\r\n"));
    // Cleared before answering: for /drop, abort() runs the disconnect handler at once, which
    // removes the entry that buffer refers to.
    buffer.clear();
    const QList<QByteArray> parts = requestLine.split(' ');
    QByteArray target = parts.value(1);
    if (!target.startsWith('/')) {
        // Asked as a proxy: the target is a whole address; its path is the page.
        const QUrl whole(QString::fromLatin1(target));
        target = whole.path(QUrl::FullyEncoded).toLatin1();
        if (whole.hasQuery())
            target += '?' + whole.query(QUrl::FullyEncoded).toLatin1();
    }
    if (target == "/favicon.ico") {
        send(socket, "404 Not Found", {}, {});
        return;
    }
    requests_ << QString::fromLatin1(target);
    answer(socket, target);
}

void LocalServer::answer(QTcpSocket *socket, const QByteArray &target) {
    const QString path = QUrl::fromPercentEncoding(target);
    auto page = [](const QString &title, const QByteArray &body = QByteArrayLiteral("<p>menseki</p>")) {
        return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title.toHtmlEscaped().toUtf8() +
               "</title></head><body>" + body + "</body></html>";
    };
    if (path.startsWith(QLatin1String("/title/"))) {
        send(socket, "200 OK", {}, page(path.mid(7)));
    } else if (path.startsWith(QLatin1String("/delay/"))) {
        // "/delay/200/Late" leaves "200/Late": slash is 3, the wait 200 ms and the title "Late".
        const QString rest = path.mid(7);
        const qsizetype slash = rest.indexOf(QLatin1Char('/'));
        const int ms = rest.left(slash).toInt();
        const QByteArray body = page(rest.mid(slash + 1));
        // The browser may hang up during the wait and the socket be deleted, which the QPointer
        // shows as null.
        QTimer::singleShot(ms, this, [socket = QPointer<QTcpSocket>(socket), body] {
            if (socket)
                send(socket, "200 OK", {}, body);
        });
    } else if (path.startsWith(QLatin1String("/redirect/"))) {
        // Cut from the undecoded target, so that percent escapes reach the Location header as they
        // came.
        send(socket, "302 Found", "Location: /title/" + target.mid(10) + "\r\n", {});
    } else if (path == QLatin1String("/drop")) {
        // Hang up without a word.
        socket->abort();
    } else if (path == QLatin1String("/slow")) {
        // Keep the connection open and never answer.
    } else if (path == QLatin1String("/popup")) {
        send(socket, "200 OK", {},
             page(QStringLiteral("Popup"),
                  "<a id=\"link\" href=\"/title/Opened\" target=\"_blank\" "
                  "style=\"position:fixed;left:0;top:0;width:100%;height:100%\">link</a>"
                  "<script>window.open('/title/Opened');"
                  "setInterval(function(){window.open('/title/Opened','_blank');"
                  "document.getElementById('link').click();},20);</script>"));
    } else {
        send(socket, "200 OK", {}, page(path));
    }
}

void LocalServer::send(QTcpSocket *socket, const QByteArray &status, const QByteArray &headers,
                       const QByteArray &body) {
    // The length counts the body's UTF-8 bytes, not its characters.
    socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n" +
                  headers + "Content-Length: " + QByteArray::number(body.size()) +
                  "\r\nConnection: close\r\n\r\n" + body);
    // Closes once the written bytes have gone out.
    socket->disconnectFromHost();
}
