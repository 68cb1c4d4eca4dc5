// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: what is ours, what goes on to Qt, what is refused; and
// the program itself answering --help, --version and mistakes with no display.
#include "commandline.h"
#include "registry.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

using shell::CommandLine;
using shell::parseCommandLine;

// Makes the enum known to Qt's meta-type system, so that the data tables can have a column of it
// and QFETCH can read it back.
Q_DECLARE_METATYPE(CommandLine::Action)

namespace {

// The line as parseCommandLine reads it, "menseki" first.
QStringList line(const QStringList &arguments) { return QStringList{QStringLiteral("menseki")} + arguments; }

// The line once Qt has taken its own options out of it.
CommandLine parseAfterQt(const QStringList &arguments) {
    // With Taken, an option that is still unknown is an error. With NotYetTaken, the same option
    // would leave the line to Qt.
    return parseCommandLine(line(arguments), shell::QtOptions::Taken);
}

// The program run with no display of any kind.
struct Run {
    // The program's own code, or -1 when it crashed or did not end in time.
    int exitCode;
    QString out;
    QString err;
};
// Starts the built program as a process of its own, waits up to 30 seconds for it to end and
// returns what it wrote. The environment is changed in a copy, so the test's own stays as it was.
Run runWithoutDisplay(const QStringList &arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These would lead Qt to an X or Wayland display, or choose its platform without a word on the
    // command line.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"})
        environment.remove(name);
    // Qt, once started, warns on standard error without a runtime folder;
    // the program's own lines are to stand there alone.
    QTemporaryDir runtime;
    // Qt also warns when others than the owner can enter the runtime folder. The folder is removed
    // when this function returns, by which time the process has ended or been killed.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    process.setProcessEnvironment(environment);
    process.start(MENSEKI_EXECUTABLE, arguments);
    // Also false when the program could not be started at all, so a wrong path ends up here too.
    if (!process.waitForFinished(30000)) {
        process.kill();
        // Gives the killed process time to go before its QProcess is destroyed, which would
        // otherwise warn of a process still running.
        process.waitForFinished();
        return {-1, {}, "did not end"};
    }
    // Text, in which Windows ends each line with a carriage return too.
    const auto text = [](const QByteArray &bytes) {
        return QString::fromUtf8(bytes).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    };
    // After a crash exitCode() means nothing, so it is not passed on as if the program had chosen
    // it.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            text(process.readAllStandardOutput()), text(process.readAllStandardError())};
}

}  // namespace

// Qt Test fills a table from each slot ending in _data and runs the slot of the same name once for
// each row. The tests up to the help text call the parser directly, the manual page test reads
// files, and the last three start the program itself.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void beforeQt_data();
    void beforeQt();
    void worksheetOptions();
    void helpTellsWhatTheParserDoes();
    void manualPagesListEveryOption_data();
    void manualPagesListEveryOption();
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void refusesWhatQtLeaves_data();
    void refusesWhatQtLeaves();
    void handsQtItsOptions_data();
    void handsQtItsOptions();
};

