// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Systems without a root user, such as Windows.
#include "superuser.h"

namespace browser {

bool runningAsRoot() { return false; }

}  // namespace browser
