// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The learning record: the statements a visit leaves, the file that keeps
// them through crashes and failures, and what --record and its exports
// make of it.
#include "identity.h"
#include "recorder.h"
#include "record/visit.h"
#include "registry.h"
#include "sender.h"
#include "store.h"
#include "vocabulary.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <cstdio>
#include <unistd.h>

namespace {

const record::Actor kActor{QStringLiteral("https://school.example.jp/"), QStringLiteral("p-0042")};

using testing::json;
using testing::verbName;

// Follows a dotted path, reading a part as an index inside an array and as a key elsewhere. A
// string comes back as it is; other values are wrapped in an array, written as compact JSON and
// stripped of the brackets, so [0.25] gives 0.25. A missing value gives "null", not an empty
// string. Keys that contain dots cannot be reached this way.
QString at(const QJsonObject &o, const QString &path) {
    QJsonValue v = o;
    for (const QString &key : path.split(QLatin1Char('.')))
        v = v.isArray() ? v.toArray().at(key.toInt()) : v.toObject().value(key);
    return v.isString() ? v.toString() : QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

}  // namespace

// The tests work in temporary folders of their own, so none needs another's files. Most let
// testing::visitPageFive leave a visit in a record::Store and then look at the lines it returns or
// at the file. Two tests can start this same program again as a child, told what to do by an
// environment variable that main() looks at before Qt Test runs.
class TestRecord : public QObject {
    Q_OBJECT
private slots:
    void aVisitsStatements();
    void launchedRegistration();
    void actor();
    void endpoint_data();
    void endpoint();
    void tornLastLine_data();
    void tornLastLine();
    void writerKilledMidWrite();
    void unwritable_data();
    void unwritable();
    void commandLine();
};

void TestRecord::aVisitsStatements() {
    QTemporaryDir dir;
    record::Store store(dir.filePath(QStringLiteral("record.jsonl")));
    const std::vector<record::StoredLine> lines = testing::visitPageFive(store, kActor);
    QStringList verbs;
    // Sets drop duplicates: as many ids as lines means no id was used twice, and a single
    // registration means the whole visit shares it.
    QSet<QString> ids, registrations;
    for (const record::StoredLine &line : lines) {
        const QJsonObject s = json(line);
        verbs << verbName(s);
        ids << at(s, QStringLiteral("id"));
        registrations << at(s, QStringLiteral("context.registration"));
        QCOMPARE(at(s, QStringLiteral("actor.account.homePage")), kActor.homePage);
        QCOMPARE(at(s, QStringLiteral("actor.account.name")), kActor.name);
        QCOMPARE(at(s, QStringLiteral("context.language")), QStringLiteral("ja-JP"));
        QVERIFY(QRegularExpression(QStringLiteral("^menseki \\d+\\.\\d+\\.\\d+ \\((Linux|Windows|web)\\)$"))
                    .match(at(s, QStringLiteral("context.platform")))
                    .hasMatch());
        QVERIFY(QDateTime::fromString(at(s, QStringLiteral("timestamp")), Qt::ISODateWithMs).isValid());
    }
    QCOMPARE(verbs, QStringList({"attempted", "answered", "answered", "answered", "answered", "viewed", "viewed", "completed"}));
    QCOMPARE(ids.size(), qsizetype(lines.size()));
    QCOMPARE(registrations.size(), 1);

    const QJsonObject draw = json(lines[0]);
    QCOMPARE(at(draw, QStringLiteral("object.definition.name.ja-JP")), QStringLiteral("面積5"));
    QVERIFY(at(draw, QStringLiteral("object.id")).endsWith(QLatin1String("/pages/5")));
    // The lengths are taken from the first extension, whatever its key; at() could not follow a
    // key with dots in it.
    const QJsonArray lengths = draw[QLatin1String("context")][QLatin1String("extensions")].toObject().begin()->toArray();
    QVERIFY(!lengths.isEmpty());
    QVERIFY(!lengths.first().toString().isEmpty());

    // The second grading: the first slot typed right, the second left empty.
    const QJsonObject right = json(lines[3]), wrong = json(lines[4]);
    QVERIFY(at(right, QStringLiteral("object.id")).endsWith(QLatin1String("/pages/5/slots/1")));
    QCOMPARE(at(right, QStringLiteral("object.definition.name.ja-JP")), QStringLiteral("面積5 台形"));
    QCOMPARE(at(right, QStringLiteral("result.success")), QStringLiteral("true"));
    QVERIFY(!at(right, QStringLiteral("result.response")).isEmpty());
    // For a right answer the response equals the first extension of the result, which holds for
    // this grading only because the slot was typed right.
    QCOMPARE(at(right, QStringLiteral("result.response")),
             right[QLatin1String("result")][QLatin1String("extensions")].toObject().begin()->toString());
    QCOMPARE(at(wrong, QStringLiteral("result.success")), QStringLiteral("false"));
    // An empty slot still has a response, the empty string. Had it been left out, at() would give
    // "null" and this would fail.
    QCOMPARE(at(wrong, QStringLiteral("result.response")), QString());
    // Seconds with exactly two decimals: PT3.05S matches, PT3S and PT3.5S do not.
    QVERIFY(QRegularExpression(QStringLiteral("^PT\\d+\\.\\d\\dS$")).match(at(right, QStringLiteral("result.duration"))).hasMatch());
    QVERIFY(at(wrong, QStringLiteral("context.contextActivities.parent.0.id")).endsWith(QLatin1String("/pages/5")));

    QVERIFY(at(json(lines[5]), QStringLiteral("object.id")).endsWith(QLatin1String("/pages/5/result")));
    QVERIFY(at(json(lines[6]), QStringLiteral("object.id")).endsWith(QLatin1String("/pages/5/hint")));
    const QJsonObject done = json(lines[7]);
    // One right answer among the four graded over both gradings: 1 of 4, scaled to 0.25.
    QCOMPARE(at(done, QStringLiteral("result.score.raw")), QStringLiteral("1"));
    QCOMPARE(at(done, QStringLiteral("result.score.max")), QStringLiteral("4"));
    QCOMPARE(at(done, QStringLiteral("result.score.scaled")), QStringLiteral("0.25"));
}

// A registration from the launch groups every statement; the visit keeps its
// own id beside it.
void TestRecord::launchedRegistration() {
    QTemporaryDir dir;
    record::Store store(dir.filePath(QStringLiteral("record.jsonl")));
    // Made without braces because it is compared as text below, and QUuid's default form would put
    // braces around it.
    const QString registration = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const std::vector<record::StoredLine> lines = testing::visitPageFive(store, kActor, registration);
    QSet<QString> visits;
    for (const record::StoredLine &line : lines) {
        const QJsonObject context = json(line)[QLatin1String("context")].toObject();
        QCOMPARE(context[QLatin1String("registration")].toString(), registration);
        visits << context[QLatin1String("extensions")][record::visitExtension()].toString();
    }
    // All statements carry one visit id, which must be a valid UUID and must not be the launch's
    // registration used again.
    QCOMPARE(visits.size(), 1);
    QVERIFY(!QUuid::fromString(*visits.begin()).isNull());
    QVERIFY(*visits.begin() != registration);
}

// Plain http only to this machine; anything else must be https.
void TestRecord::endpoint_data() {
    // The second column says whether startSending takes the address; a refused one must also be
    // refused for the right reason.
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<bool>("taken");
    QTest::newRow("https") << "https://lrs.example.jp/xAPI/" << true;
    QTest::newRow("127.0.0.1") << "http://127.0.0.1:8080/xAPI/" << true;
    QTest::newRow("127.1.2.3") << "http://127.1.2.3/xAPI/" << true;
    QTest::newRow("localhost") << "http://localhost:8080/xAPI" << true;
    QTest::newRow("::1") << "http://[::1]:8080/xAPI/" << true;
    QTest::newRow("http elsewhere") << "http://lrs.example.jp/xAPI/" << false;
    // A host name that a test for the prefix "127." would wrongly take for this machine.
    QTest::newRow("a name that starts 127") << "http://127.0.0.1.example.jp/xAPI/" << false;
    // 256 does not fit in one part of an IPv4 address, so this is no loopback address in spite of
    // how it starts.
    QTest::newRow("no address") << "http://127.0.0.256/xAPI/" << false;
    // A private network is still a network: plain http would leave the machine.
    QTest::newRow("another private one") << "http://10.0.0.1/xAPI/" << false;
    // The loopback exception is for http alone, not for other schemes.
    QTest::newRow("ftp") << "ftp://127.0.0.1/xAPI/" << false;
}

void TestRecord::endpoint() {
    QFETCH(QString, endpoint);
    QFETCH(bool, taken);
    QTemporaryDir dir;
    record::Store store(dir.filePath(QStringLiteral("record.jsonl")));
    QFile key(dir.filePath(QStringLiteral("key")));
    QVERIFY(key.open(QIODevice::WriteOnly) && key.write("menseki:secret\n") > 0);
    key.close();
    QString error;
    // The store is empty, so there is no statement to send and no server is needed: only the
    // decision about the address is tested.
    const auto sender = record::startSending(store, {QUrl(endpoint), key.fileName()}, std::chrono::seconds(60), &error);
    // Has to come before the comparisons, since a build without network returns no sender for the
    // good addresses either.
    if (error.contains(QLatin1String("this build cannot send")))
        QSKIP("this build has no network");
    QCOMPARE(sender != nullptr, taken);
    // Ties the refusal to the address: a row that failed for another reason, such as the key file,
    // would not pass.
    QCOMPARE(error.contains(QLatin1String("must be https")), !taken);
}

// A pseudonym kept for the device's user, unless the settings name the
// school's account.
void TestRecord::actor() {
    QTemporaryDir user, system;
    // These paths hold for the whole process and stay set after this test. They keep the test away
    // from the real settings of the user and the machine.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, user.path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, system.path());
    const record::Actor first = record::deviceActor();
    QCOMPARE(first.homePage, QStringLiteral("urn:menseki:device"));
    QVERIFY(!QUuid::fromString(first.name).isNull());
    // A second call must find the name the first one kept instead of making a new one.
    QCOMPARE(record::deviceActor().name, first.name);

    // The pseudonym has been made and kept by now, so what follows shows that the school's account
    // wins over it.
    QSettings school(QSettings::SystemScope, QStringLiteral("menseki"), QStringLiteral("menseki"));
    school.setValue(QStringLiteral("actor/homePage"), kActor.homePage);
    school.setValue(QStringLiteral("actor/name"), kActor.name);
    school.sync();
    const record::Actor given = record::deviceActor();
    QCOMPARE(given.homePage, kActor.homePage);
    QCOMPARE(given.name, kActor.name);
}

// A record whose last line was cut while it was written, at these many
// bytes from the end (-1: all of the line but its first byte).
void TestRecord::tornLastLine_data() {
    QTest::addColumn<int>("cut");
    QTest::addColumn<int>("lost");
    // Only the line break is gone and the JSON is whole, so the statement still counts.
    QTest::newRow("the line break alone") << 1 << 0;
    // Relies on the last statement being longer than 200 bytes; a shorter one would let the cut
    // reach into the line before.
    QTest::newRow("in the middle") << 200 << 1;
    QTest::newRow("after its first byte") << -1 << 1;
}

void TestRecord::tornLastLine() {
    QFETCH(int, cut);
    QFETCH(int, lost);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.jsonl"));
    std::vector<record::StoredLine> whole;
    {
        // This store is gone before the file is cut, so the one opened afterwards meets the torn
        // line as a newly started program would.
        record::Store store(path);
        whole = testing::visitPageFive(store, kActor);
    }
    // One more than the JSON, for the line break, which end also includes. With 600 bytes of JSON
    // the length is 601, and a cut of -1 removes 600 bytes and leaves the first one.
    const qint64 lastLength = whole.back().json.size() + 1;
    QVERIFY(QFile::resize(path, whole.back().end - (cut < 0 ? lastLength - 1 : cut)));

    record::Store store(path);
    std::vector<record::StoredLine> kept = store.read();
    QCOMPARE(kept.size(), whole.size() - lost);
    for (std::size_t i = 0; i < kept.size(); ++i)
        QCOMPARE(kept[i].json, whole[i].json);
    // What comes after the torn line is a line of its own.
    QVERIFY(store.append(R"({"id":"after"})"));
    // With the visit's eight statements, a torn line leaves 7 and then 8, and a missing line break
    // leaves 8 and then 9. A statement glued to the remains of the torn line would spoil both the
    // count and the last line.
    kept = store.read();
    QCOMPARE(kept.size(), whole.size() - lost + 1);
    QCOMPARE(kept.back().json, QByteArray(R"({"id":"after"})"));
}

// A program that dies while it appends loses at most the line it was writing.
void TestRecord::writerKilledMidWrite() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.jsonl"));
    QProcess writer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MENSEKI_TEST_WRITE_FOREVER"), path);
    writer.setProcessEnvironment(environment);
    // Starts this same program again; with the variable set, main() appends without end and never
    // reaches the tests.
    writer.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(writer.waitForStarted());
    // A line has about 320 bytes, so the child has written more than 600 of them before it is
    // killed.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() > 200000, 10000);
    writer.kill();
    QVERIFY(writer.waitForFinished());
    // Taken before the new store touches the file. The bytes after the last line read must be
    // fewer than a whole line; more would mean that a complete statement had been passed over.
    const qint64 size = QFileInfo(path).size();