// The line as the program reads it once Qt has taken out its own options.
void CommandLineTest::parse_data() {
    // Each row below must stream its values in the order and with the types of these columns.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Action>("action");
    QTest::addColumn<QString>("error");
    using A = CommandLine::Action;
    // A bare {} has no type to stream, so the empty line gets a typed name.
    const QStringList none;

    QTest::newRow("nothing") << none << A::Start << "";
    QTest::newRow("help") << QStringList{"--help"} << A::ShowHelp << "";
    QTest::newRow("short help") << QStringList{"-h"} << A::ShowHelp << "";
    QTest::newRow("version") << QStringList{"--version"} << A::ShowVersion << "";
    // The order on the line does not decide: --version comes first here and still loses.
    QTest::newRow("help wins over version") << QStringList{"--version", "--help"} << A::ShowHelp << "";

    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << A::Fail << "unknown option '--frobnicate'";
    QTest::newRow("unknown short option") << QStringList{"-x"} << A::Fail << "unknown option '-x'";
    QTest::newRow("unknown option after a good one")
        << QStringList{"--version", "--frobnicate"} << A::Fail << "unknown option '--frobnicate'";
    // The message names the option as far as the equals sign and leaves the value out.
    QTest::newRow("unknown option with a value") << QStringList{"--size=big"} << A::Fail << "unknown option '--size'";
    // Qt takes its platform option with the value as a separate word, so the joined form is left
    // on the line and refused.
    QTest::newRow("Qt's name with a value joined")
        << QStringList{"-platform=offscreen"} << A::Fail << "unknown option '-platform'";
    // This message and the one for a missing value are sentences with a full stop, in the wording
    // of QCommandLineParser. The other messages here have none.
    QTest::newRow("value for an option without one")
        << QStringList{"--version=2"} << A::Fail << "Unexpected value after '--version'.";
    QTest::newRow("missing value") << QStringList{"--worksheet", "1", "--count"} << A::Fail
                                   << "Missing value after '--count'.";
    QTest::newRow("stray argument") << QStringList{"page3"} << A::Fail << "unexpected argument 'page3'";
    QTest::newRow("lone dash") << QStringList{"-"} << A::Fail << "unexpected argument '-'";
    // After a double dash, -h is an argument and no longer a request for help.
    QTest::newRow("after a double dash") << QStringList{"--", "-h"} << A::Fail << "unexpected argument '-h'";

    // Values may follow an equals sign or stand as the next word; this row uses both.
    QTest::newRow("worksheet") << QStringList{"--worksheet", "1,3,8", "--count=6", "--seed", "42"}
                               << A::PrintWorksheet << "";
    QTest::newRow("help beside a worksheet") << QStringList{"--worksheet", "all", "--help"} << A::ShowHelp << "";
    // Taken from the registry, so the row stays one past the end when pages are added: with 40
    // pages it asks for "1,41". Page 1 exists, so one bad number is enough to refuse the whole
    // list.
    const QString pastTheLast = "1," + QString::number(pages::pageEntries().size() + 1);
    QTest::newRow("no such page") << QStringList{"--worksheet", pastTheLast} << A::Fail
                                  << "no such pages: '" + pastTheLast + "'";
    QTest::newRow("no page") << QStringList{"--worksheet="} << A::Fail << "no such pages: ''";
    QTest::newRow("worksheet option alone") << QStringList{"--count", "3"} << A::Fail
                                            << "option '--count' needs --worksheet";
    QTest::newRow("no problems") << QStringList{"--worksheet", "1", "--count", "0"} << A::Fail
                                 << "--count wants a number from 1 to 100, not '0'";
    QTest::newRow("count not a number") << QStringList{"--worksheet", "1", "--count", "4x"} << A::Fail
                                        << "--count wants a number from 1 to 100, not '4x'";
    // The last value alone would pass, so this row fails if the parser looks at no more than the
    // last of a repeated option.
    QTest::newRow("every count checked") << QStringList{"--worksheet", "1", "--count", "0", "--count", "3"}
                                           << A::Fail << "--count wants a number from 1 to 100, not '0'";
    QTest::newRow("three digits") << QStringList{"--worksheet", "1", "--digits", "3"} << A::Fail
                                  << "--digits wants 1 or 2, not '3'";
    // The -1 must be read as the seed's value: the error speaks of its range, not of an unknown
    // option.
    QTest::newRow("negative seed") << QStringList{"--worksheet", "1", "--seed", "-1"} << A::Fail
                                   << "--seed wants a whole number from 0 to 18446744073709551615, not '-1'";
    // Exactly 2 to the power of 64, the first number that an unsigned 64-bit seed cannot hold.
    // Wrapped round, it would pass as 0.
    QTest::newRow("seed beyond 64 bits") << QStringList{"--worksheet", "1", "--seed", "18446744073709551616"}
                                         << A::Fail
                                         << "--seed wants a whole number from 0 to 18446744073709551615, "
                                            "not '18446744073709551616'";
    QTest::newRow("no file name") << QStringList{"--worksheet", "1", "--output="} << A::Fail
                                  << "--output wants a file name";
    QTest::newRow("two places to write")
        << QStringList{"--worksheet", "1", "--documents", "--output", "a.pdf"} << A::Fail
        << "options '--output' and '--documents' exclude each other";
    // As the value of --output a dash means standard output, while the lone dash above is a stray
    // argument.
    QTest::newRow("standard output") << QStringList{"--worksheet", "1", "--output", "-"} << A::PrintWorksheet << "";
    QTest::newRow("standard output opened")
        << QStringList{"--worksheet", "1", "--output", "-", "--open"} << A::Fail
        << "option '--open' cannot open standard output";
    QTest::newRow("no sets") << QStringList{"--worksheet", "1", "--copies", "0"} << A::Fail
                             << "--copies wants a number from 1 to 50, not '0'";
    QTest::newRow("more sets than a class") << QStringList{"--worksheet", "1", "--copies", "51"} << A::Fail
                                            << "--copies wants a number from 1 to 50, not '51'";
    QTest::newRow("sets alone") << QStringList{"--copies", "3"} << A::Fail << "option '--copies' needs --worksheet";
    QTest::newRow("colours alone") << QStringList{"--colour"} << A::Fail << "option '--colour' needs --worksheet";

    QTest::newRow("record") << QStringList{"--record"} << A::Record << "";
    QTest::newRow("record to standard output") << QStringList{"--record-export", "-"} << A::Record << "";
    QTest::newRow("record export without a name") << QStringList{"--record-export="} << A::Fail
                                                  << "--record-export wants a file name";
    QTest::newRow("clear without asking") << QStringList{"--record-clear", "--yes"} << A::Record << "";
    // An option that belongs to another is refused without it, as --count is without --worksheet.
    QTest::newRow("yes alone") << QStringList{"--yes"} << A::Fail << "option '--yes' needs --record-clear";
    QTest::newRow("two record tasks") << QStringList{"--record", "--record-clear"} << A::Fail
                                      << "options '--record' and '--record-clear' exclude each other";
    QTest::newRow("record beside a worksheet") << QStringList{"--worksheet", "1", "--record"} << A::Fail
                                               << "options '--record' and '--worksheet' exclude each other";
}

