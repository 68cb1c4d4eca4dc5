// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Summaries and exports of the stored statements.
#include "report.h"

#include "vocabulary.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <map>
#include <thread>

namespace record {

namespace {

QJsonObject object(const QJsonValue &value) { return value.toObject(); }

// "面積1 正方形", "面積5 ヒント", "面積5": the page's name, then what of it
// the statement is about.
QString objectName(const QJsonObject &statement) {
    const QJsonObject activity = object(statement[QLatin1String("object")]);
    return object(object(activity[QLatin1String("definition")])[QLatin1String("name")])[QLatin1String("ja-JP")].toString();
}

QString pageName(const QString &objectName) { return objectName.section(QLatin1Char(' '), 0, 0); }

// The page an answer or a view belongs to is its parent; attempted and
// completed are about the page itself.
QJsonObject pageOf(const QJsonObject &statement) {
    const QJsonArray parents =
        object(object(statement[QLatin1String("context")])[QLatin1String("contextActivities")])[QLatin1String("parent")].toArray();
    return parents.isEmpty() ? object(statement[QLatin1String("object")]) : parents.first().toObject();
}

// "…/pages/10" sorts after "…/pages/9".
int pageNumber(const QString &id) { return id.section(QLatin1Char('/'), -1).toInt(); }

QString verbOf(const QJsonObject &statement) {
    return object(statement[QLatin1String("verb")])[QLatin1String("id")].toString();
}

QJsonObject parsed(const StoredLine &line) { return QJsonDocument::fromJson(line.json).object(); }

// RFC 4180 quoting. A cell a spreadsheet would take as a formula starts
// with an apostrophe, so it shows as the text that was typed.
QByteArray cell(QString text) {
    if (!text.isEmpty() && QStringLiteral("=+-@").contains(text.front()))
        text.prepend(QLatin1Char('\''));
    if (text.contains(QLatin1Char('"')) || text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('\n')) ||
        text.contains(QLatin1Char('\r')))
        text = QLatin1Char('"') + text.replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    return text.toUtf8();
}

QByteArray row(const QStringList &cells) {
    QByteArray out;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += ',';
        out += cell(cells[i]);
    }
    return out + "\r\n";
}

// "2026-04-08T10:15:02.250+09:00" as "2026-04-08 10:15:02", in the zone it was recorded in.
QString localTime(const QString &timestamp) {
    return QDateTime::fromString(timestamp, Qt::ISODateWithMs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// "PT3.25S" as "3.25".
QString seconds(const QString &duration) { return duration.mid(2).chopped(1); }

using Lines = std::vector<StoredLine>::const_iterator;

// `work` over slices of `lines` on as many threads as the machine has, up to
// eight (a school year's record is parsed in a few tenths of a second), and
// each slice's result in the order of the slices. The browser's build has no
// threads: there the machine has one, and the one slice is parsed here.
template <class Work>
auto inSlices(const std::vector<StoredLine> &lines, Work work) {
    using Result = decltype(work(lines.begin(), lines.end()));
    const std::size_t wanted = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    const std::size_t slices = std::clamp<std::size_t>(lines.size() / 2000, 1, wanted);
    std::vector<Result> results(slices);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < slices; ++i) {
        const Lines begin = lines.begin() + std::ptrdiff_t(lines.size() * i / slices);
        const Lines end = lines.begin() + std::ptrdiff_t(lines.size() * (i + 1) / slices);
        if (i + 1 < slices)
            threads.emplace_back([&results, &work, i, begin, end] { results[i] = work(begin, end); });
        else
            results[i] = work(begin, end);
    }
    for (std::thread &thread : threads)
        thread.join();
    return results;
}

}  // namespace

