// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop session needs of a main window before it is first shown.
#pragma once

namespace toolkit {
class LayoutWindow;
}

namespace shell {

// Keeps the main windows' rules (caption alone in the title bar, no buttons,
// no system menu, an ordinary border) on the session the program runs on.
// A Wayland compositor leaves the frame to the program, so there the window
// draws its own; an X11 window manager or Windows draws it from the window's
// flags, and nothing needs doing.
void prepareForSession(toolkit::LayoutWindow *window);

}  // namespace shell
