// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what is ours, what goes on to Qt, what is refused; and
// the program itself answering --help, --version and mistakes with no display.
#include "commandline.h"
#include "registry.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <string>
#include <vector>

using shell::CommandLine;
using shell::parseCommandLine;

Q_DECLARE_METATYPE(CommandLine::Action)

namespace {

// argv for parseCommandLine, "menseki" first; the strings outlive the parse.
struct Arguments {
    explicit Arguments(const QStringList &arguments) {
        texts.push_back("menseki");
        for (const QString &a : arguments)
            texts.push_back(a.toStdString());
        for (std::string &t : texts)
            pointers.push_back(t.data());
        pointers.push_back(nullptr);
    }
    int argc() const { return int(pointers.size()) - 1; }
    char **argv() { return pointers.data(); }
    std::vector<std::string> texts;
    std::vector<char *> pointers;
};

// The program run with no display of any kind.
struct Run {
    int exitCode;
    QString out;
    QString err;
};
Run runWithoutDisplay(const QStringList &arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"})
        environment.remove(name);
    process.setProcessEnvironment(environment);
    process.start(MENSEKI_EXECUTABLE, arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {-1, {}, "did not end"};
    }
    // Text, in which Windows ends each line with a carriage return too.
    const auto text = [](const QByteArray &bytes) {
        return QString::fromUtf8(bytes).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    };
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            text(process.readAllStandardOutput()), text(process.readAllStandardError())};
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void worksheetOptions();
    void helpListsEveryOption();
    void manualPagesListEveryOption_data();
    void manualPagesListEveryOption();
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void handsQtItsOptions();
};

