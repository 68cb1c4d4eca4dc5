// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Work once a window is first on the screen, and the report of when it was,
// on the "menseki.startup" logging category.
#pragma once

#include <functional>

class QObject;
class QWidget;

namespace toolkit {

// Calls `done` once `widget` has been painted for the first time and that
// frame handed over (afterFrame), unless `context` has gone by then.
void afterFirstPaint(QWidget *widget, QObject *context, std::function<void()> done);

// Off unless that category is enabled (QT_LOGGING_RULES="menseki.startup=true");
// the start-up benchmark reads the line to time the program to its first frame.
void reportFirstPaint(QWidget *window);

}  // namespace toolkit
