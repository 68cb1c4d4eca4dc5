// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The user's default web browser, where a platform's home page opens outside the program.
#pragma once

#include <QString>

namespace shell {

// Hands `address` to the user's default browser, on a platform whose home
// page opens there when no browser plugin of the program's own is installed
// (Windows: Qt WebEngine cannot be built with MinGW). True once handed over;
// false where the platform has no such browser to offer (Linux, where the
// plugin is part of the program) or it could not be started.
bool openInDefaultBrowser(const QString &address);

}  // namespace shell
