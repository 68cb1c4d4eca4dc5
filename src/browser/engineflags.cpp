// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up options of the web engine's Chromium processes.
#include "engineflags.h"
#include "superuser.h"

#include <QCoreApplication>
#include <QList>
#include <QtGlobal>

namespace browser {

namespace {
constexpr char kFlagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
constexpr char kNoSandbox[] = "--no-sandbox";
}  // namespace

QByteArray chromiumFlags(const QByteArray &existing, bool runningAsRoot) {
    if (!runningAsRoot)
        return existing;
    const QList<QByteArray> flags = existing.simplified().split(' ');
    if (flags.contains(kNoSandbox))
        return existing;
    return existing.trimmed().isEmpty() ? QByteArray(kNoSandbox) : existing + ' ' + kNoSandbox;
}

void prepareWebEngine() {
    static const bool prepared = [] {
        const QByteArray existing = qgetenv(kFlagsVariable);
        const QByteArray wanted = chromiumFlags(existing, runningAsRoot());
        if (wanted != existing)
            qputenv(kFlagsVariable, wanted);
        // The program writes nothing: the engine's Qt Quick scene would
        // otherwise keep compiled shaders in the user's cache folder.
        QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
        return true;
    }();
    Q_UNUSED(prepared);
}

}  // namespace browser
