// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A program on the desktop is launched with nothing for its record.
#include "launch.h"

namespace record {

const Launch &launch() {
    static const Launch none;
    return none;
}

}  // namespace record
