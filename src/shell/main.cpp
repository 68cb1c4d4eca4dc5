// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program on exercise page 1, writes worksheets with --worksheet,
// or answers --help and --version without opening any window.
#include "application.h"
#include "commandline.h"
#include "desktopsession.h"
#include "firstpaint.h"
#include "navigator.h"
#include "printcommand.h"
#include "random.h"

#include <QGuiApplication>

#include <vector>

int main(int argc, char **argv) {
    // A line of the program's own options alone is answered before Qt starts,
    // so that --help, --version and mistakes need no display.
    shell::CommandLine commandLine =
        shell::parseCommandLine(shell::argumentsOf(argc, argv), shell::QtOptions::NotYetTaken);
    const bool printing = commandLine.action == shell::CommandLine::Action::PrintWorksheet;
    if (commandLine.action != shell::CommandLine::Action::Start && !printing)
        return shell::answerWithoutWindows(commandLine);
    // Without a session, Qt's platform for a display cannot start and would end
    // the program before it could refuse an option. Qt's offscreen platform
    // first takes out what Qt knows, so a mistake still ends with status 2;
    // a line of Qt's options alone goes on (-display may name a display).
    if (commandLine.leftForQt && !shell::hasDesktopSession() && !(printing && shell::printsOffscreen(commandLine.worksheet))) {
        std::vector<char *> trialArguments(argv, argv + argc);
        char platformOption[] = "-platform", offscreen[] = "offscreen";
        trialArguments.push_back(platformOption);
        trialArguments.push_back(offscreen);
        int trialArgc = int(trialArguments.size());
        trialArguments.push_back(nullptr);
        QGuiApplication trial(trialArgc, trialArguments.data());
        const shell::CommandLine left = shell::parseCommandLine(QCoreApplication::arguments(), shell::QtOptions::Taken);
        if (left.action == shell::CommandLine::Action::Fail)
            return shell::answerWithoutWindows(left);
    }
    // Qt takes its own options out of the arguments. Worksheets are painted
    // into a PDF and never shown, so they need no display: the offscreen
    // platform, named last, wins over any other, unless the desktop is to
    // open the file.
    std::vector<char *> qtArguments(argv, argv + argc);
    char platformOption[] = "-platform", offscreen[] = "offscreen";
    if (printing && shell::printsOffscreen(commandLine.worksheet)) {
        qtArguments.push_back(platformOption);
        qtArguments.push_back(offscreen);
    }
    int qtArgc = int(qtArguments.size());
    qtArguments.push_back(nullptr);
    shell::Application app(qtArgc, qtArguments.data());
    // What Qt left is ours, and anything unknown in it is a mistake.
    commandLine = shell::parseCommandLine(QCoreApplication::arguments(), shell::QtOptions::Taken);
    if (commandLine.action == shell::CommandLine::Action::PrintWorksheet)
        return shell::printWorksheet(commandLine.worksheet);
    if (commandLine.action != shell::CommandLine::Action::Start)
        return shell::answerWithoutWindows(commandLine);
    pages::ClockRandom random;
    shell::Navigator navigator(random);
    navigator.start();
    toolkit::reportFirstPaint(navigator.mainWindow());
    return app.exec();
}
