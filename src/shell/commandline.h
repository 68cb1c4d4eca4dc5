// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line, read before any Qt object exists: our own
// options, and Qt's, which are handed on to the QApplication.
#pragma once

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
    std::string worksheetOption;  // the first option given that needs --worksheet
    std::string error;  // one line, without the program name, for Fail
    bool helpAsked = false;
    bool versionAsked = false;

    // argv[0] and Qt's own options with their values, in their order; the
    // pointers are those of the argv given to parseCommandLine.
    std::vector<char *> qtArguments;
};

// An option of the program itself. Each takes either no value or exactly
// one, given as "--name value" or "--name=value".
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

// Reads argv[1] … argv[argc - 1]. The first unknown option, stray
// argument or missing value makes the result Fail.
CommandLine parseCommandLine(int argc, char **argv);

std::string usageText();    // for --help, ending in a newline
std::string versionText();  // "menseki 1.0.0\n"
std::string failureText(const CommandLine &);  // the error line and the help hint

// Prints what a ShowHelp, ShowVersion or Fail command line asks for and
// returns the program's exit status.
int answerWithoutWindows(const CommandLine &);

}  // namespace shell
