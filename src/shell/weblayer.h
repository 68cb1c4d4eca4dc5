// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The web build's layer of HTML elements over the canvas (weblayer_web.cpp).
#pragma once

class QWidget;

namespace shell {

// From now on the page's layer mirrors this main window's controls.
void showInLayer(QWidget *window);

}  // namespace shell
