// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lays the problems out on A4 sheets and writes them with the answer key as a PDF.
#include "worksheet.h"

#include "exercisepage.h"
#include "fonts.h"
#include "paperpage.h"
#include "registry.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

namespace worksheet {

namespace {

using toolkit::Weight;

// The painter works in the pages' own pixels, 96 to the inch, so that a page
// is painted at its screen size by a scale of 1.
constexpr qreal kPixelsPerInch = 96;
constexpr qreal kMarginMillimetres = 10;

constexpr qreal kHeaderHeight = 46;  // the title line and the rule under it
constexpr qreal kNumberHeight = 20;  // a problem's number above its figure
constexpr qreal kColumnGap = 18;
constexpr qreal kRowGap = 14;
// Nothing is printed smaller than 8 points, nor larger than on screen.
constexpr qreal kSmallestLegiblePixels = 8 * kPixelsPerInch / 72;
constexpr qreal kLargestScale = 1;

constexpr qreal kKeyRowHeight = 22;
constexpr qreal kKeyHeadHeight = kKeyRowHeight + 16;  // a section's title and its column heads
constexpr qreal kKeyProblemGap = 4;
constexpr qreal kKeySectionGap = 16;

QFont font(double points, Weight weight = Weight::Regular) { return toolkit::layoutFont({points, weight}); }

QString title(const pages::PageEntry &entry) {
    return QString::fromUtf8(entry.definition().window.caption) + QStringLiteral("　") + QString::fromUtf8(entry.topic);
}

QString number(int problem) { return QStringLiteral("(%1)").arg(problem); }

QString lengthsText(const QStringList &lengths) { return lengths.join(QStringLiteral(", ")); }

// How the problems of one page share a sheet.
struct Grid {
    int columns = 1;
    int rows = 1;
    qreal scale = 1;
    int perSheet() const { return columns * rows; }
};

// The most problems to a sheet at which the smallest text stays legible; of
// those, the largest scale.
Grid gridFor(QSizeF figure, int smallestTextPixels, QSizeF area) {
    const qreal legible = kSmallestLegiblePixels / smallestTextPixels;
    Grid best{1, 1, 0};
    for (int columns = 1; columns <= 6; ++columns) {
        for (int rows = 1; rows <= 8; ++rows) {
            const qreal cellWidth = (area.width() - (columns - 1) * kColumnGap) / columns;
            const qreal cellHeight = (area.height() - (rows - 1) * kRowGap) / rows - kNumberHeight;
            const qreal scale = std::min({cellWidth / figure.width(), cellHeight / figure.height(), kLargestScale});
            const Grid g{columns, rows, scale};
            const bool fits = scale >= legible || (columns == 1 && rows == 1);
            if (fits && (g.perSheet() > best.perSheet() || (g.perSheet() == best.perSheet() && scale > best.scale)))
                best = g;
        }
    }
    return best;
}

// One problem as the key lists it.
struct KeyRow {
    int problem;
    std::vector<QStringList> lengths;  // slot by slot
    QStringList answers;
};

struct KeySection {
    QString title;
    QString unit;
    std::vector<KeyRow> rows;
};

class SheetPainter {
public:
    explicit SheetPainter(QPdfWriter &writer)
        : writer_(writer), painter_(&writer), scale_(writer.resolution() / kPixelsPerInch) {
        painter_.scale(scale_, scale_);
        area_ = QRectF(0, 0, writer.width() / scale_, writer.height() / scale_);
    }

    QPainter &painter() { return painter_; }
    QRectF content() const { return area_.adjusted(0, kHeaderHeight, 0, 0); }

