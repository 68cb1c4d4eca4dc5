// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Turns what a pupil does on the exercise pages into xAPI statements.
#pragma once

#include "identity.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QUuid>

#include <functional>
#include <map>
#include <vector>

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
    // Each statement's context.registration is the visit's own UUID, or
    // `registration` when one is given (the launch's), with the visit's
    // UUID in an extension.
    Recorder(Store &store, Actor actor, QString registration = {}, QObject *parent = nullptr);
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

    void drawn(Visit &visit, const QStringList &lengths);
    void graded(Visit &visit, const QStringList &lengths, const QList<pages::GradedSlot> &marked, qint64 ms);
    void viewed(Visit &visit, bool hint);
    void complete(const Visit &visit);
    void write(const Visit &visit, QJsonObject statement);
    // What the pupil did is noted at once and written once the page has
    // painted the result, so that a grading shows as fast as without the record.
    void later(std::function<void()> step);
    void writeWaiting();

    Store &store_;
    QString registration_;
    std::vector<std::pair<qint64, std::function<void()>>> waiting_;  // each with the time it happened
    qint64 stepTime_ = 0;  // ms since the epoch of the statement being written
    QJsonObject actor_;
    QString platform_;
    std::map<const QObject *, Visit> visits_;  // a visit stays in place while its steps wait
};

}  // namespace record
