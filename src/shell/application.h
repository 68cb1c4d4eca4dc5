// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's QApplication, set up the same way wherever the program runs:
// its executable, and the tests and benchmarks that drive it whole.
#pragma once

#include "fonts.h"

#include <QApplication>

namespace shell {

namespace detail {
// What must happen before the QApplication is constructed.
struct BeforeQt {
    BeforeQt();
    toolkit::FontConfigurationLoader fontConfiguration;  // read meanwhile, on another thread
};
}  // namespace detail

// Fusion style, which draws the buttons' own colours on every desktop; the
// layouts' default font for every window and control without a font of its
// own (message boxes, the browser window), so that no other face is loaded;
// and no end when the last window closes: between leaving one main window
// and showing the next none is open, and the navigator decides when the
// program ends.
class Application : private detail::BeforeQt, public QApplication {
public:
    Application(int &argc, char **argv);
};

}  // namespace shell
