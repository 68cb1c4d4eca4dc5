// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The user's default web browser, through Qt's desktop services.
#include "defaultbrowser.h"

#include <QDesktopServices>
#include <QUrl>

namespace shell {

bool openInDefaultBrowser(const QString &address) {
    return QDesktopServices::openUrl(QUrl(address));
}

}  // namespace shell
