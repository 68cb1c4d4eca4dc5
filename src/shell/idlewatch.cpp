// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Telling when a window has been shown and then left alone for a while.
#include "idlewatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputDevice>
#include <QWidget>

#include <algorithm>

namespace shell {

// Waits for a window's first Show, then restarts a single-shot timer at each press, move, key,
// touch or wheel event until it runs out and idle() is emitted. The filter starts on the window
// and moves to the application at that Show, so input to the program's other widgets counts too;
// the timeout takes it off again.
IdleWatch::IdleWatch(QWidget *window, int quietMs) : QObject(window) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(quietMs);
    connect(&quiet_, &QTimer::timeout, this, [this] {
        QCoreApplication::instance()->removeEventFilter(this);
        emit idle();
    });
    window->installEventFilter(this);
}

bool IdleWatch::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::Show:
        // On the application, other widgets' Show events arrive here as well, and parent() sorts
        // them out.
        if (watched == parent() && !quiet_.isActive()) {
            watched->removeEventFilter(this);
            QCoreApplication::instance()->installEventFilter(this);
            quiet_.start();
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::Wheel:
        // With quietMs at 1000, a key at 800 puts idle() off to 1800.
        if (quiet_.isActive())
            quiet_.start();
        break;
    default: break;
    }
    return false;
}

bool hasTouchScreen() {
    const QList<const QInputDevice *> devices = QInputDevice::devices();
    return std::any_of(devices.begin(), devices.end(),
                       [](const QInputDevice *d) { return d->type() == QInputDevice::DeviceType::TouchScreen; });
}

}  // namespace shell
