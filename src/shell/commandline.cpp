// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line.
#include "commandline.h"

#include "worksheet.h"

#include <QCommandLineParser>
#include <QHash>

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace shell {

namespace {

// Turns the argument list into a CommandLine and produces the texts for help, version and errors.
// One table of options drives the parser, the storing of values and the help text, so an option is
// added by adding a row. Parsing first settles unknown options and syntax, then lets each row's
// function store its value in the order given, then checks rules that span several options, and
// last chooses the action. The same parser serves before and after Qt has read the line; an
// unknown option ends the reading early in the first case and is an error in the second.
const std::string programName = "menseki";

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// An option's names as QCommandLineParser knows them, without their dashes.
QStringList parserNames(const ProgramOption &option) {
    // The dashes are cut by position, so a row's long name must begin with two and its short name
    // with one: "--help" and "-h" give "h" and "help".
    QStringList names;
    if (!option.shortName.empty())
        names << QString::fromUtf8(option.shortName.substr(1));
    names << QString::fromUtf8(option.name.substr(2));
    return names;
}

// The option that the parser found by one of its names.
const ProgramOption &optionNamed(const QString &name) {
    // `name` must be one that the parser reported as found, since the search result is used
    // without a check for the end. The reference points into the static table, so it outlives the
    // call and its address can identify the option.
    const std::vector<ProgramOption> &options = programOptions();
    return *std::find_if(options.begin(), options.end(),
                         [&](const ProgramOption &option) { return parserNames(option).contains(name); });
}

// An unknown option as it was written, with its dashes, without a value
// joined to it by "=".
QString writtenAs(const QStringList &arguments, const QString &name) {
    // The parser reports an unknown name bare, so the arguments are searched for its spelling: for
    // "foo", "-foo=3" gives "-foo". The first match wins.
    for (const QString &argument : arguments) {
        const QString written = argument.section(QLatin1Char('='), 0, 0);
        if (written == QLatin1Char('-') + name || written == QLatin1String("--") + name)
            return written;
    }
    // Without a match the name is still shown as an option, with two dashes.
    return QLatin1String("--") + name;
}

// The whole of `text` as a number of type T from `least` to `most`.
template <typename T>
std::optional<T> numberIn(std::string_view text, T least, T most) {
    T value{};
    // from_chars takes no leading blank or plus sign, and a minus sign only for signed types, so a
    // seed of "-1" is refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping before the end of the text is a failure too, which refuses "12x"; empty text and a
    // number too large for T arrive here as errors.
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most)
        return std::nullopt;
    return value;
}

// Records that an option which only --worksheet gives a meaning was used.
CommandLine::Worksheet &worksheetOf(CommandLine &line, std::string_view option) {
    // The first such option is kept for the message: "--count 3 --seed 5" without --worksheet
    // complains of '--count'. Whether --worksheet is there can't be told yet, as it may still
    // follow.
    if (line.worksheetOption.empty())
        line.worksheetOption = option;
    return line.worksheet;
}

// One of the record's tasks; a second one is a mistake.
std::string recordTask(CommandLine &line, std::string_view option, CommandLine::Record::Task task) {
    // Repeating the same task passes, so "--record --record" is accepted while "--record
    // --record-clear" is not.
    if (line.record.task != CommandLine::Record::Task::None && line.record.task != task)
        return "options " + quoted(line.recordOption) + " and " + quoted(option) + " exclude each other";
    line.record.task = task;
    line.recordOption = option;
    return std::string();
}

}  // namespace

