// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One recorded visit of a page, as the record's tests drive it, and reading
// back what the record kept.
#pragma once

#include "recorder.h"
#include "registry.h"
#include "store.h"
#include "support/pagetesting.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace testing {

// A kept line's statement.
inline QJsonObject json(const record::StoredLine &line) { return QJsonDocument::fromJson(line.json).object(); }

// The last part of a statement's verb: "attempted", "answered", "completed"…
inline QString verbName(const QJsonObject &statement) {
    return statement[QLatin1String("verb")][QLatin1String("id")].toString().section(QLatin1Char('/'), -1);
}

// Page 5, which has two slots and a hint: a draw, a grading with both
// boxes empty, one with the first slot right, a hold of each hold button,
// then the page goes. Returns the record it leaves.
inline std::vector<record::StoredLine> visitPageFive(record::Store &store, const record::Actor &actor,
                                                     const QString &registration = {}) {
    record::Recorder recorder(store, actor, registration);
    {
        testing::PageVisit visit(pages::pageEntries()[4].definition());
        recorder.watch(visit.page.get(), 5);
        QList<int> draws;
        for (int i = 0; i < 60; ++i)
            draws << 300 + 7 * i;
        visit.drawWith(draws);
        visit.grade();
        visit.type(visit.def.problems[0].answer, visit.answer(0));
        visit.grade();
        for (const char *hold : {visit.def.roles.check, visit.def.roles.hint}) {
            QTest::mousePress(visit.button(hold), Qt::LeftButton);
            QTest::mouseRelease(visit.button(hold), Qt::LeftButton);
        }
    }
    return store.read();
}

}  // namespace testing
