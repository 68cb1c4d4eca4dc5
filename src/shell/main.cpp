// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program on exercise page 1, or answers --help and --version
// without opening any window.
#include "application.h"
#include "commandline.h"
#include "firstpaint.h"
#include "navigator.h"
#include "random.h"

int main(int argc, char **argv) {
    shell::CommandLine commandLine = shell::parseCommandLine(argc, argv);
    if (commandLine.action != shell::CommandLine::Action::Start)
        return shell::answerWithoutWindows(commandLine);
    // Qt sees the program name and its own options alone.
    int qtArgc = int(commandLine.qtArguments.size());
    commandLine.qtArguments.push_back(nullptr);
    shell::Application app(qtArgc, commandLine.qtArguments.data());
    pages::ClockRandom random;
    shell::Navigator navigator(random);
    navigator.start();
    toolkit::reportFirstPaint(navigator.mainWindow());
    return app.exec();
}