    // Starts a sheet under a header with `title`; a worksheet's also has
    // fields for the pupil's name and the date.
    void startSheet(const QString &title, bool fields) {
        if (sheets_++ > 0)
            writer_.newPage();
        QPainter &p = painter_;
        p.setPen(Qt::black);
        p.setFont(font(15, Weight::Bold));
        const QRectF line(area_.left(), area_.top(), area_.width(), kHeaderHeight - 14);
        p.drawText(line, Qt::AlignLeft | Qt::AlignBottom, title);
        if (fields) {
            p.setFont(font(12));
            const QFontMetricsF metrics(p.font());
            qreal right = line.right();
            const qreal baseline = line.bottom() - metrics.descent();
            // A line to write the name on, "なまえ" before it, and before that
            // room for the month and the day.
            p.drawLine(QPointF(right - 200, baseline + 3), QPointF(right, baseline + 3));
            right -= 200 + 6;
            for (const QString &word : {QStringLiteral("なまえ"), QStringLiteral("日"), QStringLiteral("月")}) {
                const qreal width = metrics.horizontalAdvance(word);
                p.drawText(QPointF(right - width, baseline), word);
                right -= width + 36;
            }
        }
        p.drawLine(QPointF(area_.left(), kHeaderHeight - 6), QPointF(area_.right(), kHeaderHeight - 6));
    }

private:
    QPdfWriter &writer_;
    QPainter painter_;
    qreal scale_;
    QRectF area_;
    int sheets_ = 0;
};

KeySection printProblems(SheetPainter &sheets, const pages::PageEntry &entry, const Request &request,
                         pages::RandomSource &random) {
    PaperPage page(entry.definition(), request.digits, random);
    const QRectF content = sheets.content();
    const QSizeF figure = page.figureRect().size();
    const Grid grid = gridFor(figure, page.smallestTextPixels(), content.size());
    const qreal cellWidth = (content.width() - (grid.columns - 1) * kColumnGap) / grid.columns;
    const qreal cellHeight = (content.height() - (grid.rows - 1) * kRowGap) / grid.rows;

    KeySection key{title(entry), page.answerUnit(), {}};
    QPainter &p = sheets.painter();
    for (int i = 0; i < request.count; ++i) {
        const int cell = i % grid.perSheet();
        if (cell == 0)
            sheets.startSheet(key.title, true);
        const QPointF at(content.left() + (cell % grid.columns) * (cellWidth + kColumnGap),
                         content.top() + (cell / grid.columns) * (cellHeight + kRowGap));

        page.draw();
        p.setPen(Qt::black);
        p.setFont(font(12, Weight::Bold));
        p.drawText(QRectF(at, QSizeF(cellWidth, kNumberHeight)), Qt::AlignLeft | Qt::AlignTop, number(i + 1));
        p.save();
        p.translate(at + QPointF(0, kNumberHeight));
        p.scale(grid.scale, grid.scale);
        page.paint(p);
        p.setPen(QPen(Qt::black, 1 / grid.scale));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(QPointF(), figure));
        p.restore();

        KeyRow row{i + 1, page.lengths(), {}};
        row.answers = page.grade();
        key.rows.push_back(std::move(row));
    }
    return key;
}

// The answer key: for each page its title, then a line for each problem's
// slot with the problem's number, the slot's lengths and its answer.
void printKey(SheetPainter &sheets, const std::vector<KeySection> &sections) {
    QPainter &p = sheets.painter();
    const QRectF content = sheets.content();
    const auto cell = [&](qreal left, qreal top, qreal height) {
        return QRectF(content.left() + left, top, content.width() - left, height);
    };
    constexpr qreal kSlotColumn = 44, kLengthsColumn = 80, kLeastLengthsWidth = 140, kColumnSpace = 40;
    constexpr int kLine = Qt::AlignLeft | Qt::AlignVCenter;
    const QColor answerColour(0xB0, 0, 0);  // answers in red, as a teacher marks them

    qreal y = content.bottom();  // no room yet: the first section starts a sheet
    for (const KeySection &section : sections) {
        const bool twoSlots = !section.rows.empty() && section.rows.front().answers.size() > 1;
        // The answers stand in one column just right of the page's longest lengths.
        const QFontMetricsF lengthMetrics(font(12));
        qreal lengthsWidth = kLeastLengthsWidth;
        for (const KeyRow &row : section.rows)
            for (const QStringList &lengths : row.lengths)
                lengthsWidth = std::max(lengthsWidth, lengthMetrics.horizontalAdvance(lengthsText(lengths)));
        const qreal answerColumn = kLengthsColumn + lengthsWidth + kColumnSpace;
        // The title and the column heads, on a new sheet unless a line fits under them.
        const auto startSection = [&] {
            if (y + kKeyHeadHeight + kKeyRowHeight > content.bottom()) {
                sheets.startSheet(QStringLiteral("こたえ"), false);
                y = content.top();
            }
            p.setPen(Qt::black);
            p.setFont(font(12, Weight::Bold));
            p.drawText(cell(0, y, kKeyRowHeight), kLine, section.title);
            p.setFont(font(9));
            p.setPen(Qt::darkGray);
            const qreal heads = y + kKeyRowHeight;
            p.drawText(cell(kLengthsColumn, heads, kKeyHeadHeight - kKeyRowHeight), kLine,
                       QStringLiteral("長さ（ｃｍ）"));
            p.drawText(cell(answerColumn, heads, kKeyHeadHeight - kKeyRowHeight), kLine, QStringLiteral("こたえ"));
            y += kKeyHeadHeight;
        };
        startSection();
        for (const KeyRow &row : section.rows) {
            for (qsizetype slot = 0; slot < row.answers.size(); ++slot) {
                if (y + kKeyRowHeight > content.bottom()) {
                    y = content.bottom();
                    startSection();
                }
                p.setPen(Qt::black);
                if (slot == 0) {
                    p.setFont(font(12, Weight::Bold));
                    p.drawText(cell(0, y, kKeyRowHeight), kLine, number(row.problem));
                }
                p.setFont(font(12));
                if (twoSlots)
                    p.drawText(cell(kSlotColumn, y, kKeyRowHeight), kLine,
                               slot == 0 ? QStringLiteral("上") : QStringLiteral("下"));
                p.drawText(cell(kLengthsColumn, y, kKeyRowHeight), kLine, lengthsText(row.lengths[size_t(slot)]));
                const QString answer = row.answers[slot];
                p.setPen(answerColour);
                p.setFont(font(12, Weight::Bold));
                p.drawText(cell(answerColumn, y, kKeyRowHeight), kLine, answer);
                const qreal width = QFontMetricsF(p.font()).horizontalAdvance(answer);
                p.setFont(font(12));
                p.drawText(cell(answerColumn + width + 6, y, kKeyRowHeight), kLine, section.unit);
                y += kKeyRowHeight;
            }
            y += kKeyProblemGap;
        }
        y += kKeySectionGap;
    }
}

}  // namespace

