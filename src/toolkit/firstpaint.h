// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reports, on the "menseki.startup" logging category, when a window was first painted.
#pragma once

class QWidget;

namespace toolkit {

// Off unless that category is enabled (QT_LOGGING_RULES="menseki.startup=true");
// the start-up benchmark reads the line to time the program to its first frame.
void reportFirstPaint(QWidget *window);

}  // namespace toolkit
