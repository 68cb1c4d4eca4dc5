// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A build without X11: no task-bar request to make.
#include "taskbar.h"

namespace browser {

void keepOutOfTaskBar(QWidget *) {}

}  // namespace browser
