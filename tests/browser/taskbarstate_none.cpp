// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A build without xcb reads no window manager's state.
#include "taskbarstate.h"

namespace testing {

std::optional<int> skipTaskBarCount(QWidget *) { return std::nullopt; }

}  // namespace testing
