// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program run as `menseki --worksheet LIST`: a PDF written, no window shown.
#pragma once

#include "commandline.h"

namespace shell {

// Writes the worksheets that the command line asks for and opens them with
// --open. The QApplication must exist, on the desktop's own platform for
// --open (see printsOffscreen). Returns the program's exit status: 1,
// with a line on standard error, when the file cannot be written.
int printWorksheet(const CommandLine::Worksheet &asked);

// Whether the worksheets can be painted on Qt's offscreen platform, which
// needs no display: unless the file is to be handed to the desktop's viewer.
bool printsOffscreen(const CommandLine::Worksheet &asked);

}  // namespace shell
