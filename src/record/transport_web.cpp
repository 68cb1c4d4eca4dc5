// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// POST …/statements with the page's fetch (index.html), which holds the key
// it was launched with: the key never enters the program. The page calls
// back with the answer, and when the device comes online again.
#include "transport.h"

#include <QPointer>

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <emscripten/val.h>

#include <string>

namespace record {

namespace {

class PageTransport;
QPointer<PageTransport> current;  // the page calls back one transport

class PageTransport : public Transport {
public:
    explicit PageTransport(QUrl statements) : statements_(std::move(statements)) { current = this; }

    void post(const QByteArray &statement) override {
        emscripten::val::global("mensekiPost")(statements_.toString().toStdString(), statement.toStdString());
    }

private:
    QUrl statements_;
};

void answeredByPage(int status, const std::string &said) {
    if (current)
        emit current->answered(status, QByteArray::fromStdString(said));
}

void online() {
    if (current)
        emit current->online();
}

}  // namespace

std::unique_ptr<Transport> transportTo(const QUrl &statements, const LrsSettings &, QString *) {
    return std::make_unique<PageTransport>(statements);
}

// Qt's standard error is not the browser's console; this is.
void warnOfSending(const QString &message) {
    emscripten_log(EM_LOG_CONSOLE | EM_LOG_WARN, "menseki: %s", message.toUtf8().constData());
}

EMSCRIPTEN_BINDINGS(menseki_transport) {
    emscripten::function("mensekiAnswered", &answeredByPage);
    emscripten::function("mensekiOnline", &online);
}

}  // namespace record
