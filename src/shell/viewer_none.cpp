// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Elsewhere no viewer is started; the file is written all the same.
#include "viewer.h"

namespace shell {

bool openInViewer(const QString &) { return false; }

}  // namespace shell
