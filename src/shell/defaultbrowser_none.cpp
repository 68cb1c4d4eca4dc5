// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// No default browser: the home page opens in the program's own browser plugin or not at all.
#include "defaultbrowser.h"

namespace shell {

bool openInDefaultBrowser(const QString &) { return false; }

}  // namespace shell