void CommandLineTest::parse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QStringList>("forQt");  // after the program name
    QTest::addColumn<QString>("error");
    using A = CommandLine::Action;
    const QStringList none;

    QTest::newRow("nothing") << none << A::Start << none << "";
    QTest::newRow("help") << QStringList{"--help"} << A::ShowHelp << none << "";
    QTest::newRow("short help") << QStringList{"-h"} << A::ShowHelp << none << "";
    QTest::newRow("version") << QStringList{"--version"} << A::ShowVersion << none << "";
    QTest::newRow("help wins over version")
        << QStringList{"--version", "--help"} << A::ShowHelp << none << "";
    QTest::newRow("help beside a Qt option")
        << QStringList{"-platform", "offscreen", "--help"} << A::ShowHelp
        << QStringList{"-platform", "offscreen"} << "";

    QTest::newRow("Qt options in their order")
        << QStringList{"-platform", "offscreen", "-style", "Windows", "-reverse"} << A::Start
        << QStringList{"-platform", "offscreen", "-style", "Windows", "-reverse"} << "";
    QTest::newRow("Qt option with two dashes")
        << QStringList{"--display", ":1"} << A::Start << QStringList{"--display", ":1"} << "";
    QTest::newRow("Qt option's value that looks like an option")
        << QStringList{"-qwindowtitle", "--help"} << A::Start
        << QStringList{"-qwindowtitle", "--help"} << "";
    QTest::newRow("Qt's joined style") << QStringList{"-style=fusion"} << A::Start
                                       << QStringList{"-style=fusion"} << "";

    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << A::Fail << none
                                    << "unknown option '--frobnicate'";
    QTest::newRow("unknown short option")
        << QStringList{"-x"} << A::Fail << none << "unknown option '-x'";
    QTest::newRow("unknown option after a good one")
        << QStringList{"--version", "--frobnicate"} << A::Fail << none
        << "unknown option '--frobnicate'";
    QTest::newRow("unknown option with a value")
        << QStringList{"--colour=red"} << A::Fail << none << "unknown option '--colour'";
    QTest::newRow("value for an option without one")
        << QStringList{"--version=2"} << A::Fail << none << "option '--version' takes no value";
    QTest::newRow("stray argument")
        << QStringList{"page3"} << A::Fail << none << "unexpected argument 'page3'";
    QTest::newRow("lone dash") << QStringList{"-"} << A::Fail << none << "unexpected argument '-'";
    QTest::newRow("double dash") << QStringList{"--"} << A::Fail << none
                                 << "unexpected argument '--'";
    QTest::newRow("Qt option without its value")
        << QStringList{"-platform"} << A::Fail << QStringList{"-platform"}
        << "option '-platform' needs a value";
    QTest::newRow("Qt's name with a value joined") << QStringList{"-platform=offscreen"} << A::Fail
                                                   << none << "unknown option '-platform=offscreen'";

    QTest::newRow("worksheet") << QStringList{"--worksheet", "1,3,8", "--count=6", "--seed", "42"}
                               << A::PrintWorksheet << none << "";
    QTest::newRow("help beside a worksheet") << QStringList{"--worksheet", "all", "--help"} << A::ShowHelp << none << "";
    const QString pastTheLast = "1," + QString::number(pages::pageEntries().size() + 1);
    QTest::newRow("no such page") << QStringList{"--worksheet", pastTheLast} << A::Fail << none
                                  << "no such pages: '" + pastTheLast + "'";
    QTest::newRow("no page") << QStringList{"--worksheet="} << A::Fail << none << "no such pages: ''";
    QTest::newRow("worksheet option alone") << QStringList{"--count", "3"} << A::Fail << none
                                            << "option '--count' needs --worksheet";
    QTest::newRow("no problems") << QStringList{"--worksheet", "1", "--count", "0"} << A::Fail << none
                                 << "--count wants a number from 1 to 100, not '0'";
    QTest::newRow("count not a number") << QStringList{"--worksheet", "1", "--count", "4x"} << A::Fail << none
                                        << "--count wants a number from 1 to 100, not '4x'";
    QTest::newRow("three digits") << QStringList{"--worksheet", "1", "--digits", "3"} << A::Fail << none
                                  << "--digits wants 1 or 2, not '3'";
    QTest::newRow("negative seed") << QStringList{"--worksheet", "1", "--seed", "-1"} << A::Fail << none
                                   << "--seed wants a whole number from 0 to 18446744073709551615, not '-1'";
    QTest::newRow("seed beyond 64 bits") << QStringList{"--worksheet", "1", "--seed", "18446744073709551616"}
                                         << A::Fail << none
                                         << "--seed wants a whole number from 0 to 18446744073709551615, "
                                            "not '18446744073709551616'";
    QTest::newRow("two places to write")
        << QStringList{"--worksheet", "1", "--documents", "--output", "a.pdf"} << A::Fail << none
        << "options '--output' and '--documents' exclude each other";
}

void CommandLineTest::worksheetOptions() {
    Arguments plain({"--worksheet", "all"});
    const CommandLine::Worksheet defaults = parseCommandLine(plain.argc(), plain.argv()).worksheet;
    QCOMPARE(defaults.pages, "all");
    QCOMPARE(defaults.count, 4);
    QCOMPARE(defaults.digits, 1);
    QVERIFY(!defaults.seed);
    QVERIFY(defaults.output.empty());
    QVERIFY(!defaults.inDocuments && !defaults.open);

    Arguments all({"--seed=18446744073709551615", "--worksheet", "8,1", "--count", "100", "--digits", "2",
                   "--output", "プリント.pdf", "--open"});
    const CommandLine line = parseCommandLine(all.argc(), all.argv());
    QCOMPARE(line.action, CommandLine::Action::PrintWorksheet);
    QCOMPARE(line.worksheet.pages, "8,1");
    QCOMPARE(line.worksheet.count, 100);
    QCOMPARE(line.worksheet.digits, 2);
    QCOMPARE(line.worksheet.seed, std::optional<std::uint64_t>(18446744073709551615ULL));
    QCOMPARE(line.worksheet.output, "プリント.pdf");
    QVERIFY(line.worksheet.open);
}

