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
#include "recording.h"

#include <QGuiApplication>

#include <vector>

namespace {

// main()'s arguments for a QApplication, with "-platform offscreen" named
// last where asked, so that it wins over any platform the line names.
struct QtArguments {
    QtArguments(int count, char **given, bool offscreen) : list(given, given + count) {
        if (offscreen) {
            list.push_back(platformOption);
            list.push_back(offscreenPlatform);
        }
        argc = int(list.size());
        list.push_back(nullptr);
    }
    char **argv() { return list.data(); }
    int argc;  // Qt keeps a reference to it

private:
    char platformOption[10] = "-platform";
    char offscreenPlatform[10] = "offscreen";
    std::vector<char *> list;

public:
    QtArguments(const QtArguments &) = delete;  // list points into it
    QtArguments &operator=(const QtArguments &) = delete;
};

}  // namespace

int main(int argc, char **argv) {
    // A line of the program's own options alone is answered before Qt starts,
    // so that --help, --version and mistakes need no display.
    shell::CommandLine commandLine =
        shell::parseCommandLine(shell::argumentsOf(argc, argv), shell::QtOptions::NotYetTaken);
    const bool printing = commandLine.action == shell::CommandLine::Action::PrintWorksheet;
    // The record's tasks need the program's name for its data folder, and nothing of the screen.
    if (commandLine.action == shell::CommandLine::Action::Record) {
        QCoreApplication app(argc, argv);
        return shell::runRecordCommand(commandLine.record);
    }
    if (commandLine.action != shell::CommandLine::Action::Start && !printing)
        return shell::answerWithoutWindows(commandLine);
    const bool offscreen = printing && shell::printsOffscreen(commandLine.worksheet);
    // Without a session, Qt's platform for a display cannot start and would end
    // the program before it could refuse an option. Qt's offscreen platform
    // first takes out what Qt knows, so a mistake still ends with status 2;
    // a line of Qt's options alone goes on (-display may name a display).
    if (commandLine.leftForQt && !shell::hasDesktopSession() && !offscreen) {
        QtArguments trialArguments(argc, argv, true);
        QGuiApplication trial(trialArguments.argc, trialArguments.argv());
        const shell::CommandLine left = shell::parseCommandLine(QCoreApplication::arguments(), shell::QtOptions::Taken);
        if (left.action == shell::CommandLine::Action::Fail)
            return shell::answerWithoutWindows(left);
    }
    // Qt takes its own options out of the arguments. Worksheets are painted
    // into a PDF and never shown, so they need no display: the offscreen
    // platform, named last, wins over any other, unless the desktop is to
    // open the file.
    QtArguments qtArguments(argc, argv, offscreen);
    shell::Application app(qtArguments.argc, qtArguments.argv());
    // What Qt left is ours, and anything unknown in it is a mistake.
    commandLine = shell::parseCommandLine(QCoreApplication::arguments(), shell::QtOptions::Taken);
    if (commandLine.action == shell::CommandLine::Action::PrintWorksheet)
        return shell::printWorksheet(commandLine.worksheet);
    if (commandLine.action == shell::CommandLine::Action::Record)
        return shell::runRecordCommand(commandLine.record);
    if (commandLine.action != shell::CommandLine::Action::Start)
        return shell::answerWithoutWindows(commandLine);
    pages::ClockRandom random;
    shell::Navigator navigator(random);
    const shell::Recording recording(navigator);
    navigator.start();
    toolkit::reportFirstPaint(navigator.mainWindow());
    return app.exec();
}
