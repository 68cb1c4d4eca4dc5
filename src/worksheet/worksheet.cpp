// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Lays the problems out on A4 sheets and writes them with the answer key as a PDF.
#include "worksheet.h"

#include "exercisepage.h"
#include "fonts.h"
#include "paperpage.h"
#include "platformfile.h"
#include "registry.h"

#include <QFileInfo>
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
    return QString::fromUtf8(entry.definition().window.caption) + QStringLiteral("　") + QString::fromUtf8(entry.definition().topic.text);
}

QString number(int problem) { return QStringLiteral("(%1)").arg(problem); }

// A set's number as its sheets and its part of the key carry it.
QString setNumber(int set) { return QStringLiteral("No. %1").arg(set); }

// What is printed black in ink and in a colour of its own with the screen's colours.
struct SheetColours {
    QColor heads;    // the key's column heads
    QColor answers;  // the key's answers, red as a teacher marks them
};

SheetColours sheetColours(bool colours) {
    if (colours)
        return {Qt::darkGray, QColor(0xB0, 0, 0)};
    return {Qt::black, Qt::black};
}

// The key's column heads say that the lengths are lengths in centimetres.
const QString kLengthsHead = QStringLiteral("長さ（ｃｍ）");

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
    const pages::PageDefinition &page;  // its slots' places and their lengths' names
    std::vector<KeyRow> rows;
};

