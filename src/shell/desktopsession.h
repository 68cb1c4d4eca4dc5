// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop session the program runs in, and what it needs of a main window.
#pragma once

namespace toolkit {
class LayoutWindow;
}

namespace shell {

// Keeps the main windows' rules (caption alone in the title bar, no buttons,
// no system menu, an ordinary border) on the session the program runs on.
// A Wayland compositor leaves the frame to the program, so there a frame of
// the program's own (toolkit::WindowFrame) holds the window, and the window on
// the screen is that frame, window->window(); an X11 window manager or
// Windows draws the frame from the window's flags, and nothing needs doing.
void prepareForSession(toolkit::LayoutWindow *window);

// Whether there is a desktop session to start Qt's platform for, whose
// desktop services hand files and addresses to the user's own programs (a
// PDF viewer, a web browser). Without one only Qt's offscreen platform
// starts, and it has no such services.
bool hasDesktopSession();

}  // namespace shell