void CommandLineTest::parse() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QStringList, forQt);
    QFETCH(QString, error);

    Arguments args(arguments);
    const CommandLine line = parseCommandLine(args.argc(), args.argv());
    QCOMPARE(line.action, action);
    QCOMPARE(QString::fromStdString(line.error), error);
    if (action == CommandLine::Action::Fail)
        return;
    QVERIFY(!line.qtArguments.empty());
    QCOMPARE(line.qtArguments.front(), args.argv()[0]);
    QStringList qt;
    for (std::size_t i = 1; i < line.qtArguments.size(); ++i)
        qt << QString::fromUtf8(line.qtArguments[i]);
    QCOMPARE(qt, forQt);
}

void CommandLineTest::helpListsEveryOption() {
    const QString usage = QString::fromStdString(shell::usageText());
    for (const shell::ProgramOption &option : shell::programOptions()) {
        QString names = QString::fromUtf8(option.name.data(), option.name.size());
        QVERIFY2(usage.contains(names), qPrintable(names));
        QVERIFY2(usage.contains(QString::fromUtf8(option.help.data(), option.help.size())),
                 qPrintable(names));
    }
}

void CommandLineTest::manualPagesListEveryOption_data() {
    QTest::addColumn<QString>("page");
    QTest::newRow("English") << "menseki.1.in";
    QTest::newRow("Japanese") << "menseki.ja.1.in";
}

void CommandLineTest::manualPagesListEveryOption() {
    QFETCH(QString, page);
    QFile file(QStringLiteral(MENSEKI_DATA_DIR "/") + page);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QString text = QString::fromUtf8(file.readAll());
    for (const shell::ProgramOption &option : shell::programOptions()) {
        // roff writes a minus sign as \-.
        QString name = QString::fromUtf8(option.name.data(), option.name.size());
        QVERIFY2(text.contains(name.replace("-", "\\-")), qPrintable(name));
    }
}

void CommandLineTest::answersWithoutDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");  // a regular expression matching all of it
    QTest::addColumn<QString>("err");

    QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: menseki \\[OPTION\\]\\.\\.\\.\n(.*\n)+"
                          << "";
    QTest::newRow("version") << QStringList{"--version"} << 0
                             << QString("menseki %1\n").arg(QRegularExpression::escape(MENSEKI_VERSION))
                             << "";
    QTest::newRow("unknown option")
        << QStringList{"--frobnicate"} << 2 << ""
        << "menseki: unknown option '--frobnicate'\nTry 'menseki --help' for more information.\n";
    QTest::newRow("stray argument")
        << QStringList{"3"} << 2 << ""
        << "menseki: unexpected argument '3'\nTry 'menseki --help' for more information.\n";
}

void CommandLineTest::answersWithoutDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const Run run = runWithoutDisplay(arguments);
    QCOMPARE(run.err, err);
    QVERIFY2(QRegularExpression("\\A" + out + "\\z").match(run.out).hasMatch(), qPrintable(run.out));
    QCOMPARE(run.exitCode, exitCode);
}

// Without a display the program can only start when -platform reaches Qt.
void CommandLineTest::handsQtItsOptions() {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    environment.insert("QT_LOGGING_RULES", "menseki.startup.info=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(MENSEKI_EXECUTABLE, {"-platform", "offscreen"});
    QByteArray log;
    QTRY_VERIFY_WITH_TIMEOUT((log += process.readAll()).contains("menseki.startup: first paint") ||
                                 process.state() == QProcess::NotRunning,
                             60000);
    log += process.readAll();
    const bool painted = log.contains("menseki.startup: first paint");
    const bool running = process.state() == QProcess::Running;
    process.kill();
    process.waitForFinished();
    QVERIFY2(painted, log.constData());
    QVERIFY2(running, log.constData());
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_commandline.moc"
