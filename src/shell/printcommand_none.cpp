// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where no worksheet is written: a browser tab has neither a command line nor
// files, and leaving the writer out keeps its code out of the download.
#include "printcommand.h"

#include <cstdio>

namespace shell {

bool printsOffscreen(const CommandLine::Worksheet &) { return false; }

int printWorksheet(const CommandLine::Worksheet &) {
    std::fprintf(stderr, "menseki: worksheets are not written here\n");
    return 1;
}

}  // namespace shell
