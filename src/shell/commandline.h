// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: our own options, read with QCommandLineParser,
// and Qt's, which Qt takes out of argv when the QApplication is made.
#pragma once

#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

struct CommandLine {
    enum class Action {
        Start,        // open page 1, as without any option
        ShowHelp,     // print usageText() and end with 0
        ShowVersion,  // print versionText() and end with 0
        PrintWorksheet,  // write the worksheets that `worksheet` asks for, with no window
        Record,       // show, export or clear the learning record, as `record` asks
        Fail,         // print error and the help hint, end with 2
    };
    Action action = Action::Start;

    // --worksheet and the options that go with it.
    struct Worksheet {
        std::string pages;  // "1,3,8" or "all", checked against the contents page
        int count = 4;
        int digits = 1;
        int copies = 1;
        bool colours = false;
        std::optional<std::uint64_t> seed;  // none: random, as on screen
        std::string output;                 // empty: worksheet.pdf, or the dated name with inDocuments
        bool inDocuments = false;
        bool open = false;
    } worksheet;
    // --record, --record-export and --record-clear: one of them at a time.
    struct Record {
        enum class Task { None, Summary, Export, Clear } task = Task::None;
        std::string exportPath;  // "-" for standard output
        bool yes = false;        // clear without asking
    } record;
    std::string recordOption;     // the first of the record's options given
    std::string worksheetOption;  // the first option given that needs --worksheet
    std::string error;  // one line, without the program name, for Fail
    bool helpAsked = false;
    bool versionAsked = false;

    // Read before Qt started, the line held options the program does not
    // know: Qt may take them as its own, so nothing is decided but whether
    // worksheets are asked for and opened, and the line is read again once Qt has.
    bool leftForQt = false;
};

// An option of the program itself: every option is one row of the table
// that programOptions() returns. Each takes either no value or exactly one,
// given as "--name value" or "--name=value".
struct ProgramOption {
    std::string_view name;       // "--version"
    std::string_view shortName;  // "-h", or empty
    std::string_view valueName;  // "N" in the help text; empty for an option without a value
    std::string_view help;       // one line for the help text
    // Records the option in the command line. Returns an error text, empty
    // when the value is good (for an option without a value it is empty).
    std::string (*apply)(CommandLine &, std::string_view value);
};

const std::vector<ProgramOption> &programOptions();

// Whether Qt has already taken its own options out of the arguments.
enum class QtOptions {
    NotYetTaken,  // before the QApplication exists: an unknown option may be Qt's
    Taken,        // QCoreApplication::arguments(): whatever is unknown is refused
};

// Reads arguments[1] … (arguments[0] is the program). An unknown option
// (once Qt has taken its own), a stray argument or a bad value makes the
// result Fail.
CommandLine parseCommandLine(const QStringList &arguments, QtOptions qt);

// main()'s argv as a list, before any Qt object exists.
QStringList argumentsOf(int argc, char **argv);

std::string usageText();    // for --help, ending in a newline
std::string versionText();  // "menseki 1.0.0\n"
std::string failureText(const CommandLine &);  // the error line and the help hint

// Prints what a ShowHelp, ShowVersion or Fail command line asks for and
// returns the program's exit status.
int answerWithoutWindows(const CommandLine &);

}  // namespace shell
