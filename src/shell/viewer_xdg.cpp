// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Linux and the BSDs: xdg-open finds the desktop's viewer for the file.
#include "viewer.h"

#include <QFileInfo>
#include <QProcess>

namespace shell {

bool openInViewer(const QString &path) {
    // An absolute path cannot be taken for one of xdg-open's options.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {QFileInfo(path).absoluteFilePath()});
}

}  // namespace shell
