// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Hands a written file to the desktop's own viewer for it.
#pragma once

#include <QString>

namespace shell {

// Starts the viewer with the file's absolute path as its one argument, with
// no shell between; false when none could be started.
bool openInViewer(const QString &path);

}  // namespace shell