const std::vector<ProgramOption> &programOptions() {
    // Built at the first call and never changed afterwards, so pointers to rows stay valid. The
    // order of the rows is the order of the help text.
    static const std::vector<ProgramOption> options = {
        {"--help", "-h", "", "show this help and end",
         [](CommandLine &line, std::string_view) {
             line.helpAsked = true;
             return std::string();
         }},
        {"--version", "", "", "show the version and end",
         [](CommandLine &line, std::string_view) {
             line.versionAsked = true;
             return std::string();
         }},
        {"--worksheet", "", "LIST", "write worksheets of pages LIST (1,3,8 or all) into a PDF",
         [](CommandLine &line, std::string_view value) {
             // The length is passed along because a string_view need not end in a null character.
             // An empty page list counts as an error.
             if (worksheet::pagesFromList(QString::fromUtf8(value.data(), qsizetype(value.size()))).empty())
                 return "no such pages: " + quoted(value);
             // The text is kept, not the pages found in it; a non-empty text is also the sign, in
             // the later checks, that --worksheet was given.
             line.worksheet.pages = value;
             return std::string();
         }},
        {"--count", "", "N", "problems of each page, 1 to 100 (default 4)",
         [](CommandLine &line, std::string_view value) {
             const auto count = numberIn(value, 1, 100);
             if (!count)
                 return "--count wants a number from 1 to 100, not " + quoted(value);
             worksheetOf(line, "--count").count = *count;
             return std::string();
         }},
        {"--seed", "", "N", "the same problems for the same N (default: new ones)",
         [](CommandLine &line, std::string_view value) {
             // The type is spelled out because 0 and UINT64_MAX have different types, from which T
             // could not be deduced.
             const auto seed = numberIn<std::uint64_t>(value, 0, UINT64_MAX);
             if (!seed)
                 return "--seed wants a whole number from 0 to " + std::to_string(UINT64_MAX) + ", not " + quoted(value);
             // The optional itself is stored, which keeps "--seed 0" distinct from no seed at all.
             worksheetOf(line, "--seed").seed = seed;
             return std::string();
         }},
        {"--digits", "", "1|2", "2: two-digit lengths where a page has them (default 1)",
         [](CommandLine &line, std::string_view value) {
             const auto digits = numberIn(value, 1, 2);
             if (!digits)
                 return "--digits wants 1 or 2, not " + quoted(value);
             worksheetOf(line, "--digits").digits = *digits;
             return std::string();
         }},
        {"--copies", "", "N", "numbered sets of new problems, 1 to 50 (default 1)",
         [](CommandLine &line, std::string_view value) {
             const auto copies = numberIn(value, 1, 50);
             if (!copies)
                 return "--copies wants a number from 1 to 50, not " + quoted(value);
             worksheetOf(line, "--copies").copies = *copies;
             return std::string();
         }},
        {"--colour", "", "", "the screen's colours (default: black on white)",
         [](CommandLine &line, std::string_view) {
             worksheetOf(line, "--colour").colours = true;
             return std::string();
         }},
        {"--output", "", "FILE", "the PDF (default worksheet.pdf); - for standard output",
         [](CommandLine &line, std::string_view value) {
             // The string is constructed explicitly because a lambda's return statements must all
             // deduce the same type; a bare literal would not match the one below.
             if (value.empty())
                 return std::string("--output wants a file name");
             worksheetOf(line, "--output").output = value;
             return std::string();
         }},
        {"--documents", "", "", "write 面積プリント-YYYY-MM-DD.pdf in the documents folder",
         [](CommandLine &line, std::string_view) {
             worksheetOf(line, "--documents").inDocuments = true;
             return std::string();
         }},
        {"--open", "", "", "open the PDF with the desktop's viewer once written",
         [](CommandLine &line, std::string_view) {
             worksheetOf(line, "--open").open = true;
             return std::string();
         }},
        {"--record", "", "", "summarise the learning record kept on this device, page by page",
         [](CommandLine &line, std::string_view) {
             return recordTask(line, "--record", CommandLine::Record::Task::Summary);
         }},
        {"--record-export", "", "FILE", "write the record as xAPI JSON, or as CSV for FILE.csv; - for standard output",
         [](CommandLine &line, std::string_view value) {
             if (value.empty())
                 return std::string("--record-export wants a file name");
             // When --record-export is repeated, the last path replaces the earlier one.
             line.record.exportPath = value;
             return recordTask(line, "--record-export", CommandLine::Record::Task::Export);
         }},
        {"--record-clear", "", "", "delete the record kept on this device, after asking",
         [](CommandLine &line, std::string_view) {
             return recordTask(line, "--record-clear", CommandLine::Record::Task::Clear);
         }},
        {"--yes", "", "", "with --record-clear: delete without asking",
         [](CommandLine &line, std::string_view) {
             line.record.yes = true;
             return std::string();
         }},
    };
    return options;
}

