// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Turns what a pupil does on the exercise pages into xAPI statements.
#pragma once

#include "identity.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QUuid>

namespace pages {
class ExercisePage;
struct GradedSlot;
struct PageDefinition;
}  // namespace pages

namespace record {

class Store;

// The name of a page's problem slot in the record ("正方形").
QString slotName(const pages::PageDefinition &page, std::size_t slot);

class Recorder : public QObject {
    Q_OBJECT
public:
    Recorder(Store &store, Actor actor, QObject *parent = nullptr);
    // Each visit still open is completed.
    ~Recorder() override;

    // Records one visit of `page`, number `number` on the contents page, from
    // now until the page goes.
    void watch(pages::ExercisePage *page, int number);

private:
    struct Visit {
        const pages::PageDefinition *definition;
        int number;
        QUuid registration;
        QElapsedTimer sinceDraw;  // since the page opened until the first draw
        int graded = 0;
        int right = 0;
    };

    void drawn(Visit &visit, const pages::ExercisePage &page);
    void graded(Visit &visit, const pages::ExercisePage &page, const QList<pages::GradedSlot> &marked);
    void viewed(Visit &visit, bool hint);
    void complete(const Visit &visit);
    void write(const Visit &visit, QJsonObject statement);

    Store &store_;
    QJsonObject actor_;
    QString platform_;
    QHash<const QObject *, Visit> visits_;
};

}  // namespace record
