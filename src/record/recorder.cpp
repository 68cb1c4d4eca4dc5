// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// attempted, answered, viewed and completed statements of each page visit.
#include "recorder.h"

#include "exercisepage.h"
#include "store.h"
#include "vocabulary.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>


namespace record {

// Turns page signals into xAPI statements. A signal's handler copies what it needs at once and
// queues a step with its time; the steps run later from the event loop, build verb, object, result
// and context, and pass through write(), which adds the shared fields and appends the JSON to the
// store. Steps refer to entries of visits_, so the queue must be emptied before a visit is removed
// or completed.
QString activityBase() { return QStringLiteral(MENSEKI_RECORD_BASE); }
QString lengthsExtension() { return activityBase() + QLatin1String("extensions/lengths"); }
QString rightAreaExtension() { return activityBase() + QLatin1String("extensions/right-area"); }
QString contentTypeExtension() { return activityBase() + QLatin1String("extensions/content-type"); }
QString visitExtension() { return activityBase() + QLatin1String("extensions/visit"); }

// The answer box's spoken name without its ending: "正方形の面積のこたえ"
// is the slot "正方形".
QString slotName(const pages::PageDefinition &page, std::size_t slot) {
    return QString::fromUtf8(page.problems.at(slot).name);
}

namespace {

QJsonObject verb(QLatin1StringView id, const char *japanese) {
    return {{QStringLiteral("id"), id},
            {QStringLiteral("display"), QJsonObject{{QStringLiteral("ja-JP"), QString::fromUtf8(japanese)}}}};
}

QJsonObject activity(const QString &id, const QString &name, const char *type) {
    return {{QStringLiteral("objectType"), QStringLiteral("Activity")},
            {QStringLiteral("id"), id},
            {QStringLiteral("definition"),
             QJsonObject{{QStringLiteral("name"), QJsonObject{{QStringLiteral("ja-JP"), name}}},
                         {QStringLiteral("type"), QLatin1String(type)}}}};
}

// The number has to stay the last path segment: report.cpp reads the page number from behind the
// final slash.
QString pageId(int number) { return activityBase() + QStringLiteral("pages/%1").arg(number); }

QString pageName(const pages::PageDefinition &page) { return QString::fromUtf8(page.window.caption); }

QJsonObject pageActivity(const pages::PageDefinition &page, int number) {
    return activity(pageId(number), pageName(page), "http://adlnet.gov/expapi/activities/assessment");
}

// The page as the context of a slot's or a view's statement: its id is enough.
QJsonObject parentPage(int number) {
    return {{QStringLiteral("contextActivities"),
             QJsonObject{{QStringLiteral("parent"), QJsonArray{QJsonObject{{QStringLiteral("id"), pageId(number)}}}}}}};
}

QJsonObject score(int raw, int max) {
    // 3 right of 4 gives scaled 0.75; a max of 0 gives 0.0 instead of a division by zero.
    return {{QStringLiteral("raw"), raw},
            {QStringLiteral("max"), max},
            {QStringLiteral("scaled"), max > 0 ? double(raw) / max : 0.0}};
}

// ISO 8601 with the local offset, as the school's clock reads it.
QString timestamp(qint64 msecsSinceEpoch) {
    QDateTime time = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch);
    // Qt prints a plain local time without its offset. Fixing the offset leaves the clock reading
    // alone and adds the suffix, as in 10:15:02.250+09:00.
    time.setOffsetFromUtc(time.offsetFromUtc());
    return time.toString(Qt::ISODateWithMs);
}

const QString kStatementObject = QStringLiteral("object");
const QString kResult = QStringLiteral("result");
const QString kContext = QStringLiteral("context");

}  // namespace

Recorder::Recorder(Store &store, Actor actor, QString registration, QObject *parent)
    : QObject(parent),
      store_(store),
      registration_(std::move(registration)),
      actor_{{QStringLiteral("objectType"), QStringLiteral("Agent")},
             {QStringLiteral("account"),
              QJsonObject{{QStringLiteral("homePage"), actor.homePage}, {QStringLiteral("name"), actor.name}}}},
      platform_(QStringLiteral("menseki %1 (%2)").arg(QLatin1String(MENSEKI_VERSION), QLatin1String(MENSEKI_PLATFORM))) {
}

