// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Work to do once the frame being painted now has been handed to the screen.
#pragma once

#include <functional>

class QObject;

namespace toolkit {

// Calls `done` once the frame painted in this turn of the event loop has
// been handed over, unless `context` has gone by then.
void afterFrame(QObject *context, std::function<void()> done);

}  // namespace toolkit
