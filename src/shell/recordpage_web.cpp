// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The learning record on the page after 終了 (data/web/index.html.in): what
// `menseki --record`, `--record-export` and `--record-clear` do on the
// desktop, called by the page's buttons. The program stays loaded, idle,
// after the end, so the page can still call it.
#include "report.h"
#include "store.h"

#include <QDate>
#include <private/qwasmlocalfileaccess_p.h>

#include <emscripten/bind.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace shell {

namespace {

// The record the drill writes, as the desktop's commands open it.
record::Store device() { return record::Store(record::Store::defaultPath()); }

std::string summary() { return record::summaryText(device().read()).toStdString(); }

// Two downloads, menseki-record-2026-12-26.csv and .json, by the browser's
// own way of saving what a page hands it.
void save() {
    const std::vector<record::StoredLine> lines = device().read();
    const std::string name = "menseki-record-" + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    for (const auto &[data, suffix] : {std::pair{record::csvExport(lines), ".csv"},
                                       std::pair{record::jsonExport(lines), ".json"}})
        QWasmLocalFileAccess::saveFile(data.constData(), size_t(data.size()), name + suffix);
}

// The page has asked the pupil first.
bool clear() {
    QString error;
    if (device().clear(&error))
        return true;
    std::fprintf(stderr, "menseki: %s\n", qPrintable(error));
    return false;
}

}  // namespace

EMSCRIPTEN_BINDINGS(menseki_record_page) {
    emscripten::function("mensekiRecordSummary", &summary);
    emscripten::function("mensekiRecordSave", &save);
    emscripten::function("mensekiRecordClear", &clear);
}

}  // namespace shell