Recorder::~Recorder() {
    // Waiting gradings still raise the counts that complete() reports, so they are written first.
    writeWaiting();
    for (const auto &[page, visit] : visits_)
        complete(visit);
}

void Recorder::later(std::function<void()> step) {
    // The time is taken here, so the statement is dated by the pupil's action and not by the
    // delayed write. Only the first waiting step posts a call; those that follow share it. If the
    // queue is flushed earlier, the posted call finds it empty and does nothing.
    waiting_.push_back({QDateTime::currentMSecsSinceEpoch(), std::move(step)});
    // Posted after the page's own repaint, so handled after it.
    if (waiting_.size() == 1)
        QMetaObject::invokeMethod(this, &Recorder::writeWaiting, Qt::QueuedConnection);
}

// Runs the steps in the order they happened, with stepTime_ set for write() to read. A step must
// not call later(), since growing the vector would invalidate this loop.
void Recorder::writeWaiting() {
    for (auto &[time, step] : waiting_) {
        stepTime_ = time;
        step();
    }
    waiting_.clear();
    stepTime_ = 0;
}

void Recorder::watch(pages::ExercisePage *page, int number) {
    Visit &visit = visits_[page];
    // The counts start at zero. The definition is held by pointer and read again in complete()
    // after the page is destroyed, so it has to outlive the page.
    visit = {.definition = &page->definition(), .number = number, .registration = QUuid::createUuid(), .sinceDraw = {}};
    // Started here too, so a grading before the first draw has a valid time to measure from.
    visit.sinceDraw.start();
    // The page's texts are taken now; the page may be gone when they are written.
    connect(page, &pages::ExercisePage::drawn, this, [this, page] {
        Visit &visit = visits_[page];
        // Restarted in the signal handler and not in the queued step, so the delay before writing
        // does not shorten the measured time.
        visit.sinceDraw.start();
        later([this, &visit, lengths = page->lengths()] { drawn(visit, lengths); });
    });
    connect(page, &pages::ExercisePage::graded, this, [this, page](const QList<pages::GradedSlot> &marked) {
        Visit &visit = visits_[page];
        // The elapsed time is read now for the same reason. Grading does not restart the timer: a
        // second grading of the same draw is measured from that draw again.
        later([this, &visit, lengths = page->lengths(), marked, ms = visit.sinceDraw.elapsed()] {
            graded(visit, lengths, marked, ms);
        });
    });
    connect(page, &pages::ExercisePage::answersHeld, this, [this, page] {
        later([this, &visit = visits_[page]] { viewed(visit, false); });
    });
    connect(page, &pages::ExercisePage::hintHeld, this, [this, page] {
        later([this, &visit = visits_[page]] { viewed(visit, true); });
    });
    // QObject emits this from its own destructor, when the ExercisePage part is already gone, so
    // the pointer serves only as a key here. The queue is flushed before the extraction because
    // its steps hold references to this visit.
    connect(page, &QObject::destroyed, this, [this, page] {
        writeWaiting();
        if (const auto node = visits_.extract(page))
            complete(node.mapped());
    });
}

void Recorder::write(const Visit &visit, QJsonObject statement) {
    // The context is taken out, extended and put back below; a statement that brings none starts
    // from an empty object.
    QJsonObject context = statement.take(kContext).toObject();
    const QString visitId = visit.registration.toString(QUuid::WithoutBraces);
    if (registration_.isEmpty()) {
        context.insert(QStringLiteral("registration"), visitId);
    } else {
        // The launch's registration groups the whole session; the visit keeps its own id beside it.
        context.insert(QStringLiteral("registration"), registration_);
        // Extensions the caller has set, such as the lengths, are kept and the visit's id is added
        // to them.
        QJsonObject extensions = context.take(QStringLiteral("extensions")).toObject();
        extensions.insert(visitExtension(), visitId);
        context.insert(QStringLiteral("extensions"), extensions);
    }
    context.insert(QStringLiteral("platform"), platform_);
    context.insert(QStringLiteral("language"), QStringLiteral("ja-JP"));
    statement.insert(QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces));
    statement.insert(QStringLiteral("actor"), actor_);
    statement.insert(kContext, context);
    // stepTime_ has to be set before write() is called: writeWaiting() does so for queued steps,
    // complete() for itself.
    statement.insert(QStringLiteral("timestamp"), timestamp(stepTime_));
    // The compact form has no line breaks, so a statement takes a single line.
    store_.append(QJsonDocument(statement).toJson(QJsonDocument::Compact));
}