CommandLine parseCommandLine(const QStringList &arguments, QtOptions qt) {
    QCommandLineParser parser;
    // Qt's own options are words after one dash ("-platform"); read that way
    // they stay whole, as one unknown name each, and ours may be written so too.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // An empty valueName tells the parser that the option takes no value.
    for (const ProgramOption &option : programOptions())
        parser.addOption(QCommandLineOption(parserNames(option), QString::fromUtf8(option.help),
                                            QString::fromUtf8(option.valueName)));
    // parse() reports failure through its result, where process() would print a message and end
    // the program. It also returns false for unknown options, so those are looked at before
    // `parsed` is.
    const bool parsed = parser.parse(arguments);

    CommandLine line;
    // Returns a copy of the line as filled so far; values stored before the error remain in it, so
    // callers must look at the action first.
    auto fail = [&line](std::string error) {
        line.action = CommandLine::Action::Fail;
        line.error = std::move(error);
        return line;
    };
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
        if (qt == QtOptions::Taken)
            return fail("unknown option " + quoted(writtenAs(arguments, unknown.front()).toStdString()));
        // Qt may know them. Which platform Qt is to start is all that is decided now.
        line.leftForQt = true;
        // isSet() tells that the option is present, not that its value is good: "-platform
        // offscreen --worksheet all" gives PrintWorksheet here with `pages` still empty.
        if (parser.isSet(QStringLiteral("worksheet")))
            line.action = CommandLine::Action::PrintWorksheet;
        // Which of the record's tasks it is, is decided once Qt has read the line.
        line.worksheet.open = parser.isSet(QStringLiteral("open"));
        return line;
    }
    // A value missing at the end, or one given to an option that takes none.
    if (!parsed)
        return fail(parser.errorText().toStdString());
    // Qt takes no argument that is not an option or an option's value.
    if (const QStringList stray = parser.positionalArguments(); !stray.isEmpty())
        return fail("unexpected argument " + quoted(stray.front().toStdString()));

    // In the order given, each occurrence with its own value.
    QHash<const ProgramOption *, qsizetype> occurrences;
    // optionNames() lists a repeated option once per occurrence, while values() returns all its
    // values each time, so a counter picks the right one. For "--count 3 --count 5" the first
    // round takes "3" and the second "5", which then stands. Counting by table row rather than by
    // name lets a long and a short name share the counter.
    for (const QString &name : parser.optionNames()) {
        const ProgramOption &option = optionNamed(name);
        const std::string value =
            option.valueName.empty() ? std::string() : parser.values(name).value(occurrences[&option]++).toStdString();
        // The first bad value ends the reading; later options are not applied.
        if (std::string error = option.apply(line, value); !error.empty())
            return fail(std::move(error));
    }
    // Rules between options wait until all are stored, so that their order on the line makes no
    // difference. The first rule broken is the one reported.
    if (line.worksheet.pages.empty() && !line.worksheetOption.empty())
        return fail("option " + quoted(line.worksheetOption) + " needs --worksheet");
    if (line.worksheet.inDocuments && !line.worksheet.output.empty())
        return fail("options '--output' and '--documents' exclude each other");
    if (line.worksheet.open && line.worksheet.output == "-")
        return fail("option '--open' cannot open standard output");
    // The task is None without any record option, so this also refuses "--yes" alone.
    if (line.record.yes && line.record.task != CommandLine::Record::Task::Clear)
        return fail("option '--yes' needs --record-clear");
    if (line.record.task != CommandLine::Record::Task::None && !line.worksheet.pages.empty())
        return fail("options " + quoted(line.recordOption) + " and '--worksheet' exclude each other");
    // Help wins over the version, and both over whatever else was asked
    // for, as long as everything else on the line was good.
    if (line.helpAsked)
        line.action = CommandLine::Action::ShowHelp;
    else if (line.versionAsked)
        line.action = CommandLine::Action::ShowVersion;
    else if (!line.worksheet.pages.empty())
        line.action = CommandLine::Action::PrintWorksheet;
    else if (line.record.task != CommandLine::Record::Task::None)
        line.action = CommandLine::Action::Record;
    // If none of these applied, the action is still its default, Start.
    return line;
}

// The texts are copied and decoded from the locale's encoding, so the list does not change when Qt
// later removes its options from argv.
QStringList argumentsOf(int argc, char **argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

std::string usageText() {
    std::string text = "Usage: " + programName + " [OPTION]...\n" +
                       "An area drill in Japanese for elementary-school pupils: exercise\n"
                       "pages on the area of plane figures and a contents page. Without options\n"
                       "it opens exercise page 1; with --worksheet it writes the pages' problems\n"
                       "as A4 worksheets with an answer key into a PDF, without any window.\n\nOptions:\n";
    for (const ProgramOption &option : programOptions()) {
        // Four blanks are as wide as "-h, ", which lines up the long names.
        std::string names = option.shortName.empty() ? "    " : std::string(option.shortName) + ", ";
        names += option.name;
        if (!option.valueName.empty())
            names += " " + std::string(option.valueName);
        // Pads to 22 characters but leaves at least two blanks: "-h, --help" has 10 and grows to
        // 22, while "    --record-export FILE" has 24 and grows to 26, so its help text begins
        // further right.
        names.resize(std::max<std::size_t>(names.size() + 2, 22), ' ');
        text += "  " + names + std::string(option.help) + "\n";
    }
    text += "\nQt's own options, such as -platform NAME, -display DISPLAY and -style STYLE,\n"
            "are handed on to Qt.\n";
    return text;
}

std::string versionText() { return programName + " " + MENSEKI_VERSION + "\n"; }

std::string failureText(const CommandLine &line) {
    return programName + ": " + line.error + "\nTry '" + programName + " --help' for more information.\n";
}

// Errors go to standard error with status 2, requested texts to standard output with status 0.
int answerWithoutWindows(const CommandLine &line) {
    switch (line.action) {
    case CommandLine::Action::ShowHelp:
        std::fputs(usageText().c_str(), stdout);
        return 0;
    case CommandLine::Action::ShowVersion:
        std::fputs(versionText().c_str(), stdout);
        return 0;
    case CommandLine::Action::Fail:
        std::fputs(failureText(line).c_str(), stderr);
        return 2;
    case CommandLine::Action::Start:
    case CommandLine::Action::PrintWorksheet:
    case CommandLine::Action::Record:
        break;
    }
    // Start, PrintWorksheet and Record print nothing here; their 0 does not mean that the work was
    // done, so the caller has to handle these actions itself.
    return 0;
}

}  // namespace shell