    record::Store store(path);
    const std::vector<record::StoredLine> kept = store.read();
    QVERIFY(!kept.empty());
    // Every line but perhaps a torn last one is there, and in order.
    QVERIFY(size - kept.back().end < kept.back().json.size() + 1);
    // The writer counts up from 0, so a number equal to its index shows that nothing is lost,
    // doubled or out of order.
    for (std::size_t i = 0; i < kept.size(); ++i)
        QCOMPARE(json(kept[i])[QLatin1String("n")].toInt(), int(i));
    // The writer never uses a negative number, so -1 at the end can only be this append, on a line
    // of its own.
    QVERIFY(store.append(R"({"n":-1})"));
    QCOMPARE(json(store.read().back())[QLatin1String("n")].toInt(), -1);
}

// %1 is replaced by the temporary folder. needsUser marks the row that relies on permission bits,
// which do not hold back the superuser.
void TestRecord::unwritable_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("needsUser");
    QTest::newRow("a file where the folder should be") << QStringLiteral("%1/file/record.jsonl") << false;
    QTest::newRow("a read-only folder") << QStringLiteral("%1/readonly/record.jsonl") << true;
    // Linux lets this device be opened but fails each write for lack of space, so here the error
    // comes from the writing and not from the opening.
    QTest::newRow("a full disk") << QStringLiteral("/dev/full") << false;
}

