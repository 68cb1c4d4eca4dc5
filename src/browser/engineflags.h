// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up options of the web engine's Chromium processes.
#pragma once

#include <QByteArray>

namespace browser {

// Chromium's sandbox cannot start when the process runs as root, so only then
// is "--no-sandbox" added to the flags the engine reads at start; for every
// other user the flags stay as they are and the sandbox stays on.
QByteArray chromiumFlags(const QByteArray &existing, bool runningAsRoot);

// Applies chromiumFlags() to this process once and keeps the engine from
// caching shaders on disk. Must run before the first web view or profile
// exists, because the engine reads its flags only at start.
void prepareWebEngine();

}  // namespace browser
