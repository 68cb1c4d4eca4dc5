// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop's window system takes the frame as it is flushed, within the
// turn that painted it: the next turn comes after it.
#include "frameend.h"

#include <QTimer>

namespace toolkit {

void afterFrame(QObject *context, std::function<void()> done) { QTimer::singleShot(0, context, std::move(done)); }

}  // namespace toolkit