// Checks one row of the table. The error is compared on success as well, where it must be empty,
// and leftForQt must be false because Qt has already had its turn.
void CommandLineTest::parse() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, error);

    const CommandLine line = parseAfterQt(arguments);
    QCOMPARE(line.action, action);
    QCOMPARE(QString::fromStdString(line.error), error);
    QVERIFY(!line.leftForQt);
}

// Before Qt starts the program answers what is its own alone, and leaves to
// Qt whatever line holds an option it does not know.
void CommandLineTest::beforeQt_data() {
    QTest::addColumn<QStringList>("arguments");
    // When this is true the line is not yet decided, and the action column holds what the parser
    // reports in the meantime.
    QTest::addColumn<bool>("leftForQt");
    QTest::addColumn<CommandLine::Action>("action");
    using A = CommandLine::Action;

    QTest::newRow("nothing") << QStringList{} << false << A::Start;
    QTest::newRow("help") << QStringList{"--help"} << false << A::ShowHelp;
    // A mistake among the program's own options is refused at once, since no option here is
    // unknown.
    QTest::newRow("a mistake in our own") << QStringList{"--count", "3"} << false << A::Fail;
    QTest::newRow("stray argument") << QStringList{"3"} << false << A::Fail;
    QTest::newRow("Qt option") << QStringList{"-platform", "offscreen"} << true << A::Start;
    // Help is not answered yet: until Qt has read the line, --help could be the value of one of
    // its options, as in the row "value that looks like ours" further down.
    QTest::newRow("help beside a Qt option") << QStringList{"-platform", "offscreen", "--help"} << true << A::Start;
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << true << A::Start;
    // The worksheet is recognised although the line goes to Qt, so leftForQt does not imply Start.
    QTest::newRow("worksheet beside a Qt option") << QStringList{"--worksheet", "1", "-display", ":1"} << true
                                                  << A::PrintWorksheet;
}

// Parses the line as it stands before Qt has started. Where nothing is left for Qt, a second parse
// in the later mode must give the same action and error.
void CommandLineTest::beforeQt() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, leftForQt);
    QFETCH(CommandLine::Action, action);

    const CommandLine before = parseCommandLine(line(arguments), shell::QtOptions::NotYetTaken);
    QCOMPARE(before.leftForQt, leftForQt);
    QCOMPARE(before.action, action);
    if (!leftForQt) {
        // Decided at once, as it will be once Qt has had the line.
        const CommandLine after = parseAfterQt(arguments);
        QCOMPARE(after.action, before.action);
        QCOMPARE(after.error, before.error);
    }
}

