// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the process runs as root, on POSIX systems.
#include "superuser.h"

#include <unistd.h>

namespace browser {

bool runningAsRoot() { return geteuid() == 0; }

}  // namespace browser
