// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's QApplication.
#include "application.h"

namespace shell {

detail::BeforeQt::BeforeQt() { QApplication::setStyle(QStringLiteral("Fusion")); }

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {
    fontConfiguration.wait();
    setFont(toolkit::layoutFont(toolkit::defaultFontSpec()));
    setQuitOnLastWindowClosed(false);
}

}  // namespace shell
