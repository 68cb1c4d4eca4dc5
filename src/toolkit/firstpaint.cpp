// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The first-paint report of the start-up benchmark.
#include "firstpaint.h"

#include "frameend.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLoggingCategory>
#include <QWidget>

Q_LOGGING_CATEGORY(lcStartup, "menseki.startup", QtWarningMsg)

namespace toolkit {

namespace {

class FirstPaintWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The web benchmark splits the time before the first paint event from the painting.
            qCInfo(lcStartup, "painting");
            // Report once this frame has been painted and handed over.
            afterFrame(this, [this] {
                qCInfo(lcStartup, "first paint");
                deleteLater();
            });
        }
        return false;
    }
};

}  // namespace

void reportFirstPaint(QWidget *window) {
    if (lcStartup().isInfoEnabled())
        window->installEventFilter(new FirstPaintWatcher(window));
}

}  // namespace toolkit
