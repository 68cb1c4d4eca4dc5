// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the process runs as the superuser.
#pragma once

namespace browser {

// True when the effective user is root (POSIX systems: superuser_posix.cpp).
// Elsewhere there is no such user and it is false (superuser_none.cpp).
bool runningAsRoot();

}  // namespace browser
