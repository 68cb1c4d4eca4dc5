// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program on exercise page 1, writes worksheets with --worksheet,
// or answers --help and --version without opening any window.
#include "application.h"
#include "commandline.h"
#include "firstpaint.h"
#include "navigator.h"
#include "printcommand.h"
#include "random.h"

int main(int argc, char **argv) {
    shell::CommandLine commandLine = shell::parseCommandLine(argc, argv);
    const bool printing = commandLine.action == shell::CommandLine::Action::PrintWorksheet;
    if (commandLine.action != shell::CommandLine::Action::Start && !printing)
        return shell::answerWithoutWindows(commandLine);
    // Qt sees the program name and its own options alone. Worksheets are
    // painted into a PDF and never shown, so they need no display: the
    // offscreen platform, named last, wins over any other.
    char platformOption[] = "-platform", offscreen[] = "offscreen";
    if (printing) {
        commandLine.qtArguments.push_back(platformOption);
        commandLine.qtArguments.push_back(offscreen);
    }
    int qtArgc = int(commandLine.qtArguments.size());
    commandLine.qtArguments.push_back(nullptr);
    shell::Application app(qtArgc, commandLine.qtArguments.data());
    if (printing)
        return shell::printWorksheet(commandLine.worksheet);
    pages::ClockRandom random;
    shell::Navigator navigator(random);
    navigator.start();
    toolkit::reportFirstPaint(navigator.mainWindow());
    return app.exec();
}