std::vector<const pages::PageEntry *> pagesFromList(const QString &list) {
    std::vector<const pages::PageEntry *> chosen;
    const auto entries = pages::pageEntries();
    if (list == QLatin1String("all")) {
        for (const pages::PageEntry &e : entries)
            if (e.definition)
                chosen.push_back(&e);
        return chosen;
    }
    for (const QString &item : list.split(QLatin1Char(','))) {
        const auto it = std::find_if(entries.begin(), entries.end(), [&](const pages::PageEntry &e) {
            return e.definition && item == QLatin1String(e.number);
        });
        if (it == entries.end())
            return {};
        chosen.push_back(&*it);
    }
    return chosen;
}

bool writePdf(const Request &request, pages::RandomSource &random, QIODevice &out) {
    QPdfWriter writer(&out);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                          QPageLayout::Millimeter);
    writer.setTitle(QStringLiteral("面積プリント"));
    writer.setCreator(QStringLiteral("menseki"));
    SheetPainter sheets(writer);
    std::vector<KeySection> key;
    for (const pages::PageEntry *entry : request.pages)
        key.push_back(printProblems(sheets, *entry, request, random));
    printKey(sheets, key);
    return sheets.painter().end();
}

bool savePdf(const Request &request, pages::RandomSource &random, const QString &path, QString *error) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && writePdf(request, random, file) && file.commit())
        return true;
    if (error)
        *error = QStringLiteral("%1 に書き出せません。Cannot write %1: %2").arg(path, file.errorString());
    return false;
}

}  // namespace worksheet
