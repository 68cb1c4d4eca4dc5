// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Telling when a window has been shown and then left alone for a while.
#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace shell {

// Emits idle() once, when `window` has been shown and the program has then
// had no input (pointer, touch, keys, wheel) for `quietMs` milliseconds.
class IdleWatch : public QObject {
    Q_OBJECT
public:
    IdleWatch(QWidget *window, int quietMs);

signals:
    void idle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTimer quiet_;
};

// Whether the machine has a touch screen, on which no pointer hovers.
bool hasTouchScreen();

}  // namespace shell
