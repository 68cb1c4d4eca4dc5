// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a window out of the desktop's task bar.
#pragma once

class QWidget;

namespace browser {

// Asks the window manager not to list `window` in the task bar: on X11 its
// _NET_WM_STATE gains _NET_WM_STATE_SKIP_TASKBAR. Call it each time the window
// has been shown, because Qt rewrites that property whenever it maps the
// window. Elsewhere there is no such request and nothing happens (as in a
// build without xcb: taskbar_none.cpp).
void keepOutOfTaskBar(QWidget *window);

}  // namespace browser
