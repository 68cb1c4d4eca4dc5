// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop that is always there, whose window manager reads the window's flags.
#include "desktopsession.h"

namespace shell {

void prepareForSession(toolkit::LayoutWindow *) {}

bool hasDesktopSession() { return true; }

}  // namespace shell
