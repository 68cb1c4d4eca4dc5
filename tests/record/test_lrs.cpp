// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record sent to a real learning record store, xapi-statements, started
// on 127.0.0.1 for the test: what arrives, what waits while the store is
// down, and a statement it refuses.
#include "record/visit.h"
#include "sender.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

namespace {

const record::Actor kActor{QStringLiteral("https://school.example.jp/"), QStringLiteral("p-0042")};
// Name and secret joined by a colon, the form HTTP Basic authentication encodes. get() sends it
// itself, and sendTo() writes the same bytes to the sender's key file.
const QByteArray kKey = "menseki:secret";
// An actor with a mailbox that is no mailbox.
const QByteArray kRefused = "{\"actor\":{\"mbox\":\"not-a-mailbox\"},"
                            "\"verb\":{\"id\":\"http://adlnet.gov/expapi/verbs/answered\"},"
                            "\"object\":{\"id\":\"http://www.example.jp/menseki/xapi/pages/1\"}}";

// The store as a separate program, on a port of its own.
class Lrs {
public:
    // Listening without a port number lets the system pick a free one. The probe closes at the end
    // of the constructor, which frees the port for the store, and endpoint() is known before
    // start(), so a sender can be aimed at a store that is not up yet.
    Lrs() {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        port_ = probe.serverPort();
    }
    ~Lrs() { stop(); }

    // A started process is not yet a listening one, so this asks for xAPI/about until it gets a
    // 200. 200 tries 100 ms apart make about 20 seconds when connections are refused at once; a
    // try that hangs adds up to 5 seconds more.
    bool start() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("EXPRESS_PORT"), QString::number(port_));
        process_.setProcessEnvironment(environment);
        process_.setWorkingDirectory(folder_.path());
        // The store's errors show up in the test's own output, while its standard output is
        // dropped.
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.start(QStringLiteral("node"), {QStringLiteral(MENSEKI_LRS_START), QString::fromLocal8Bit(qgetenv("MENSEKI_LRS_DIR"))});
        if (!process_.waitForStarted())
            return false;
        for (int i = 0; i < 200; ++i) {
            if (get(QStringLiteral("about")).has_value())
                return true;
            QTest::qWait(100);
        }
        return false;
    }
    // Does nothing when no process runs, so the destructor may follow a start() that failed or
    // never came.
    void stop() {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.kill();
        process_.waitForFinished(10000);
    }

    // The slash at the end matters: resolved() replaces what follows the last slash, so "about"
    // gives /xAPI/about, but without it would give /about.
    QUrl endpoint() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/xAPI/").arg(port_)); }

    // The body of a GET of …/xAPI/what, or none when the store does not answer 200.
    std::optional<QByteArray> get(const QString &what) {
        QNetworkRequest request(endpoint().resolved(QUrl(what)));
        request.setRawHeader("X-Experience-API-Version", "1.0.3");
        request.setRawHeader("Authorization", "Basic " + kKey.toBase64());
        // Ends a request the store accepts but never answers; otherwise finished() would not come
        // and the loop below would not return.
        request.setTransferTimeout(5000);
        std::unique_ptr<QNetworkReply> reply(network_.get(request));
        // Makes the request synchronous for the caller. Events go on being handled meanwhile, so a
        // sender living in this thread keeps working during the wait.
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
            return std::nullopt;
        return reply->readAll();
    }

    // The statements the store holds for a visit, oldest first.
    QJsonArray statementsOf(const QString &registration) {
        // Ascending order lets arrives() compare by index with the recorded lines. No answer gives
        // an empty array, which the QTRY macros treat as one more failed try.
        const auto body =
            get(QStringLiteral("statements?registration=%1&limit=500&ascending=true").arg(registration));
        return body ? QJsonDocument::fromJson(*body).object()[QLatin1String("statements")].toArray() : QJsonArray();
    }

private:
    // Declared before process_ and so destroyed after it: the store's working folder is removed
    // only once the destructor has stopped the store.
    QTemporaryDir folder_;
    QProcess process_;
    QNetworkAccessManager network_;
    quint16 port_ = 0;
};

using testing::json;

// Needs at least one line, and the first must belong to the visit, since its registration is taken
// for all of them.
QString registrationOf(const std::vector<record::StoredLine> &lines) {
    return json(lines.front())[QLatin1String("context")][QLatin1String("registration")].toString();
}

// The sender's messages, counted and passed on.
QStringList warnings;
QtMessageHandler testHandler = nullptr;
// Keeps the warnings that begin with "menseki:" and hands every message on to the handler that was
// there before.
void countWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("menseki:")))
        warnings << message;
    testHandler(type, context, message);
}

}  // namespace

// Each test pairs a fresh record file with an Lrs of its own and lets the sender carry statements
// from one to the other. init() makes the file and hooks the message handler, and the tests then
// poll the store until the visit's statements are there.
class TestLrs : public QObject {
    Q_OBJECT
private slots:
    void init();
    // Without this the next init() would receive countWarnings as the previous handler, and
    // countWarnings would call itself without end.
    void cleanup() { qInstallMessageHandler(testHandler); }
    void arrives();
    void waitsWhileTheStoreIsDown();
    void refusedDoesNotBlock();

private:
    std::unique_ptr<QObject> sendTo(record::Store &store, const Lrs &lrs);
    QTemporaryDir dir_;
    std::unique_ptr<record::Store> store_;
};