QStringList namesOf(const pages::Slot &slot) {
    QStringList names;
    for (const pages::Length &length : slot.lengths)
        names << QString::fromUtf8(length.name);
    return names;
}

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
    // fields for the pupil's name and the date, and the set's number when
    // `set` is not empty.
    void startSheet(const QString &title, bool fields, const QString &set = {}) {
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
            // A line to write the name on, "なまえ" before it, the set's
            // number before that, and room for the month and the day.
            p.drawLine(QPointF(right - 200, baseline + 3), QPointF(right, baseline + 3));
            right -= 200 + 6;
            QStringList words{QStringLiteral("なまえ")};
            if (!set.isEmpty())
                words << set;
            words << QStringLiteral("日") << QStringLiteral("月");
            for (const QString &word : std::as_const(words)) {
                p.setFont(font(12, word == set ? Weight::Bold : Weight::Regular));
                const qreal width = QFontMetricsF(p.font()).horizontalAdvance(word);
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

// The problems of one page for one set. `set` is empty for a lone set.
KeySection printProblems(SheetPainter &sheets, const pages::PageEntry &entry, const Request &request,
                         const QString &set, pages::RandomSource &random) {
    PaperPage page(entry.definition(), request.digits, request.colours, random);
    const QRectF content = sheets.content();
    const QSizeF figure = page.figureRect().size();
    const Grid grid = gridFor(figure, page.smallestTextPixels(), content.size());
    const qreal cellWidth = (content.width() - (grid.columns - 1) * kColumnGap) / grid.columns;
    const qreal cellHeight = (content.height() - (grid.rows - 1) * kRowGap) / grid.rows;

    const QString pageTitle = title(entry);
    KeySection key{set.isEmpty() ? pageTitle : set + QStringLiteral("　") + pageTitle, page.answerUnit(),
                   entry.definition(), {}};
    QPainter &p = sheets.painter();
    for (int i = 0; i < request.count; ++i) {
        const int cell = i % grid.perSheet();
        if (cell == 0)
            sheets.startSheet(pageTitle, true, set);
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

// Where each of a slot's lengths stands in the key: its line, and how far
// along it. A length, its name before its number, is never split.
struct Placed {
    int line;
    qreal x;
};

struct Placing {
    std::vector<Placed> lengths;
    int lines = 1;
    qreal width = 0;  // of the longest line
};

constexpr qreal kNameGap = 5;

Placing placeLengths(const QStringList &names, const QStringList &values, qreal width,
                     const QFontMetricsF &nameMetrics, const QFontMetricsF &valueMetrics) {
    constexpr qreal kLengthGap = 20;
    Placing placing;
    qreal x = 0;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const qreal w =
            nameMetrics.horizontalAdvance(names.value(i)) + kNameGap + valueMetrics.horizontalAdvance(values[i]);
        if (x > 0 && x + w > width) {
            ++placing.lines;
            x = 0;
        }
        placing.lengths.push_back({placing.lines - 1, x});
        placing.width = std::max(placing.width, x + w);
        x += w + kLengthGap;
    }
    return placing;
}

// The answer key: for each page its title, then the problems, each on one
// sheet: its number, and a line or more for each slot with the slot's
// lengths, each after its name, and its answer.
void printKey(SheetPainter &sheets, const std::vector<KeySection> &sections, const SheetColours &colours) {
    QPainter &p = sheets.painter();
    const QRectF content = sheets.content();
    constexpr qreal kSlotColumn = 44, kLengthsColumn = 80, kColumnSpace = 40;
    constexpr qreal kLeastLengthsWidth = 140, kLeastAnswerWidth = 110;
    const QFont titleFont = font(12, Weight::Bold), headFont = font(9), nameFont = font(10), valueFont = font(12),
                answerFont = font(12, Weight::Bold);
    const QFontMetricsF nameMetrics(nameFont), valueMetrics(valueFont), answerMetrics(answerFont);
    // Every text of a line stands on one baseline, whatever its size.
    const auto baseline = [&](qreal top) {
        return top + (kKeyRowHeight + valueMetrics.ascent() - valueMetrics.descent()) / 2;
    };
    const auto write = [&](qreal left, qreal top, const QFont &f, const QColor &colour, const QString &text) {
        p.setFont(f);
        p.setPen(colour);
        p.drawText(QPointF(content.left() + left, baseline(top)), text);
    };

    qreal y = content.bottom();  // no room yet: the first section starts a sheet
    for (const KeySection &section : sections) {
        const std::vector<pages::Slot> &problems = section.page.problems;
        // The answers stand in one column just right of the page's longest
        // line of lengths, or at the right where lengths take more than a line.
        qreal answerWidth = kLeastAnswerWidth;
        for (const KeyRow &row : section.rows)
            for (const QString &answer : row.answers)
                answerWidth = std::max(answerWidth, answerMetrics.horizontalAdvance(answer) + kNameGap +
                                                        valueMetrics.horizontalAdvance(section.unit));
        const qreal lengthsWidth = content.width() - answerWidth - kColumnSpace - kLengthsColumn;
        qreal longest = kLeastLengthsWidth;
        for (const KeyRow &row : section.rows)
            for (size_t slot = 0; slot < row.lengths.size(); ++slot)
                longest = std::max(longest, placeLengths(namesOf(problems[slot]), row.lengths[slot], lengthsWidth,
                                                         nameMetrics, valueMetrics)
                                                .width);
        const qreal answerColumn = kLengthsColumn + std::min(longest, lengthsWidth) + kColumnSpace;
        // The title and the column heads, on a new sheet unless a line fits under them.
        const auto startSection = [&] {
            if (y + kKeyHeadHeight + kKeyRowHeight > content.bottom()) {
                sheets.startSheet(QStringLiteral("こたえ"), false);
                y = content.top();
            }
            write(0, y, titleFont, Qt::black, section.title);
            const qreal heads = y + kKeyRowHeight - 4;
            write(kLengthsColumn, heads, headFont, colours.heads, kLengthsHead);
            write(answerColumn, heads, headFont, colours.heads, QStringLiteral("こたえ"));
            y += kKeyHeadHeight;
        };
        startSection();
        for (const KeyRow &row : section.rows) {
            // A problem's slots stay together on one sheet.
            std::vector<Placing> placings;
            int lines = 0;
            for (size_t slot = 0; slot < row.lengths.size(); ++slot) {
                placings.push_back(
                    placeLengths(namesOf(problems[slot]), row.lengths[slot], lengthsWidth, nameMetrics, valueMetrics));
                lines += placings.back().lines;
            }
            if (y + lines * kKeyRowHeight > content.bottom()) {
                y = content.bottom();
                startSection();
            }
            write(0, y, titleFont, Qt::black, number(row.problem));
            for (qsizetype slot = 0; slot < row.answers.size(); ++slot) {
                const pages::Slot &s = problems[size_t(slot)];
                const QStringList names = namesOf(s);
                const QStringList &values = row.lengths[size_t(slot)];
                const Placing &placing = placings[size_t(slot)];
                if (s.place)
                    write(kSlotColumn, y, valueFont, Qt::black, QString::fromUtf8(s.place));
                for (qsizetype i = 0; i < values.size(); ++i) {
                    const Placed &at = placing.lengths[size_t(i)];
                    const qreal top = y + at.line * kKeyRowHeight;
                    const QString &name = names.value(i);
                    write(kLengthsColumn + at.x, top, nameFont, Qt::black, name);
                    write(kLengthsColumn + at.x + nameMetrics.horizontalAdvance(name) + kNameGap, top, valueFont,
                          Qt::black, values[i]);
                }
                const QString &answer = row.answers[slot];
                write(answerColumn, y, answerFont, colours.answers, answer);
                write(answerColumn + answerMetrics.horizontalAdvance(answer) + kNameGap, y, valueFont, Qt::black,
                      section.unit);
                y += placing.lines * kKeyRowHeight;
            }
            y += kKeyProblemGap;
        }
        y += kKeySectionGap;
    }
}

QString cannotWrite(const QString &name, const QString &reason) {
    return QStringLiteral("%1 に書き出せません。Cannot write %1: %2").arg(name, reason);
}

}  // namespace

std::vector<const pages::PageEntry *> pagesFromList(const QString &list) {
    std::vector<const pages::PageEntry *> chosen;
    const auto entries = pages::pageEntries();
    if (list == QLatin1String("all")) {
        for (const pages::PageEntry &e : entries)
            chosen.push_back(&e);
        return chosen;
    }
    for (const QString &item : list.split(QLatin1Char(','))) {
        const auto it = std::find_if(entries.begin(), entries.end(), [&](const pages::PageEntry &e) {
            return item == QLatin1String(e.number);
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
    for (int set = 1; set <= request.copies; ++set)
        for (const pages::PageEntry *entry : request.pages)
            key.push_back(printProblems(sheets, *entry, request, request.copies > 1 ? setNumber(set) : QString(),
                                        random));
    printKey(sheets, key, sheetColours(request.colours));
    return sheets.painter().end();
}

namespace {

// What `write` gives into `file`, open for writing, which is not to be replaced.
bool sendTo(const OutputWriter &write, QFile &file, const QString &name, QString *error) {
    platform::reportBrokenPipes();
    bool written = write(file);
    // Whatever the file still holds back is written now, and a failure of
    // any write so far stays the file's error.
    file.close();
    written = written && file.error() == QFileDevice::NoError;
    if (!written && error)
        *error = cannotWrite(name, file.errorString());
    return written;
}

}  // namespace

bool sendOutput(const OutputWriter &write, const QString &name, QString *error) {
    QFile out;
    if (out.open(platform::binaryStandardOutput(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return sendTo(write, out, name, error);
    if (error)
        *error = cannotWrite(name, out.errorString());
    return false;
}

bool saveOutput(const OutputWriter &write, const QString &path, QString *error) {
    const QFileInfo target(path);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly))
            return sendTo(write, file, path, error);
        if (error)
            *error = cannotWrite(path, file.errorString());
        return false;
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        if (target.exists())
            platform::keepOwnerAndMode(file, path);
        if (write(file) && file.commit())
            return true;
    }
    if (error)
        *error = cannotWrite(path, file.errorString());
    return false;
}

bool writeOutput(const OutputWriter &write, const QString &path, QString *error) {
    return path == QLatin1String("-") ? sendOutput(write, path, error) : saveOutput(write, path, error);
}

}  // namespace worksheet