QString summaryText(const std::vector<StoredLine> &lines) {
    struct Counts {
        QString name;
        int draws = 0, right = 0, wrong = 0, hints = 0;
        QString lastDay;
    };
    using Pages = std::map<int, Counts>;
    const QString hint = QStringLiteral("hint"), contentType = contentTypeExtension();
    const std::vector<Pages> slices = inSlices(lines, [&](Lines begin, Lines end) {
        Pages pages;
        for (Lines line = begin; line != end; ++line) {
            const QJsonObject statement = parsed(*line);
            const QJsonObject page = pageOf(statement);
            Counts &counts = pages[pageNumber(page[QLatin1String("id")].toString())];
            // From any statement, so that a page only looked at has its name too.
            if (const QString name = pageName(objectName(statement)); !name.isEmpty())
                counts.name = name;
            const QString verb = verbOf(statement);
            if (verb == kAttempted)
                ++counts.draws;
            else if (verb == kAnswered)
                ++(object(statement[QLatin1String("result")])[QLatin1String("success")].toBool() ? counts.right
                                                                                                  : counts.wrong);
            else if (verb == kViewed &&
                     object(object(statement[QLatin1String("context")])[QLatin1String("extensions")])[contentType] == hint)
                ++counts.hints;
            counts.lastDay = std::max(counts.lastDay, statement[QLatin1String("timestamp")].toString().left(10));
        }
        return pages;
    });
    Pages pages;
    for (const Pages &slice : slices)
        for (const auto &[number, c] : slice) {
            Counts &sum = pages[number];
            if (!c.name.isEmpty())
                sum.name = c.name;
            sum.draws += c.draws;
            sum.right += c.right;
            sum.wrong += c.wrong;
            sum.hints += c.hints;
            sum.lastDay = std::max(sum.lastDay, c.lastDay);
        }
    if (pages.empty())
        return QStringLiteral("きろくは まだ ありません。\n");
    QString text;
    for (const auto &[number, c] : pages)
        text += QStringLiteral("%1: 出題 %2回、○ %3、× %4、ヒント %5回、最後の日 %6\n")
                    .arg(c.name)
                    .arg(c.draws)
                    .arg(c.right)
                    .arg(c.wrong)
                    .arg(c.hints)
                    .arg(c.lastDay);
    return text;
}

QByteArray jsonExport(const std::vector<StoredLine> &lines) {
    QByteArray out("[");
    qsizetype size = 0;
    for (const StoredLine &line : lines)
        size += line.json.size() + 2;
    out.reserve(size + 4);
    for (const StoredLine &line : lines) {
        out += out.size() > 1 ? ",\n" : "\n";
        out += line.json;
    }
    return out + "\n]\n";
}

QByteArray csvExport(const std::vector<StoredLine> &lines) {
    QByteArray out("\xEF\xBB\xBF");
    out += row({QStringLiteral("日時"), QStringLiteral("ページ"), QStringLiteral("問題"), QStringLiteral("長さ"),
                QStringLiteral("こたえ"), QStringLiteral("正しい面積"), QStringLiteral("○×"), QStringLiteral("秒")});
    const QString lengthsKey = lengthsExtension(), rightKey = rightAreaExtension();
    const std::vector<QByteArray> slices = inSlices(lines, [&](Lines begin, Lines end) {
        QByteArray rows;
        for (Lines line = begin; line != end; ++line) {
            // Only answers make rows, and only they are parsed.
            if (!line->json.contains(kAnswered.data()))
                continue;
            const QJsonObject statement = parsed(*line);
            if (verbOf(statement) != kAnswered)
                continue;
            const QJsonObject result = object(statement[QLatin1String("result")]);
            const QJsonObject context = object(statement[QLatin1String("context")]);
            const QString name = objectName(statement);
            QStringList lengths;
            for (const QJsonValue &length : object(context[QLatin1String("extensions")])[lengthsKey].toArray())
                lengths << length.toString();
            rows += row({localTime(statement[QLatin1String("timestamp")].toString()), pageName(name),
                         name.section(QLatin1Char(' '), 1), lengths.join(QLatin1Char(' ')),
                         result[QLatin1String("response")].toString(),
                         object(result[QLatin1String("extensions")])[rightKey].toString(),
                         result[QLatin1String("success")].toBool() ? QStringLiteral("○") : QStringLiteral("×"),
                         seconds(result[QLatin1String("duration")].toString())});
        }
        return rows;
    });
    for (const QByteArray &rows : slices)
        out += rows;
    return out;
}

}  // namespace record
