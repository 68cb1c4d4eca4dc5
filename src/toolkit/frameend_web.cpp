// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The browser takes the canvas's frame when the task that drew it ends (Qt
// paints and draws the canvas in one animation-frame callback). A microtask
// runs right then, before any task the program queued meanwhile: a zero timer
// would wait behind the timers set while the frame was painted.
#include "frameend.h"

#include <QPointer>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <utility>
#include <vector>

namespace toolkit {

namespace {

std::vector<std::pair<QPointer<QObject>, std::function<void()>>> &waiting() {
    static std::vector<std::pair<QPointer<QObject>, std::function<void()>>> list;
    return list;
}

void frameHandedOver() {
    for (auto &[context, done] : std::exchange(waiting(), {}))
        if (context)
            done();
}

}  // namespace

void afterFrame(QObject *context, std::function<void()> done) {
    if (waiting().empty())
        emscripten::val::global("queueMicrotask")(emscripten::val::module_property("mensekiFrameHandedOver"));
    waiting().emplace_back(context, std::move(done));
}

EMSCRIPTEN_BINDINGS(menseki_frame_end) { emscripten::function("mensekiFrameHandedOver", &frameHandedOver); }

}  // namespace toolkit
