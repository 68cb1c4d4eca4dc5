// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program run as `menseki --worksheet LIST`: a PDF written, no window shown.
#pragma once

#include "commandline.h"

namespace shell {

// Writes the worksheets that the command line asks for and opens them with
// --open. The QApplication must exist. Returns the program's exit status: 1,
// with a line on standard error, when the file cannot be written.
int printWorksheet(const CommandLine::Worksheet &asked);

}  // namespace shell