// Reads a worksheet line with nothing but its pages to see the defaults, then one that sets nearly
// all options, with the numbers at their upper limits.
void CommandLineTest::worksheetOptions() {
    const CommandLine::Worksheet defaults = parseAfterQt({"--worksheet", "all"}).worksheet;
    QCOMPARE(defaults.pages, "all");
    QCOMPARE(defaults.count, 4);
    QCOMPARE(defaults.digits, 1);
    QCOMPARE(defaults.copies, 1);
    QVERIFY(!defaults.colours);
    // The seed is an optional: left out, it holds no value, which differs from a given seed of 0.
    QVERIFY(!defaults.seed);
    QVERIFY(defaults.output.empty());
    QVERIFY(!defaults.inDocuments && !defaults.open);

    // The options stand in mixed order, the seed before --worksheet, and the file name goes beyond
    // ASCII to show that it is kept as UTF-8.
    const CommandLine line =
        parseAfterQt({"--seed=18446744073709551615", "--worksheet", "8,1", "--count", "100", "--digits", "2",
                      "--copies", "50", "--colour", "--output", "プリント.pdf", "--open"});
    QCOMPARE(line.action, CommandLine::Action::PrintWorksheet);
    // Kept as typed: the list is neither sorted nor split here.
    QCOMPARE(line.worksheet.pages, "8,1");
    QCOMPARE(line.worksheet.count, 100);
    QCOMPARE(line.worksheet.digits, 2);
    QCOMPARE(line.worksheet.copies, 50);
    QVERIFY(line.worksheet.colours);
    // The largest unsigned 64-bit number, which a parse through a signed type or a double would
    // lose.
    QCOMPARE(line.worksheet.seed, std::optional<std::uint64_t>(18446744073709551615ULL));
    QCOMPARE(line.worksheet.output, "プリント.pdf");
    QVERIFY(line.worksheet.open);
}

// What --help says of each option holds when the line is read: the parser
// takes every option the help lists, each number it calls the least or the
// most, and none beyond them; and an option left out has the default that the
// help gives it.
void CommandLineTest::helpTellsWhatTheParserDoes() {
    // "  -h, --help            show this help and end"
    static const QRegularExpression optionLine(QStringLiteral("^  (?:-\\w, )?\\s*(--[\\w-]+)(?: (\\S+))?\\s{2,}(.+)$"));
    // Finds "1 to 100" in a help line and captures 1 and 100.
    static const QRegularExpression range(QStringLiteral("(\\d+) to (\\d+)"));
    static const QRegularExpression byDefault(QStringLiteral("\\(default (\\d+)\\)"));
    // Leads from an option's name to the field it sets. A default that the help gives for an
    // option outside this table is not compared.
    const QHash<QString, int CommandLine::Worksheet::*> field{
        {"--count", &CommandLine::Worksheet::count},
        {"--digits", &CommandLine::Worksheet::digits},
        {"--copies", &CommandLine::Worksheet::copies},
    };
    // An option is read in the line it belongs to: alone, in a worksheet's
    // or beside the record's clearing, which --yes goes with.
    const auto read = [](const QString &option, const QString &value) {
        CommandLine result;
        // Tried in turn until one is accepted. --count fails alone and passes beside --worksheet
        // 1; --yes fails in both of these and passes beside --record-clear. If all three fail, the
        // last failure is returned.
        for (const QStringList &context : {QStringList{}, QStringList{"--worksheet", "1"}, QStringList{"--record-clear"}}) {
            QStringList line = context;
            line << option;
            if (!value.isEmpty())
                line << value;
            result = parseAfterQt(line);
            if (result.action != CommandLine::Action::Fail)
                break;
        }
        return result;
    };
    int listed = 0, ranges = 0, defaults = 0;
    // Lines that do not look like an option, such as the usage line, fail the match and are
    // skipped.
    for (const QString &text : QString::fromStdString(shell::usageText()).split('\n')) {
        const auto m = optionLine.match(text);
        if (!m.hasMatch())
            continue;
        ++listed;
        const QString option = m.captured(1), valueName = m.captured(2), help = m.captured(3);
        // A value name such as "1|2" lists the values; any other stands for one.
        const QStringList values = valueName.contains('|') ? valueName.split('|') : QStringList{valueName.isEmpty() ? "" : "1"};
        // For a value name "1|2" both 1 and 2 are tried. An option without a value name is tried
        // once, with nothing after it.
        for (const QString &value : values)
            QVERIFY2(read(option, value).action != CommandLine::Action::Fail, qPrintable(option + " " + value));
        // For "1 to 100" the parser must take 1 and 100 and refuse 0 and 101. The bounds are read
        // as int, so a range given in the help has to fit one.
        if (const auto r = range.match(help); r.hasMatch()) {
            ++ranges;
            const int least = r.captured(1).toInt(), most = r.captured(2).toInt();
            QVERIFY2(read(option, QString::number(least)).action != CommandLine::Action::Fail, qPrintable(text));
            QVERIFY2(read(option, QString::number(most)).action != CommandLine::Action::Fail, qPrintable(text));
            QCOMPARE(read(option, QString::number(least - 1)).action, CommandLine::Action::Fail);
            QCOMPARE(read(option, QString::number(most + 1)).action, CommandLine::Action::Fail);
        }
        // The option itself is left out of the line, so the field holds the parser's own default.
        // It is reached through the pointer to member: for --count that is 4, and the help must
        // say the same.
        if (const auto d = byDefault.match(help); d.hasMatch() && field.contains(option)) {
            ++defaults;
            QCOMPARE(parseAfterQt({"--worksheet", "1"}).worksheet.*field.value(option), d.captured(1).toInt());
        }
    }
    // The lines were read at all: every option, and numbers that the help gives.
    QCOMPARE(listed, qsizetype(shell::programOptions().size()));
    // Without these counts, a change in the help's wording could stop the patterns from matching
    // and the checks above would be skipped unnoticed.
    QVERIFY(ranges > 0 && defaults > 0);
}

