// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program on exercise page 1.
#include "application.h"
#include "firstpaint.h"
#include "navigator.h"
#include "random.h"

int main(int, char **argv) {
    // The program takes no command line; Qt sees the program name alone.
    int qtArgc = 1;
    shell::Application app(qtArgc, argv);
    pages::ClockRandom random;
    shell::Navigator navigator(random);
    navigator.start();
    toolkit::reportFirstPaint(navigator.mainWindow());
    return app.exec();
}