void Recorder::drawn(Visit &visit, const QStringList &lengths) {
    // The object is the page itself and no parent is given; report.cpp then takes the object as
    // the page.
    write(visit, {{QStringLiteral("verb"), verb(kAttempted, "取り組んだ")},
                  {kStatementObject, pageActivity(*visit.definition, visit.number)},
                  {kContext, QJsonObject{{QStringLiteral("extensions"),
                                          QJsonObject{{lengthsExtension(), QJsonArray::fromStringList(lengths)}}}}}});
}

void Recorder::graded(Visit &visit, const QStringList &lengths, const QList<pages::GradedSlot> &marked, qint64 ms) {
    // 3250 ms becomes "PT3.25S". The csv export strips two characters in front and one behind, so
    // the form must stay plain seconds. The slots of one grading share this duration.
    const QString seconds = QStringLiteral("PT%1S").arg(double(ms) / 1000.0, 0, 'f', 2);
    QJsonObject context = parentPage(visit.number);
    context.insert(QStringLiteral("extensions"), QJsonObject{{lengthsExtension(), QJsonArray::fromStringList(lengths)}});
    // The index ties a mark to its problem, so `marked` must follow the order of the definition's
    // problems. Ids count from 1: index 0 is "/slots/1".
    for (qsizetype i = 0; i < marked.size(); ++i) {
        const pages::GradedSlot &slot = marked[i];
        // report.cpp splits this name at its first space, page before and slot after, so a space
        // within the page's caption would shift the split.
        const QString name = pageName(*visit.definition) + QLatin1Char(' ') + slotName(*visit.definition, std::size_t(i));
        write(visit,
              {{QStringLiteral("verb"), verb(kAnswered, "解答した")},
               {kStatementObject, activity(pageId(visit.number) + QStringLiteral("/slots/%1").arg(i + 1), name,
                                           "http://adlnet.gov/expapi/activities/cmi.interaction")},
               {kResult, QJsonObject{{QStringLiteral("response"), slot.typed},
                                     {QStringLiteral("success"), slot.correct},
                                     {QStringLiteral("duration"), seconds},
                                     {QStringLiteral("extensions"), QJsonObject{{rightAreaExtension(), slot.right}}}}},
               {kContext, context}});
        // Counts add up over the gradings of a visit: four slots graded twice, with 3 and then 4
        // right, end as 7 of 8.
        ++visit.graded;
        visit.right += slot.correct ? 1 : 0;
    }
}

void Recorder::viewed(Visit &visit, bool hint) {
    // The summary counts a view as a hint only when this extension value equals "hint", so the
    // word must match the one in report.cpp.
    const QString what = hint ? QStringLiteral("hint") : QStringLiteral("result");
    const QString name = pageName(*visit.definition) + (hint ? QStringLiteral(" ヒント") : QStringLiteral(" こたえあわせ"));
    write(visit, {{QStringLiteral("verb"), verb(kViewed, "見た")},
                  {kStatementObject, activity(pageId(visit.number) + QLatin1Char('/') + what, name,
                                              "http://id.tincanapi.com/activitytype/resource")},
                  {kContext, [&] {
                       // The parent lets the report assign the view to its page, since the
                       // object's own id ends in "hint" or "result" and not in a number.
                       QJsonObject context = parentPage(visit.number);
                       context.insert(QStringLiteral("extensions"), QJsonObject{{contentTypeExtension(), what}});
                       return context;
                   }()}});
}

void Recorder::complete(const Visit &visit) {
    // A visit without a graded slot leaves no completed statement, even if it had draws or views.
    if (visit.graded == 0)
        return;
    // This does not run as a queued step, so it sets its own time: the moment the visit ends.
    stepTime_ = QDateTime::currentMSecsSinceEpoch();
    write(visit, {{QStringLiteral("verb"), verb(kCompleted, "完了した")},
                  {kStatementObject, pageActivity(*visit.definition, visit.number)},
                  {kResult, QJsonObject{{QStringLiteral("score"), score(visit.right, visit.graded)},
                                        {QStringLiteral("completion"), true}}},
                  {kContext, QJsonObject{}}});
}

}  // namespace record