void CommandLineTest::manualPagesListEveryOption_data() {
    QTest::addColumn<QString>("page");
    QTest::newRow("English") << "menseki.1.in";
    QTest::newRow("Japanese") << "menseki.ja.1.in";
}

void CommandLineTest::manualPagesListEveryOption() {
    QFETCH(QString, page);
    // The folder is a string literal set by the build, joined to the slash when compiled.
    QFile file(QStringLiteral(MENSEKI_DATA_DIR "/") + page);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QString text = QString::fromUtf8(file.readAll());
    for (const shell::ProgramOption &option : shell::programOptions()) {
        // roff writes a minus sign as \-.
        QString name = QString::fromUtf8(option.name.data(), option.name.size());
        // The hyphens within a name are escaped too, so "record-export" is looked for as
        // "record\-export". The search is for the name, not for its description.
        QVERIFY2(text.contains(name.replace("-", "\\-")), qPrintable(name));
    }
}

void CommandLineTest::answersWithoutDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");  // a regular expression matching all of it
    QTest::addColumn<QString>("err");

    // The usage line must be followed by at least one more, and the output must end with a line
    // break.
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: menseki \\[OPTION\\]\\.\\.\\.\n(.*\n)+"
                          << "";
    // The version goes into a regular expression, so its dots are escaped to match nothing but
    // dots.
    QTest::newRow("version") << QStringList{"--version"} << 0
                             << QString("menseki %1\n").arg(QRegularExpression::escape(MENSEKI_VERSION))
                             << "";
    // A refused line ends with code 2, writes nothing to standard output and puts the reason and a
    // hint on standard error.
    QTest::newRow("stray argument")
        << QStringList{"3"} << 2 << ""
        << "menseki: unexpected argument '3'\nTry 'menseki --help' for more information.\n";
    QTest::newRow("mistake in a worksheet option")
        << QStringList{"--worksheet", "1", "--digits", "3"} << 2 << ""
        << "menseki: --digits wants 1 or 2, not '3'\nTry 'menseki --help' for more information.\n";
    // Lines that Qt reads first: started on a platform that needs no display.
    QTest::newRow("help beside a Qt option") << QStringList{"-platform", "offscreen", "--help"} << 0
                                             << "Usage: menseki \\[OPTION\\]\\.\\.\\.\n(.*\n)+" << "";
    // Qt takes -platform and its value away, so the message names the option that remains.
    QTest::newRow("unknown option beside a Qt option")
        << QStringList{"-platform", "offscreen", "--frobnicate"} << 2 << ""
        << "menseki: unknown option '--frobnicate'\nTry 'menseki --help' for more information.\n";
}

// Runs the program on one row and compares both outputs and the exit code.
void CommandLineTest::answersWithoutDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const Run run = runWithoutDisplay(arguments);
    // Checked first, since a failed comparison ends the test here: the program's own complaint
    // tells more than a wrong exit code.
    QCOMPARE(run.err, err);
    // Anchored at both ends, so that extra text before or after fails. An empty pattern therefore
    // demands that nothing was written.
    QVERIFY2(QRegularExpression("\\A" + out + "\\z").match(run.out).hasMatch(), qPrintable(run.out));
    QCOMPARE(run.exitCode, exitCode);
}

