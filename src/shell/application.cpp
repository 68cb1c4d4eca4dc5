// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's QApplication.
#include "application.h"

namespace shell {

namespace {

QtMessageHandler handlerBeforeQt = nullptr;

// Starting, Qt looks for a sandbox's marker file in the session's runtime
// folder, and says so when no XDG_RUNTIME_DIR names one (as for root in cron
// or a deployment script). The program keeps nothing there; the line is
// noise on a run that succeeds.
void withoutRuntimeFolderNotice(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    handlerBeforeQt(type, context, message);
}

}  // namespace

detail::BeforeQt::BeforeQt() {
    QApplication::setStyle(QStringLiteral("Fusion"));
    handlerBeforeQt = qInstallMessageHandler(withoutRuntimeFolderNotice);
}

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {
    qInstallMessageHandler(handlerBeforeQt);
    fontConfiguration.wait();
    setFont(toolkit::layoutFont(toolkit::defaultFontSpec()));
    setQuitOnLastWindowClosed(false);
}

}  // namespace shell