// Runs before each test; a skip here skips that test. The file is named after the test function,
// as in record-arrives.jsonl, because dir_ is shared by all of them.
void TestLrs::init() {
    if (qEnvironmentVariableIsEmpty("MENSEKI_LRS_DIR"))
        QSKIP("no learning record store installed (scripts/lrs.sh)");
    store_ = std::make_unique<record::Store>(dir_.filePath(QStringLiteral("record-%1.jsonl").arg(QTest::currentTestFunction())));
    warnings.clear();
    testHandler = qInstallMessageHandler(countWarnings);
}

// A key file that cannot be written gives nullptr, while a sender that does not start ends the
// whole program with its reason.
std::unique_ptr<QObject> TestLrs::sendTo(record::Store &store, const Lrs &lrs) {
    QFile key(dir_.filePath(QStringLiteral("key")));
    if (!key.open(QIODevice::WriteOnly) || key.write(kKey + "\n") < 0)
        return nullptr;
    key.close();
    QString error;
    auto sender = record::startSending(store, {lrs.endpoint(), key.fileName()}, 100ms, &error);
    if (!sender)
        qFatal("no sender: %s", qPrintable(error));
    return sender;
}

// A draw, a wrong and a right grading, こたえあわせ and ヒント held: each
// statement arrives once, as it was recorded.
void TestLrs::arrives() {
    Lrs lrs;
    QVERIFY(lrs.start());
    const auto sender = sendTo(*store_, lrs);
    const std::vector<record::StoredLine> lines = testing::visitPageFive(*store_, kActor);
    QJsonArray arrived;
    // The assignment is repeated on each try, so arrived holds the last answer when the sizes
    // agree.
    QTRY_COMPARE_WITH_TIMEOUT((arrived = lrs.statementsOf(registrationOf(lines))).size(), qsizetype(lines.size()), 20000);
    for (qsizetype i = 0; i < arrived.size(); ++i) {
        const QJsonObject sent = json(lines[std::size_t(i)]), stored = arrived[i].toObject();
        QCOMPARE(stored[QLatin1String("id")], sent[QLatin1String("id")]);
        // Only these fields are compared, since an xAPI store adds properties of its own, such as
        // the time it stored the statement.
        for (const char *key : {"actor", "verb", "result", "object"})
            QCOMPARE(stored[QLatin1String(key)], sent[QLatin1String(key)]);
    }
    QStringList verbs, responses, success;
    for (const QJsonValue &s : arrived) {
        verbs << testing::verbName(s.toObject());
        // A statement without a success turns into an empty string here, which keeps it apart from
        // "false".
        success << s[QLatin1String("result")][QLatin1String("success")].toVariant().toString();
    }
    QCOMPARE(verbs, QStringList({"attempted", "answered", "answered", "answered", "answered", "viewed", "viewed", "completed"}));
    QCOMPARE(success, QStringList({"", "false", "false", "true", "false", "", "", ""}));
    QCOMPARE(arrived[0][QLatin1String("actor")][QLatin1String("account")][QLatin1String("name")].toString(), kActor.name);
    QCOMPARE(arrived[3][QLatin1String("result")][QLatin1String("response")].toString(),
             arrived[3][QLatin1String("result")][QLatin1String("extensions")].toObject().begin()->toString());
    // Four answers were graded, false, false, true and false: a raw score of 1 out of 4.
    QCOMPARE(arrived[7][QLatin1String("result")][QLatin1String("score")][QLatin1String("raw")].toInt(), 1);
    QCOMPARE(arrived[7][QLatin1String("result")][QLatin1String("score")][QLatin1String("max")].toInt(), 4);
    QVERIFY(warnings.isEmpty());
}

// What is recorded while the store is down goes out once it is up, once.
void TestLrs::waitsWhileTheStoreIsDown() {
    Lrs lrs;
    const auto sender = sendTo(*store_, lrs);
    const std::vector<record::StoredLine> lines = testing::visitPageFive(*store_, kActor);
    QTest::qWait(1000);  // several tries, each refused
    QVERIFY(lrs.start());
    QJsonArray arrived;
    QTRY_COMPARE_WITH_TIMEOUT((arrived = lrs.statementsOf(registrationOf(lines))).size(), qsizetype(lines.size()), 30000);
    // Leaves time for anything sent again to show up before the count is checked a second time.
    QTest::qWait(500);
    QCOMPARE(lrs.statementsOf(registrationOf(lines)).size(), qsizetype(lines.size()));
    QCOMPARE(warnings.size(), 1);  // the store not answering, said once
}

// A statement the store refuses is said once and passed over.
void TestLrs::refusedDoesNotBlock() {
    Lrs lrs;
    QVERIFY(lrs.start());
    // Appended before the sender starts and before the visit, so the refused statement stands
    // first in the record, with the visit's statements behind it.
    QVERIFY(store_->append(kRefused));
    const auto sender = sendTo(*store_, lrs);
    const std::vector<record::StoredLine> lines = testing::visitPageFive(*store_, kActor);
    // Skips the refused statement, which has no context and so no registration to ask for.
    const QString visit = registrationOf({lines.begin() + 1, lines.end()});
    QTRY_COMPARE_WITH_TIMEOUT(lrs.statementsOf(visit).size(), qsizetype(lines.size() - 1), 20000);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.front().contains(QLatin1String("refused")), qPrintable(warnings.front()));
}

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    TestLrs test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_lrs.moc"