// Lines that Qt must read first, with no platform given: without a display
// Qt's platform for one cannot start, and the program still refuses what Qt
// leaves. (Where the platform starts without a display, as on Windows, Qt
// may speak first.)
void CommandLineTest::refusesWhatQtLeaves_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");

    QTest::newRow("unknown option") << QStringList{"--frobnicate"}
                                    << "menseki: unknown option '--frobnicate'\nTry 'menseki --help' for more information.\n";
    // Qt's style option and its value must be gone from the line, leaving -x as the one to refuse.
    QTest::newRow("unknown option beside Qt's style")
        << QStringList{"-style", "fusion", "-x"}
        << "menseki: unknown option '-x'\nTry 'menseki --help' for more information.\n";
}

void CommandLineTest::refusesWhatQtLeaves() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);

    const Run run = runWithoutDisplay(arguments);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    // The build gives the name of the display platform. Where it is empty, Qt's own lines may come
    // first and the end of the text is compared; elsewhere the text must match in full.
    if (QStringLiteral(MENSEKI_DISPLAY_PLATFORM).isEmpty())
        QVERIFY2(run.err.endsWith(err), qPrintable(run.err));
    else
        QCOMPARE(run.err, err);
}

// The program starts, to its first painted window, with Qt's own options
// on its line: Qt has taken them and the program has refused none. Without
// a display it can only start when -platform reaches Qt.
void CommandLineTest::handsQtItsOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("onDisplay");  // on the suite's display, through Qt's platform for it

    QTest::newRow("platform") << QStringList{"-platform", "offscreen"} << false;
    QTest::newRow("with two dashes") << QStringList{"--platform", "offscreen"} << false;
    // Mixes options that take a value with -reverse, which takes none: a word counted wrongly
    // would be left over and refused.
    QTest::newRow("several") << QStringList{"-platform", "offscreen", "-style", "Windows", "-reverse"} << false;
    QTest::newRow("joined style") << QStringList{"-style=fusion", "-platform", "offscreen"} << false;
    // Here --help is the window title. If the program took it for its own option, it would print
    // the help and end without painting.
    QTest::newRow("value that looks like ours")
        << QStringList{"-qwindowtitle", "--help", "-platform", "offscreen"} << false;
    // Read while the table is built. Without a DISPLAY the value is empty, and the test skips the
    // row before it starts the program.
    QTest::newRow("the platform's own") << QStringList{"-display", qEnvironmentVariable("DISPLAY")} << true;
}

// Starts the program with one row's options and watches its log for the first paint. The program
// does not end by itself when all goes well, so the test kills it.
void CommandLineTest::handsQtItsOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, onDisplay);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (onDisplay) {
        if (QStringLiteral(MENSEKI_DISPLAY_PLATFORM).isEmpty() || !environment.contains("DISPLAY"))
            QSKIP("needs the suite's X display");
        // The platform is named on the line and the variable removed, so that the line alone
        // chooses it.
        arguments << "-platform" << MENSEKI_DISPLAY_PLATFORM;
        environment.remove("QT_QPA_PLATFORM");
    } else {
        // With these gone, nothing but the -platform on the line can give Qt a platform that
        // starts without a display.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
    }
    // Turns on the log category whose "first paint" message is waited for below.
    environment.insert("QT_LOGGING_RULES", "menseki.startup.info=true");
    // Qt may send its log elsewhere when standard error is not a terminal, as it is not here.
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    QProcess process;
    process.setProcessEnvironment(environment);
    // Both outputs go into one log, so that a failure shows whatever the program wrote.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(MENSEKI_EXECUTABLE, arguments);
    QByteArray log;
    // Each poll adds what has arrived to the log, so the message is found even when it comes in
    // two pieces. The wait also stops when the program has ended, instead of running on for the
    // full 60 seconds.
    QTRY_VERIFY_WITH_TIMEOUT((log += process.readAll()).contains("menseki.startup: first paint") ||
                                 process.state() == QProcess::NotRunning,
                             60000);
    // A program that ended may have written more after the last poll read its output.
    log += process.readAll();
    const bool painted = log.contains("menseki.startup: first paint");
    // Noted before the kill, which would make it false. A program that painted and then ended by
    // itself has not started properly.
    const bool running = process.state() == QProcess::Running;
    // Done before the checks, since a failed one returns at once and would leave the program
    // running.
    process.kill();
    process.waitForFinished();
    QVERIFY2(painted, log.constData());
    QVERIFY2(running, log.constData());
}

// Sets up an application without a GUI, so the test itself needs no display; the windows belong to
// the programs it starts.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_commandline.moc"
