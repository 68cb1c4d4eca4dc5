// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line.
#include "commandline.h"

#include "worksheet.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace shell {

namespace {

const std::string programName = "menseki";

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// The options that QGuiApplication, QApplication and the X11 and Wayland
// platform plugins read from the command line, without their leading dash;
// Qt takes them with one dash or two.
struct QtOption {
    std::string_view name;
    bool takesValue;
};
constexpr QtOption qtOptions[] = {
    {"platform", true},    {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},      {"qwindowgeometry", true},    {"geometry", true},
    {"qwindowtitle", true}, {"title", true},             {"qwindowicon", true},
    {"icon", true},        {"session", true},            {"display", true},
    {"name", true},        {"visual", true},             {"style", true},
    {"stylesheet", true},  {"reverse", false},           {"widgetcount", false},
    {"nograb", false},     {"dograb", false},            {"testability", false},
};
// Qt's options written as "-name=value".
constexpr std::string_view qtJoinedOptions[] = {"style=", "stylesheet=", "qmljsdebugger="};

// An option's name as Qt reads it, without its one dash or two; empty for
// anything that is no option.
std::string_view qtOptionName(std::string_view argument) {
    if (argument.size() < 2 || argument[0] != '-')
        return {};
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    return argument;
}

const QtOption *findQtOption(std::string_view argument) {
    const std::string_view name = qtOptionName(argument);
    for (const QtOption &option : qtOptions)
        if (option.name == name)
            return &option;
    return nullptr;
}

bool isJoinedQtOption(std::string_view argument) {
    const std::string_view name = qtOptionName(argument);
    return std::any_of(std::begin(qtJoinedOptions), std::end(qtJoinedOptions),
                       [&](std::string_view prefix) { return name.starts_with(prefix); });
}

const ProgramOption *findProgramOption(std::string_view name) {
    for (const ProgramOption &option : programOptions())
        if (option.name == name || (!option.shortName.empty() && option.shortName == name))
            return &option;
    return nullptr;
}

// The whole of `text` as a number of type T from `least` to `most`.
template <typename T>
std::optional<T> numberIn(std::string_view text, T least, T most) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most)
        return std::nullopt;
    return value;
}

// Records that an option which only --worksheet gives a meaning was used.
CommandLine::Worksheet &worksheetOf(CommandLine &line, std::string_view option) {
    if (line.worksheetOption.empty())
        line.worksheetOption = option;
    return line.worksheet;
}

}  // namespace

const std::vector<ProgramOption> &programOptions() {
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
             if (worksheet::pagesFromList(QString::fromUtf8(value.data(), qsizetype(value.size()))).empty())
                 return "no such pages: " + quoted(value);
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
             const auto seed = numberIn<std::uint64_t>(value, 0, UINT64_MAX);
             if (!seed)
                 return "--seed wants a whole number from 0 to " + std::to_string(UINT64_MAX) + ", not " + quoted(value);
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
        {"--output", "", "FILE", "the PDF to write (default worksheet.pdf)",
         [](CommandLine &line, std::string_view value) {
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
    };
    return options;
}

CommandLine parseCommandLine(int argc, char **argv) {
    CommandLine line;
    line.qtArguments.push_back(argv[0]);
    auto fail = [&line](std::string error) {
        line.action = CommandLine::Action::Fail;
        line.error = std::move(error);
        return line;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (const QtOption *qt = findQtOption(argument)) {
            line.qtArguments.push_back(argv[i]);
            if (qt->takesValue) {
                if (i + 1 == argc)
                    return fail("option " + quoted(argument) + " needs a value");
                line.qtArguments.push_back(argv[++i]);
            }
            continue;
        }
        if (isJoinedQtOption(argument)) {
            line.qtArguments.push_back(argv[i]);
            continue;
        }
        if (argument.size() < 2 || argument[0] != '-' || argument == "--")
            return fail("unexpected argument " + quoted(argument));

        const std::size_t equals = argument.starts_with("--") ? argument.find('=') : argument.npos;
        const std::string_view name = argument.substr(0, equals);
        const ProgramOption *option = findProgramOption(name);
        if (!option)
            return fail("unknown option " + quoted(name));
        std::string_view value;
        if (option->valueName.empty()) {
            if (equals != argument.npos)
                return fail("option " + quoted(name) + " takes no value");
        } else if (equals != argument.npos) {
            value = argument.substr(equals + 1);
        } else if (i + 1 < argc) {
            value = argv[++i];
        } else {
            return fail("option " + quoted(name) + " needs a value");
        }
        if (std::string error = option->apply(line, value); !error.empty())
            return fail(std::move(error));
    }
    if (line.worksheet.pages.empty() && !line.worksheetOption.empty())
        return fail("option " + quoted(line.worksheetOption) + " needs --worksheet");
    if (line.worksheet.inDocuments && !line.worksheet.output.empty())
        return fail("options '--output' and '--documents' exclude each other");
    // Help wins over the version, and both over whatever else was asked
    // for, as long as everything else on the line was good.
    if (line.helpAsked)
        line.action = CommandLine::Action::ShowHelp;
    else if (line.versionAsked)
        line.action = CommandLine::Action::ShowVersion;
    else if (!line.worksheet.pages.empty())
        line.action = CommandLine::Action::PrintWorksheet;
    return line;
}

std::string usageText() {
    std::string text = "Usage: " + programName + " [OPTION]...\n" +
                       "An area drill in Japanese for elementary-school pupils: exercise\n"
                       "pages on the area of plane figures and a contents page. Without options\n"
                       "it opens exercise page 1; with --worksheet it writes the pages' problems\n"
                       "as A4 worksheets with an answer key into a PDF, without any window.\n\nOptions:\n";
    for (const ProgramOption &option : programOptions()) {
        std::string names = option.shortName.empty() ? "    " : std::string(option.shortName) + ", ";
        names += option.name;
        if (!option.valueName.empty())
            names += " " + std::string(option.valueName);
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
        break;
    }
    return 0;
}

}  // namespace shell
