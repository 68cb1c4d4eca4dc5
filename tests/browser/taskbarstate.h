// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window manager reads of a window's task-bar entry.
#pragma once

#include <optional>

class QWidget;

namespace testing {

// How often the window's _NET_WM_STATE names _NET_WM_STATE_SKIP_TASKBAR, as
// an X11 window manager reads it (taskbarstate_xcb.cpp); nothing where the
// display is no X server or the build has no xcb (taskbarstate_none.cpp).
std::optional<int> skipTaskBarCount(QWidget *window);

}  // namespace testing