// The pupil is told once, and the drill goes on.
void TestRecord::unwritable() {
    QFETCH(QString, path);
    QFETCH(bool, needsUser);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("readonly")));
    // No write bit for anyone. The bits for others matter when root runs the test: QTemporaryDir
    // opens its folder to the owner alone, and the other user must be able to pass through it.
    constexpr auto readable = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("readonly")), readable));
    // /dev/full has no place for an argument, and arg() would warn about that.
    path = path.contains(QLatin1String("%1")) ? path.arg(dir.path()) : path;
    if (needsUser && ::geteuid() == 0) {
        // The superuser writes into any folder: the appending runs as nobody.
        QVERIFY(QFile::setPermissions(dir.path(), readable | QFile::WriteOwner));
        QProcess nobody;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("MENSEKI_TEST_APPEND_TWICE"), path);
        nobody.setProcessEnvironment(environment);
        // Group and supplementary groups are given up along with the user, so no rights of root's
        // groups remain. The program started is this one, and main() does the two appends.
        nobody.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                                 QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath()});
        QVERIFY(nobody.waitForFinished(30000));
        // Both appends fail, yet failed() is emitted once: the same rule the rest of this test
        // checks through the recorder.
        QCOMPARE(nobody.readAllStandardOutput(), QByteArray("failed 1, written 0\n"));
        // What follows would run as root, for whom the folder is writable, and no failure would be
        // reported.
        return;
    }

    record::Store store(path);
    QStringList messages;
    connect(&store, &record::Store::failed, this, [&](const QString &m) { messages << m; });
    testing::PageVisit visit(pages::pageEntries()[0].definition());
    {
        // The inner scope ends the recorder before the messages are counted, so a failure reported
        // while it is destroyed counts too.
        record::Recorder recorder(store, kActor);
        recorder.watch(visit.page.get(), 1);
        visit.drawWith({100, 200, 300, 400, 500, 600, 700, 800});
        visit.grade();
        visit.grade();
    }
    // A draw and two gradings try to record several statements, but only the first failure is
    // passed on.
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.front().startsWith(QStringLiteral("学習の記録を保存できません")), qPrintable(messages.front()));
    // The slot has its mark, so grading was carried through although nothing could be saved.
    QCOMPARE(visit.mark(0), QStringLiteral("×"));
}

