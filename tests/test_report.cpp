// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The summary and the exports over a record far larger than what is parsed
// in one piece: on the desktop it is parsed on several threads and put back
// together, in the browser (no threads) on the calling one.
#include "report.h"
#include "vocabulary.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <array>
#include <map>

class ReportTest : public QObject {
    Q_OBJECT
private slots:
    void largeRecord();
};

namespace {

constexpr int kStatements = 30000;

// What the reports read of a statement, in the shape the recorder writes.
// The i-th of every six is, in turn: a draw, a right and a wrong answer, a
// hint and the answers viewed, the page left; each six on the next page,
// a day later every 600.
struct Generated {
    QByteArray json;
    int page;
    QDate day;
};

Generated statement(int i) {
    const int page = i / 6 % 10 + 1;
    const QDate day = QDate(2026, 4, 6).addDays(i / 600);
    const QString pageId = record::activityBase() + QStringLiteral("pages/%1").arg(page);
    const QString pageName = QStringLiteral("面積%1").arg(page);
    const auto named = [](const QString &id, const QString &name) {
        return QJsonObject{{"id", id}, {"definition", QJsonObject{{"name", QJsonObject{{"ja-JP", name}}}}}};
    };
    const QJsonObject parent{{"contextActivities", QJsonObject{{"parent", QJsonArray{QJsonObject{{"id", pageId}}}}}}};
    QJsonObject s{{"id", QStringLiteral("statement-%1").arg(i)},
                  {"timestamp", day.toString(Qt::ISODate) + QStringLiteral("T10:00:00.000+09:00")},
                  {"object", named(pageId, pageName)}};
    const auto verb = [&s](QLatin1StringView id) { s.insert("verb", QJsonObject{{"id", id}}); };
    switch (i % 6) {
    case 0: verb(record::kAttempted); break;
    case 1:
    case 2: {
        verb(record::kAnswered);
        s.insert("object", named(pageId + QStringLiteral("/slots/1"), pageName + QStringLiteral(" 正方形")));
        s.insert("result", QJsonObject{{"success", i % 6 == 1},
                                       {"response", QString::number(i)},
                                       {"duration", QStringLiteral("PT2.5S")},
                                       {"extensions", QJsonObject{{record::rightAreaExtension(), QStringLiteral("4")}}}});
        QJsonObject context = parent;
        context.insert("extensions", QJsonObject{{record::lengthsExtension(), QJsonArray{"2", "2"}}});
        s.insert("context", context);
        break;
    }
    case 3:
    case 4: {
        const bool hint = i % 6 == 3;
        verb(record::kViewed);
        s.insert("object", named(pageId + (hint ? QStringLiteral("/hint") : QStringLiteral("/result")),
                                 pageName + (hint ? QStringLiteral(" ヒント") : QStringLiteral(" こたえあわせ"))));
        QJsonObject context = parent;
        context.insert("extensions", QJsonObject{{record::contentTypeExtension(), hint ? "hint" : "result"}});
        s.insert("context", context);
        break;
    }
    default: verb(record::kCompleted); break;
    }
    return {QJsonDocument(s).toJson(QJsonDocument::Compact), page, day};
}

}  // namespace

void ReportTest::largeRecord() {
    std::vector<record::StoredLine> lines;
    // Per page: draws, ○, ×, hints, and the last day.
    std::map<int, std::pair<std::array<int, 4>, QDate>> expected;
    QStringList responses;
    for (int i = 0; i < kStatements; ++i) {
        const Generated g = statement(i);
        lines.push_back({g.json, 0});
        auto &[counts, last] = expected[g.page];
        if (const int kind = i % 6; kind < 4)
            ++counts[std::size_t(kind)];
        if (i % 6 == 1 || i % 6 == 2)
            responses << QString::number(i);
        last = std::max(last, g.day);
    }

    QString summary;
    for (const auto &[page, entry] : expected) {
        const auto &[c, last] = entry;
        summary += QStringLiteral("面積%1: 出題 %2回、○ %3、× %4、ヒント %5回、最後の日 %6\n")
                       .arg(page).arg(c[0]).arg(c[1]).arg(c[2]).arg(c[3]).arg(last.toString(Qt::ISODate));
    }
    QCOMPARE(record::summaryText(lines), summary);

    // A row per answer, in the record's order.
    const QList<QByteArray> rows = record::csvExport(lines).split('\n');
    QCOMPARE(rows.size(), responses.size() + 2);  // the header, and nothing after the last line end
    QStringList typed;
    for (qsizetype r = 1; r + 1 < rows.size(); ++r)
        typed << QString::fromUtf8(rows[r]).section(QLatin1Char(','), 4, 4);
    QCOMPARE(typed, responses);

    // Every statement, in the record's order.
    const QJsonArray all = QJsonDocument::fromJson(record::jsonExport(lines)).array();
    QCOMPARE(all.size(), kStatements);
    for (int i : {0, kStatements / 2, kStatements - 1})
        QCOMPARE(all[i].toObject()["id"].toString(), QStringLiteral("statement-%1").arg(i));
}

QTEST_APPLESS_MAIN(ReportTest)
#include "test_report.moc"
