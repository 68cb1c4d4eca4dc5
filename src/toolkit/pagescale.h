// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// In a browser tab, Qt's screen is the page's canvas, scaled as a whole.
#pragma once

class QWidget;

namespace toolkit {

// Has the page (mensekiPlace, index.html) scale and centre its canvas for
// `window`'s size and show its caption as the tab's, makes the page's scale
// the screen's factor, and has Qt take the canvas's new size in.
void fitPageTo(const QWidget *window);

}  // namespace toolkit