namespace {

// An exit code of -1 with empty output means that the program did not finish within 30 seconds.
struct Run {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

// Runs the real program on a record of the test's own: XDG_DATA_HOME moves its data folder to
// data.
Run menseki(const QString &data, const QStringList &arguments, const QByteArray &input = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(MENSEKI_EXECUTABLE), arguments);
    process.write(input);
    // Ends the program's standard input, so that a question it asks meets the end of input instead
    // of waiting for an answer.
    process.closeWriteChannel();
    if (!process.waitForFinished(30000))
        return {-1, {}, {}};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

}  // namespace

// --record, --record-export and --record-clear on the record of a visit.
void TestRecord::commandLine() {
    QTemporaryDir data;
    // The path has to be the one the program uses under XDG_DATA_HOME, as the test writes the
    // record here and the program reads it.
    record::Store store(data.filePath(QStringLiteral("menseki/record.jsonl")));
    const std::vector<record::StoredLine> lines = testing::visitPageFive(store, kActor);
    const QString today = QDate::currentDate().toString(Qt::ISODate);

    Run run = menseki(data.path(), {QStringLiteral("--record")});
    QCOMPARE(run.exitCode, 0);
    // The visit in numbers: one draw, four graded answers of which one is right and three wrong,
    // and one look at the hint.
    QCOMPARE(QString::fromUtf8(run.out), QStringLiteral("面積5: 出題 1回、○ 1、× 3、ヒント 1回、最後の日 %1\n").arg(today));

    // JSON to standard output: the statements as recorded.
    run = menseki(data.path(), {QStringLiteral("--record-export"), QStringLiteral("-")});
    QCOMPARE(run.exitCode, 0);
    const QJsonArray all = QJsonDocument::fromJson(run.out).array();
    QCOMPARE(all.size(), qsizetype(lines.size()));
    // Compared as JSON objects, so the order of keys and the spacing in the export do not matter.
    QCOMPARE(all.last().toObject(), json(lines.back()));

    // The CSV as Python's csv module reads it.
    const QString csv = data.filePath(QStringLiteral("きろく.csv"));
    run = menseki(data.path(), {QStringLiteral("--record-export"), csv});
    QCOMPARE(run.exitCode, 0);
    QFile written(csv);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The UTF-8 byte order mark. The script below reads with utf-8-sig, which drops it; otherwise
    // it would stick to the first heading.
    QVERIFY(written.read(3) == "\xEF\xBB\xBF");
    QProcess python;
    // The rows come back as JSON, which json.dumps writes in plain ASCII by default, so the
    // Japanese text does not depend on the encoding of Python's output.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                 "    print(json.dumps(list(csv.reader(f))))\n"),
                  csv});
    QVERIFY(python.waitForFinished(30000));
    QCOMPARE(python.exitCode(), 0);
    const QJsonArray rows = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    // The headings and one row for each of the four graded answers; the draw, the two views and
    // the completion have none.
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows[0].toArray().toVariantList(),
             QVariantList({"日時", "ページ", "問題", "長さ", "こたえ", "正しい面積", "○×", "秒"}));
    // Row 3 belongs to lines[3]: the headings take row 0 just as the draw takes lines[0], so the
    // answers have the same index in both.
    const QJsonObject right = json(lines[3]);
    const QStringList second = rows[3].toVariant().toStringList();
    QCOMPARE(second.size(), 8);
    QVERIFY(second[0].startsWith(today + QLatin1Char(' ')));
    QCOMPARE(second.mid(1, 2), QStringList({"面積5", "台形"}));
    QVERIFY(!second[3].isEmpty());
    QCOMPARE(second[4], at(right, QStringLiteral("result.response")));
    // The answer was right, so the column with the correct area repeats it.
    QCOMPARE(second[5], second[4]);
    QCOMPARE(second[6], QStringLiteral("○"));
    QCOMPARE(rows[4].toVariant().toStringList()[6], QStringLiteral("×"));
    QCOMPARE(second[7].toDouble() >= 0, true);

    // Clearing asks first; no answer keeps the record.
    run = menseki(data.path(), {QStringLiteral("--record-clear")}, "n\n");
    // A refusal shows in the exit code as well, and the record must still have all its statements.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(store.read().size(), lines.size());
    // With --yes there is no question; the input is empty here, so nothing could answer one.
    run = menseki(data.path(), {QStringLiteral("--record-clear"), QStringLiteral("--yes")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(!QFile::exists(store.path()));
    // With the file gone, --record must say that there is no record yet instead of failing.
    run = menseki(data.path(), {QStringLiteral("--record")});
    QCOMPARE(QString::fromUtf8(run.out), QStringLiteral("きろくは まだ ありません。\n"));
}

// Run as the writer of writerKilledMidWrite, the program appends numbered
// statements until it is killed.
int main(int argc, char **argv) {
    // Run as the appender of unwritable, as another user: says how the appends went.
    if (const QByteArray path = qgetenv("MENSEKI_TEST_APPEND_TWICE"); !path.isEmpty()) {
        // Both child modes make do with a QCoreApplication, so they need no display, which matters
        // for the one run as another user.
        QCoreApplication app(argc, argv);
        record::Store store(QString::fromLocal8Bit(path));
        int failed = 0;
        // The signal is delivered directly, inside append(), so the count is complete when it is
        // printed.
        QObject::connect(&store, &record::Store::failed, [&failed] { ++failed; });
        // Each append counts as 1 if it succeeds and 0 if not. The text printed from this must
        // match what unwritable() expects to the letter.
        const int written = int(store.append("{}")) + int(store.append("{}"));
        std::printf("failed %d, written %d\n", failed, written);
        return 0;
    }
    if (const QByteArray path = qgetenv("MENSEKI_TEST_WRITE_FOREVER"); !path.isEmpty()) {
        QCoreApplication app(argc, argv);
        record::Store store(QString::fromLocal8Bit(path));
        // Brings a line to about 320 bytes, so the file soon reaches the size
        // writerKilledMidWrite() waits for.
        const QByteArray padding(300, 'x');
        for (int n = 0;; ++n)
            store.append(QByteArray(R"({"n":)") + QByteArray::number(n) + R"(,"pad":")" + padding + "\"}");
    }
    QApplication app(argc, argv);
    TestRecord test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_record.moc"
