// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A window's first frame, and the first-paint report of the start-up benchmark.
#include "firstpaint.h"

#include "frameend.h"

#include <QEvent>
#include <QLoggingCategory>
#include <QPointer>
#include <QWidget>

#include <utility>

Q_LOGGING_CATEGORY(lcStartup, "menseki.startup", QtWarningMsg)

namespace toolkit {

namespace {

class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget *widget, QObject *context, std::function<void()> painting, std::function<void()> done)
        : QObject(widget), context_(context), painting_(std::move(painting)), done_(std::move(done)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            if (painting_)
                painting_();
            afterFrame(this, [this] {
                if (context_)
                    done_();
                deleteLater();
            });
        }
        return false;
    }

private:
    QPointer<QObject> context_;
    std::function<void()> painting_;
    std::function<void()> done_;
};

}  // namespace

void afterFirstPaint(QWidget *widget, QObject *context, std::function<void()> done) {
    new FirstPaintWatcher(widget, context, {}, std::move(done));
}

void reportFirstPaint(QWidget *window) {
    if (!lcStartup().isInfoEnabled())
        return;
    // The web benchmark splits the time before the first paint event from the painting.
    new FirstPaintWatcher(
        window, window, [] { qCInfo(lcStartup, "painting"); }, [] { qCInfo(lcStartup, "first paint"); });
}

}  // namespace toolkit
