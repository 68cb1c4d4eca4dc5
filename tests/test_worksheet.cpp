// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheets as a teacher gets them: the program run with --worksheet and no
// display, its PDF read back with poppler's pdftotext, pdfinfo, pdffonts and
// pdftoppm, every answer in its key checked against the page's own grading,
// and the PDF written wherever it is asked to go: a file, a device, a pipe,
// standard output.
#include "exercisepage.h"
#include "random.h"
#include "registry.h"
#include "support/testpages.h"
#include "worksheet.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The program with no display of any kind, in a folder of its own.
class Program {
public:
    Program() {
        environment_ = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"})
            environment_.remove(name);
    }

    QString path(const QString &name) const { return dir.filePath(name); }
    void setEnvironment(const QString &name, const QString &value) { environment_.insert(name, value); }
    void unsetEnvironment(const QString &name) { environment_.remove(name); }
    // The suite's X display after all, for handing files to the desktop;
    // false when there is none.
    bool onDisplay() {
        const QProcessEnvironment outside = QProcessEnvironment::systemEnvironment();
        if (outside.value("DISPLAY").isEmpty())
            return false;
        for (const char *name : {"DISPLAY", "XAUTHORITY"})
            if (outside.contains(name))
                environment_.insert(name, outside.value(name));
        return true;
    }

    // Runs menseki with `arguments`, its standard output into the shell
    // command `reader` when one is given; false when it did not end by itself.
    bool run(const QStringList &arguments, const QString &reader = {}) {
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.setWorkingDirectory(dir.path());
        // As from a terminal: a write into a pipe that no one reads ends the
        // program unless it says otherwise.
        process.setChildProcessModifier([] { std::signal(SIGPIPE, SIG_DFL); });
        if (reader.isEmpty())
            process.start(MENSEKI_EXECUTABLE, arguments);
        else
            process.start("bash", QStringList{"-c", "\"$0\" \"$@\" | " + reader + "; exit \"${PIPESTATUS[0]}\"",
                                              MENSEKI_EXECUTABLE} +
                                      arguments);
        const bool ended = process.waitForFinished(60000);
        if (!ended) {
            process.kill();
            process.waitForFinished();
        }
        exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        out = process.readAllStandardOutput();
        err = QString::fromUtf8(process.readAllStandardError());
        return ended;
    }

    // Everything in its folder, by name.
    QStringList entries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                          QDir::Name);
    }

    QTemporaryDir dir;
    int exitCode = -1;
    QByteArray out;
    QString err;

private:
    QProcessEnvironment environment_;
};

// What one of poppler's tools prints, or an empty text when it fails.
QString poppler(const QString &tool, const QStringList &arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each sheet of the PDF, laid out as it stands on paper.
QStringList sheetTexts(const QString &pdf) {
    QStringList sheets = poppler("pdftotext", {"-layout", pdf, "-"}).split('\f');
    if (!sheets.isEmpty() && sheets.back().trimmed().isEmpty())
        sheets.removeLast();
    return sheets;
}

// The share of each sheet's pixels that are not white, drawn at 100 dpi.
QList<double> inkShares(const QString &pdf, const QString &folder) {
    QList<double> shares;
    QProcess pdftoppm;
    pdftoppm.start("pdftoppm", {"-r", "100", "-gray", pdf, folder + "/sheet"});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitStatus() != QProcess::NormalExit || pdftoppm.exitCode() != 0)
        return shares;
    QDir pictures(folder);
    for (const QString &name : pictures.entryList({"sheet*.pgm"}, QDir::Files, QDir::Name)) {
        const QImage sheet = QImage(pictures.filePath(name)).convertToFormat(QImage::Format_Grayscale8);
        qint64 inked = 0;
        for (int y = 0; y < sheet.height(); ++y) {
            const uchar *row = sheet.constScanLine(y);
            inked += std::count_if(row, row + sheet.width(), [](uchar grey) { return grey != 255; });
        }
        shares << double(inked) / (double(sheet.width()) * sheet.height());
    }
    return shares;
}

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[values.size() / 2];
}

QString headerOf(const QString &sheet) { return sheet.trimmed().section('\n', 0, 0).trimmed(); }
bool isKeySheet(const QString &sheet) { return headerOf(sheet) == QStringLiteral("こたえ"); }
// "面積3" from a worksheet's header.
QString captionOf(const QString &sheet) { return headerOf(sheet).section(' ', 0, 0); }

// One line of the answer key, or more: a slot of a problem.
struct KeyLine {
    QString place;  // where the slot's figure stands, on a page of more than one
    QStringList names;  // of the lengths
    QStringList lengths;
    QString answer;
};
// Page caption → problem number → its lines.
using Key = QMap<QString, QMap<int, QList<KeyLine>>>;

// The words that tell the slots of a page apart in the key, as a pattern.
QString places() {
    QStringList words;
    for (const pages::PageEntry &e : pages::pageEntries())
        for (const pages::Slot &s : e.definition().problems)
            if (s.place && !words.contains(QString::fromUtf8(s.place)))
                words << QRegularExpression::escape(QString::fromUtf8(s.place));
    return words.join('|');
}

// The key of set `set` ("No. 3" in its titles), or of the lone set with 0.
Key readKey(const QStringList &sheets, int set = 0) {
    static const QRegularExpression title(QStringLiteral("^(?:No\\. (\\d+)\\s+)?(面積\\d+)\\s"));
    static const QRegularExpression line(
        QStringLiteral("^(?:\\((\\d+)\\))?\\s*(?:(%1)\\s)?\\s*(.*?)\\s+(\\S+) ｃ㎡$").arg(places()));
    static const QRegularExpression more(QStringLiteral("^(?:\\S+ +[\\d.]+(?:\\s+|$))+$"));
    static const QRegularExpression length(QStringLiteral("(\\S+) +([\\d.]+)(?=\\s|$)"));
    Key key;
    QString caption;
    int problem = 0;
    bool inSet = false;
    KeyLine *last = nullptr;
    const auto addLengths = [](KeyLine &to, const QString &text) {
        for (const auto &m : length.globalMatch(text)) {
            to.names << m.captured(1);
            to.lengths << m.captured(2);
        }
    };
    for (const QString &sheet : sheets) {
        if (!isKeySheet(sheet))
            continue;
        for (const QString &raw : sheet.split('\n').mid(1)) {
            const QString text = raw.trimmed();
            if (const auto m = title.match(text); m.hasMatch()) {
                inSet = m.captured(1).toInt() == set;
                caption = m.captured(2);
                last = nullptr;
            } else if (!inSet) {
                continue;
            } else if (const auto m = line.match(text); m.hasMatch()) {
                if (!m.captured(1).isEmpty())
                    problem = m.captured(1).toInt();
                QList<KeyLine> &lines = key[caption][problem];
                lines.append({m.captured(2), {}, {}, m.captured(4)});
                last = &lines.back();
                addLengths(*last, m.captured(3));
            } else if (last && more.match(text).hasMatch()) {
                addLengths(*last, text);
            } else {
                last = nullptr;
            }
        }
    }
    return key;
}

const pages::PageDefinition *pageCaptioned(const QString &caption) {
    for (const pages::PageEntry &e : pages::pageEntries())
        if (caption == QString::fromUtf8(e.definition().window.caption))
            return &e.definition();
    return nullptr;
}

QStringList captionsOf(const QString &list) {
    QStringList captions;
    for (const pages::PageEntry &e : pages::pageEntries())
        if (list == "all" || list.split(',').contains(QString::fromLatin1(e.number)))
            captions << QString::fromUtf8(e.definition().window.caption);
    if (list != "all")
        std::ranges::sort(captions, {}, [&](const QString &c) { return list.split(',').indexOf(c.mid(2)); });
    return captions;
}

QStringList sorted(QStringList texts) {
    texts.sort();
    return texts;
}

// A problem as the page itself draws and grades it: each slot's lengths, as
// its definition lists them, and its answer.
struct Drawn {
    QList<QStringList> lengths;
    QStringList answers;
};

std::vector<Drawn> drawLikeThePage(const pages::PageDefinition &def, int digits, int count,
                                   pages::RandomSource &random) {
    pages::ExercisePage page(def, random);
    const auto draw = std::ranges::find(def.draws, digits, &pages::Draw::length);
    const pages::Draw &d = draw != def.draws.end() ? *draw : def.draws.front();
    std::vector<Drawn> problems;
    for (int i = 0; i < count; ++i) {
        page.draw(d);
        page.grade();
        Drawn p;
        for (const pages::Slot &s : def.problems) {
            QStringList texts;
            for (const pages::Length &length : s.lengths)
                texts << page.box(length.box)->text();
            p.lengths << texts;
            p.answers << page.label(s.answerLabel)->text();
        }
        problems.push_back(p);
    }
    return problems;
}

}  // namespace

class WorksheetTest : public QObject {
    Q_OBJECT
private slots:
    void keyIsThePagesOwnGrading_data();
    void keyIsThePagesOwnGrading();
    void keyHasALineForEverySlot();
    void sheetsHoldTheirProblems_data();
    void sheetsHoldTheirProblems();
    void setsAreNumberedAndDrawnAfresh();
    void sameSeedSameText();
    void embedsTheJapaneseFaceAndDrawsVectors();
    void printsInInkUnlessAskedForColours();
    void saysNothingWhenItSucceeds_data();
    void saysNothingWhenItSucceeds();
    void refusesWhatItCannotWrite_data();
    void refusesWhatItCannotWrite();
    void replacesAFileWhole();
    void keepsModeAndOwner_data();
    void keepsModeAndOwner();
    void writesIntoWhatIsNoFile_data();
    void writesIntoWhatIsNoFile();
    void writesToStandardOutput();
    void desktopActionWritesToDocumentsAndOpensIt();
    void writesWithoutAViewer_data();
    void writesWithoutAViewer();
};

void WorksheetTest::keyIsThePagesOwnGrading_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("copies");
    QTest::addColumn<quint64>("seed");
    QTest::newRow("every page") << "all" << 1 << 3 << 1 << quint64(42);
    QTest::newRow("two digits where a page has them") << "1,2,3,4" << 2 << 5 << 1 << quint64(2026);
    QTest::newRow("in the order asked") << "8,1" << 1 << 2 << 1 << quint64(18446744073709551615ULL);
    QTest::newRow("a class set") << "10,5,3" << 1 << 2 << 3 << quint64(35);
}

// With a seed the problems are the pages' own draws from that seed, page
// after page in the order asked, set after set; the key lists each slot's
// lengths under the names and in the order of its definition, and the answer
// that the page's grading computes from them.
void WorksheetTest::keyIsThePagesOwnGrading() {
    QFETCH(QString, list);
    QFETCH(int, digits);
    QFETCH(int, count);
    QFETCH(int, copies);
    QFETCH(quint64, seed);

    Program menseki;
    QVERIFY(menseki.run({"--worksheet", list, "--count", QString::number(count), "--digits", QString::number(digits),
                         "--copies", QString::number(copies), "--seed", QString::number(seed), "--output", "w.pdf"}));
    QCOMPARE(menseki.exitCode, 0);
    const QStringList sheets = sheetTexts(menseki.path("w.pdf"));
    const QStringList captions = captionsOf(list);
    QVERIFY(readKey(sheets, copies > 1 ? 0 : 1).isEmpty());  // a lone set has no number

    pages::SeededRandom random(seed);
    for (int set = copies > 1 ? 1 : 0; set <= (copies > 1 ? copies : 0); ++set) {
        const Key key = readKey(sheets, set);
        QCOMPARE(key.keys(), sorted(captions));
        for (const QString &caption : captions) {
            const pages::PageDefinition &def = *pageCaptioned(caption);
            const std::vector<Drawn> drawn = drawLikeThePage(def, digits, count, random);
            QCOMPARE(key[caption].size(), count);
            for (int i = 0; i < count; ++i) {
                const QList<KeyLine> lines = key[caption].value(i + 1);
                const Drawn &p = drawn[size_t(i)];
                const QString where = QStringLiteral("No. %1 %2 (%3)").arg(set).arg(caption).arg(i + 1);
                QCOMPARE(lines.size(), p.answers.size());
                for (qsizetype s = 0; s < lines.size(); ++s) {
                    const pages::Slot &slot = def.problems[size_t(s)];
                    QCOMPARE(lines[s].place, QString::fromUtf8(slot.place ? slot.place : ""));
                    QVERIFY2(lines[s].answer == p.answers[s], qPrintable(where));
                    QVERIFY2(lines[s].lengths == p.lengths[s], qPrintable(where));
                    QStringList names;
                    for (const pages::Length &length : slot.lengths)
                        names << QString::fromUtf8(length.name);
                    QCOMPARE(lines[s].names, names);
                }
            }
        }
    }
}

// A page of three problems: each of them has three lines in the key, in the
// slots' order, each with its place, its length and its answer.
void WorksheetTest::keyHasALineForEverySlot() {
    QTemporaryDir dir;
    QFile pdf(dir.filePath("w.pdf"));
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    pages::SeededRandom random(5);
    const worksheet::Request request{.pages = {&testing::kThreePages[0]}, .count = 2};
    QVERIFY(worksheet::writePdf(request, random, pdf));
    pdf.close();
    const QStringList sheets = sheetTexts(pdf.fileName());
    QVERIFY(!sheets.isEmpty() && isKeySheet(sheets.back()));

    static const QRegularExpression line(QStringLiteral("^(?:\\((\\d)\\))?\\s*(\\S+)\\s+長さ\\s+(\\d+)\\s+(\\d+) ｃ㎡$"));
    QStringList seen;
    for (const QString &text : sheets.back().split('\n')) {
        const auto m = line.match(text.trimmed());
        if (!m.hasMatch())
            continue;
        QCOMPARE(m.captured(4).toInt(), 2 * m.captured(3).toInt());
        seen << m.captured(1) + m.captured(2);
    }
    QCOMPARE(seen, (QStringList{"1上", "中", "下", "2上", "中", "下"}));
}

void WorksheetTest::sheetsHoldTheirProblems_data() {
    QTest::addColumn<int>("count");
    QTest::newRow("one problem, one sheet each") << 1;
    QTest::newRow("several sheets each") << 9;
}

// Each page's problems fill its sheets in order, every sheet but its last as
// full as its first; each sheet shows exactly the lengths that the key lists
// for its problems, and the key comes last.
void WorksheetTest::sheetsHoldTheirProblems() {
    QFETCH(int, count);
    Program menseki;
    QVERIFY(menseki.run({"--worksheet", "all", "--count", QString::number(count), "--seed", "7", "--output", "w.pdf"}));
    QCOMPARE(menseki.exitCode, 0);
    const QStringList sheets = sheetTexts(menseki.path("w.pdf"));
    const QString pdfinfo = poppler("pdfinfo", {menseki.path("w.pdf")});
    QVERIFY2(pdfinfo.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(sheets.size()))),
             qPrintable(pdfinfo));
    QVERIFY(pdfinfo.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 842(\\.\\d+)? pts \\(A4\\)")));
    const Key key = readKey(sheets);

    static const QRegularExpression marker("\\((\\d+)\\)");
    // Numbers that stand alone: no angle, and not the header's page caption.
    static const QRegularExpression number("(?<![\\d.\\p{L}])\\d+(?:\\.\\d+)?(?![\\d.°])");
    QStringList order;
    QMap<QString, QList<int>> perSheet;
    QMap<QString, QList<int>> numbers;
    qsizetype sheet = 0;
    for (; sheet < sheets.size() && !isKeySheet(sheets[sheet]); ++sheet) {
        const QString caption = captionOf(sheets[sheet]);
        QVERIFY2(pageCaptioned(caption), qPrintable(headerOf(sheets[sheet])));
        if (order.isEmpty() || order.back() != caption)
            order << caption;
        QString body = sheets[sheet];
        QStringList expected;
        int here = 0;
        for (const auto &m : marker.globalMatch(body)) {
            const int problem = m.captured(1).toInt();
            numbers[caption] << problem;
            ++here;
            for (const KeyLine &line : key[caption].value(problem))
                expected << line.lengths;
        }
        perSheet[caption] << here;
        body.remove(marker);
        QStringList shown;
        for (const auto &m : number.globalMatch(body))
            shown << m.captured();
        QVERIFY2(sorted(shown) == sorted(expected),
                 qPrintable(caption + ": " + shown.join(' ') + " / " + expected.join(' ')));
    }
    for (; sheet < sheets.size(); ++sheet)
        QVERIFY2(isKeySheet(sheets[sheet]), "a worksheet after the key");

    QCOMPARE(order, captionsOf("all"));
    QList<int> oneToCount;
    for (int i = 1; i <= count; ++i)
        oneToCount << i;
    for (const QString &caption : order) {
        QCOMPARE(numbers[caption], oneToCount);
        const QList<int> &held = perSheet[caption];
        for (qsizetype i = 1; i < held.size(); ++i)
            QVERIFY2(i + 1 == held.size() ? held[i] <= held[0] : held[i] == held[0], qPrintable(caption));
        if (count == 1)
            QCOMPARE(held.size(), 1);
        else
            QVERIFY2(held.size() > 1, qPrintable(caption));  // no page fits nine problems on one sheet
    }
}

// Each set's sheets carry its number beside the name field, sets follow one
// another whole, and each draws its own problems: the first set is the lone
// set of the same seed.
void WorksheetTest::setsAreNumberedAndDrawnAfresh() {
    Program menseki;
    QVERIFY(menseki.run({"--worksheet", "1,7", "--count", "6", "--copies", "3", "--seed", "3", "--output", "w.pdf"}));
    QCOMPARE(menseki.exitCode, 0);
    const QStringList sheets = sheetTexts(menseki.path("w.pdf"));
    QVERIFY(menseki.run({"--worksheet", "1,7", "--count", "6", "--seed", "3", "--output", "one.pdf"}));
    QCOMPARE(menseki.exitCode, 0);
    const QStringList lone = sheetTexts(menseki.path("one.pdf"));

    static const QRegularExpression numbered(QStringLiteral("\\s日\\s+No\\. (\\d+)\\s+なまえ"));
    QList<int> sets;
    qsizetype worksheets = 0;
    for (const QString &sheet : sheets) {
        if (isKeySheet(sheet))
            break;
        const auto m = numbered.match(headerOf(sheet));
        QVERIFY2(m.hasMatch(), qPrintable(headerOf(sheet)));
        sets << m.captured(1).toInt();
        ++worksheets;
    }
    const qsizetype perSet = std::count_if(lone.cbegin(), lone.cend(), [](const QString &s) { return !isKeySheet(s); });
    QCOMPARE(worksheets, 3 * perSet);
    for (qsizetype i = 0; i < sets.size(); ++i)
        QCOMPARE(sets[i], int(i / perSet) + 1);
    for (const QString &sheet : lone.mid(0, perSet))
        QVERIFY2(!sheet.contains("No."), qPrintable(headerOf(sheet)));

    const auto lengthsOf = [](const Key &key) {
        QStringList all;
        for (const auto &problems : key)
            for (const auto &lines : problems)
                for (const KeyLine &line : lines)
                    all << line.lengths.join(',') + '=' + line.answer;
        return all;
    };
    const QStringList first = lengthsOf(readKey(sheets, 1));
    QCOMPARE(first, lengthsOf(readKey(lone)));
    QVERIFY(lengthsOf(readKey(sheets, 2)) != first);
    QVERIFY(lengthsOf(readKey(sheets, 3)) != lengthsOf(readKey(sheets, 2)));
    QVERIFY(readKey(sheets, 4).isEmpty());
}

void WorksheetTest::sameSeedSameText() {
    Program menseki;
    const auto text = [&](const QStringList &seed) {
        const QStringList arguments = QStringList{"--worksheet", "all", "--output", "w.pdf"} + seed;
        if (!menseki.run(arguments) || menseki.exitCode != 0)
            return QString();
        return poppler("pdftotext", {"-layout", menseki.path("w.pdf"), "-"});
    };
    const QString first = text({"--seed", "42"});
    QVERIFY(!first.isEmpty());
    QCOMPARE(text({"--seed", "42"}).toUtf8(), first.toUtf8());
    QVERIFY(text({"--seed", "43"}) != first);
    const QString unseeded = text({});
    QVERIFY(!unseeded.isEmpty());
    QVERIFY(text({}) != unseeded);
}

// The Japanese stays text in the embedded Gothic face, and nothing is a picture.
void WorksheetTest::embedsTheJapaneseFaceAndDrawsVectors() {
    Program menseki;
    QVERIFY(menseki.run({"--worksheet", "all", "--count", "1", "--output", "w.pdf"}));
    QCOMPARE(menseki.exitCode, 0);
    const QStringList fonts = poppler("pdffonts", {menseki.path("w.pdf")}).trimmed().split('\n').mid(2);
    QVERIFY(!fonts.isEmpty());
    QVERIFY2(fonts.front().startsWith("IPAPGothic"), qPrintable(fonts.join('\n')));
    static const QRegularExpression embedded("\\s(CID TrueType|TrueType)\\s+\\S+\\s+yes\\s");
    for (const QString &font : fonts)
        QVERIFY2(embedded.match(font).hasMatch(), qPrintable(font));
    const QStringList images = poppler("pdfimages", {"-list", menseki.path("w.pdf")}).trimmed().split('\n');
    QCOMPARE(images.size(), 2);  // the heading and its rule, no image
    QVERIFY(poppler("pdftotext", {menseki.path("w.pdf"), "-"}).contains(QStringLiteral("正方形と長方形の面積")));
}

// By default black on white: the same text, lines, frames and boxes, but
// no fills, so that a sheet takes a small part of the toner its coloured
// print takes; every text at 8 points or more; no picture, only vectors.
void WorksheetTest::printsInInkUnlessAskedForColours() {
    Program menseki;
    const QStringList asked{"--worksheet", "all", "--count", "4", "--seed", "20261222", "--output"};
    QVERIFY(menseki.run(asked + QStringList{"ink.pdf"}));
    QCOMPARE(menseki.exitCode, 0);
    QVERIFY(menseki.run(asked + QStringList{"colours.pdf", "--colour"}));
    QCOMPARE(menseki.exitCode, 0);
    const QString inkText = poppler("pdftotext", {"-layout", menseki.path("ink.pdf"), "-"});
    QVERIFY(!inkText.isEmpty());
    QCOMPARE(inkText, poppler("pdftotext", {"-layout", menseki.path("colours.pdf"), "-"}));

    QVERIFY(QDir(menseki.dir.path()).mkdir("ink") && QDir(menseki.dir.path()).mkdir("colours"));
    const QList<double> ink = inkShares(menseki.path("ink.pdf"), menseki.path("ink"));
    const QList<double> colours = inkShares(menseki.path("colours.pdf"), menseki.path("colours"));
    const QStringList sheets = sheetTexts(menseki.path("ink.pdf"));
    QCOMPARE(ink.size(), sheets.size());
    QCOMPARE(colours.size(), sheets.size());
    QList<double> inkWorksheets, colourWorksheets;
    for (qsizetype i = 0; i < sheets.size(); ++i) {
        const QString what = QStringLiteral("sheet %1: %2 against %3").arg(i + 1).arg(ink[i]).arg(colours[i]);
        QVERIFY2(ink[i] > 0, qPrintable(what));
        if (isKeySheet(sheets[i])) {
            QVERIFY2(ink[i] <= colours[i], qPrintable(what));
            continue;
        }
        QVERIFY2(ink[i] < colours[i] / 3, qPrintable(what));
        inkWorksheets << ink[i];
        colourWorksheets << colours[i];
    }
    qInfo("non-white at 100 dpi, median of %lld worksheet sheets: %.2f %% in ink, %.2f %% in colours",
          qlonglong(inkWorksheets.size()), 100 * median(inkWorksheets), 100 * median(colourWorksheets));
    QVERIFY(median(inkWorksheets) < median(colourWorksheets) / 5);

    for (const QString &pdf : {menseki.path("ink.pdf"), menseki.path("colours.pdf")}) {
        QCOMPARE(poppler("pdfimages", {"-list", pdf}).trimmed().split('\n').size(), 2);  // the heading alone
        static const QRegularExpression word(QStringLiteral("<word [^>]*yMin=\"([\\d.]+)\" [^>]*yMax=\"([\\d.]+)\""));
        qsizetype words = 0;
        for (const auto &m : word.globalMatch(poppler("pdftotext", {"-bbox", pdf, "-"}))) {
            ++words;
            QVERIFY2(m.captured(2).toDouble() - m.captured(1).toDouble() >= 8 - 0.01, qPrintable(m.captured()));
        }
        QVERIFY(words > 100);
    }
}

// A run that succeeds prints nothing on standard error, whether or not the
// session has a runtime folder (root in cron has none).
void WorksheetTest::saysNothingWhenItSucceeds_data() {
    QTest::addColumn<bool>("runtimeFolder");
    QTest::newRow("with a runtime folder") << true;
    QTest::newRow("without one") << false;
}

void WorksheetTest::saysNothingWhenItSucceeds() {
    QFETCH(bool, runtimeFolder);
    Program menseki;
    if (runtimeFolder) {
        QVERIFY(QDir(menseki.dir.path()).mkdir("runtime"));
        QFile::setPermissions(menseki.path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        menseki.setEnvironment("XDG_RUNTIME_DIR", menseki.path("runtime"));
    } else {
        menseki.unsetEnvironment("XDG_RUNTIME_DIR");
    }
    QVERIFY(menseki.run({"--worksheet", "all", "--count", "1", "--output", "w.pdf"}));
    QCOMPARE(menseki.exitCode, 0);
    QCOMPARE(menseki.err, QString());
    QCOMPARE(menseki.out, QByteArray());
}

void WorksheetTest::refusesWhatItCannotWrite_data() {
    QTest::addColumn<QString>("output");
    QTest::newRow("missing folder") << "missing/w.pdf";
    QTest::newRow("a folder by that name") << "folder";
}

void WorksheetTest::refusesWhatItCannotWrite() {
    QFETCH(QString, output);
    Program menseki;
    QVERIFY(QDir(menseki.dir.path()).mkdir("folder"));
    QVERIFY(menseki.run({"--worksheet", "1", "--output", output}));
    QCOMPARE(menseki.exitCode, 1);
    const QStringList lines = menseki.err.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.front().startsWith("menseki: " + output + " に書き出せません。Cannot write " + output + ": "),
             qPrintable(lines.front()));
    QCOMPARE(menseki.entries(), QStringList{"folder"});
    QVERIFY(QDir(menseki.path("folder")).isEmpty());
}

// The old file stays until the new one is complete, and nothing is left beside it.
void WorksheetTest::replacesAFileWhole() {
    Program menseki;
    QFile old(menseki.path("w.pdf"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an old worksheet");
    old.close();
    QVERIFY(menseki.run({"--worksheet", "1", "--output", "w.pdf"}));
    QCOMPARE(menseki.exitCode, 0);
    QCOMPARE(menseki.entries(), QStringList{"w.pdf"});
    QVERIFY(old.open(QIODevice::ReadOnly));
    const QByteArray pdf = old.readAll();
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
}

void WorksheetTest::keepsModeAndOwner_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("read-only for all") << 0444 << false;
    QTest::newRow("the owner's alone") << 0600 << false;
    QTest::newRow("read by the group") << 0640 << false;
    QTest::newRow("behind a symbolic link") << 0444 << true;
}

// A replaced file keeps its permission bits, and its owner and group where
// the system lets the program give them (as root); a symbolic link stays a
// link to the file it named.
void WorksheetTest::keepsModeAndOwner() {
    QFETCH(int, mode);
    QFETCH(bool, throughLink);
    Program menseki;
    const QByteArray file = QFile::encodeName(menseki.path("w.pdf"));
    QFile old(menseki.path("w.pdf"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an old worksheet");
    old.close();
    QCOMPARE(::chmod(file.constData(), mode_t(mode)), 0);
    const bool root = ::geteuid() == 0;
    const uid_t owner = root ? 4242 : ::geteuid();
    const gid_t group = root ? 4343 : ::getegid();
    if (root)
        QCOMPARE(::chown(file.constData(), owner, group), 0);
    if (throughLink)
        QVERIFY(QFile::link("w.pdf", menseki.path("link.pdf")));

    QVERIFY(menseki.run({"--worksheet", "1", "--output", throughLink ? "link.pdf" : "w.pdf"}));
    QCOMPARE(menseki.exitCode, 0);
    QCOMPARE(menseki.err, QString());
    struct stat now {};
    QCOMPARE(::stat(file.constData(), &now), 0);
    QCOMPARE(int(now.st_mode & 07777), mode);
    QCOMPARE(now.st_uid, owner);
    QCOMPARE(now.st_gid, group);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QVERIFY(old.readAll().startsWith("%PDF-"));
    if (throughLink) {
        QCOMPARE(QFileInfo(menseki.path("link.pdf")).symLinkTarget(), menseki.path("w.pdf"));
        QCOMPARE(menseki.entries(), (QStringList{"link.pdf", "w.pdf"}));
    } else {
        QCOMPARE(menseki.entries(), QStringList{"w.pdf"});
    }
}

// What may stand where the PDF is to go, other than a file or a folder.
enum class Target { WillingDevice, FullDevice, LinkToFullDevice, PipeWithReader, PipeLeftByItsReader, Socket };

void WorksheetTest::writesIntoWhatIsNoFile_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("reason");  // after "Cannot write out.pdf: "; empty for no message
    QTest::newRow("a device that takes it") << int(Target::WillingDevice) << 0 << QString();
    QTest::newRow("a device with no room") << int(Target::FullDevice) << 1 << "No space left on device";
    QTest::newRow("a link to such a device") << int(Target::LinkToFullDevice) << 1 << "No space left on device";
    QTest::newRow("a named pipe that is read") << int(Target::PipeWithReader) << 0 << QString();
    QTest::newRow("a named pipe whose reader leaves") << int(Target::PipeLeftByItsReader) << 1 << "Broken pipe";
    QTest::newRow("a socket") << int(Target::Socket) << 1 << "No such device or address";
}

// A device, a named pipe or a socket is written into as it is, and stays
// what it was; a failing write ends the program with its one line and 1.
void WorksheetTest::writesIntoWhatIsNoFile() {
    QFETCH(int, target);
    QFETCH(int, exitCode);
    QFETCH(QString, reason);
    Program menseki;
    const QString out = menseki.path("out.pdf");
    const QByteArray outName = QFile::encodeName(out);
    // Devices of the kinds /dev/null and /dev/full are, in the test's folder.
    const auto device = [&](const QString &path, unsigned minor) {
        return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, minor)) == 0;
    };
    QProcess reader;
    mode_t kind = S_IFCHR;
    QStringList expected{"out.pdf"};  // in the folder afterwards
    switch (Target(target)) {
    case Target::WillingDevice:
    case Target::FullDevice:
        if (!device(out, Target(target) == Target::FullDevice ? 7 : 3))
            QSKIP(qPrintable("no device can be made here (mknod: " + qt_error_string(errno) + ")"));
        break;
    case Target::LinkToFullDevice:
        if (!device(menseki.path("full"), 7))
            QSKIP(qPrintable("no device can be made here (mknod: " + qt_error_string(errno) + ")"));
        QVERIFY(QFile::link("full", out));
        kind = S_IFLNK;
        expected.prepend("full");
        break;
    case Target::PipeWithReader:
    case Target::PipeLeftByItsReader:
        QCOMPARE(::mkfifo(outName.constData(), 0600), 0);
        kind = S_IFIFO;
        if (Target(target) == Target::PipeWithReader) {
            reader.setStandardOutputFile(menseki.path("read.pdf"));
            reader.start("cat", {out});
            expected << "read.pdf";
        } else {
            // Opens the pipe, which waits for the writer, and closes it at once.
            reader.start("sh", {"-c", "exec 3<\"$0\"", out});
        }
        QVERIFY(reader.waitForStarted());
        break;
    case Target::Socket: {
        const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(listening >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(outName.size()) < sizeof address.sun_path);
        std::strcpy(address.sun_path, outName.constData());
        QCOMPARE(::bind(listening, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        ::close(listening);
        kind = S_IFSOCK;
        break;
    }
    }
    QVERIFY(menseki.run({"--worksheet", "all", "--count", "2", "--output", "out.pdf"}));
    QCOMPARE(menseki.exitCode, exitCode);
    if (reason.isEmpty())
        QCOMPARE(menseki.err, QString());
    else
        QCOMPARE(menseki.err, "menseki: out.pdf に書き出せません。Cannot write out.pdf: " + reason + '\n');
    struct stat now {};
    QCOMPARE(::lstat(outName.constData(), &now), 0);
    QCOMPARE(now.st_mode & S_IFMT, kind);
    if (reader.state() != QProcess::NotRunning) {
        QVERIFY(reader.waitForFinished(10000));
        QCOMPARE(reader.exitCode(), 0);
    }
    if (Target(target) == Target::PipeWithReader)
        QVERIFY(poppler("pdfinfo", {menseki.path("read.pdf")}).contains("Pages:"));
    QCOMPARE(menseki.entries(), expected);
}

// "-" is standard output, which then holds the PDF and nothing else; a
// reader that goes away early is a failed write.
void WorksheetTest::writesToStandardOutput() {
    Program menseki;
    QVERIFY(menseki.run({"--worksheet", "1,3", "--seed", "9", "--output", "-"}));
    QCOMPARE(menseki.exitCode, 0);
    QCOMPARE(menseki.err, QString());
    QVERIFY(menseki.out.startsWith("%PDF-"));
    QVERIFY(menseki.out.trimmed().endsWith("%%EOF"));
    QCOMPARE(menseki.entries(), QStringList());
    QFile piped(menseki.path("piped.pdf"));
    QVERIFY(piped.open(QIODevice::WriteOnly));
    piped.write(menseki.out);
    piped.close();
    QVERIFY(menseki.run({"--worksheet", "1,3", "--seed", "9", "--output", "file.pdf"}));
    QCOMPARE(menseki.exitCode, 0);
    const QString text = poppler("pdftotext", {"-layout", menseki.path("file.pdf"), "-"});
    QVERIFY(!text.isEmpty());
    QCOMPARE(poppler("pdftotext", {"-layout", piped.fileName(), "-"}), text);

    QVERIFY(menseki.run({"--worksheet", "all", "--output", "-"}, ":"));
    QCOMPARE(menseki.exitCode, 1);
    QCOMPARE(menseki.err, QStringLiteral("menseki: - に書き出せません。Cannot write -: Broken pipe\n"));
}

// The menu entry's action, run as written there: every page, four problems
// each, today's file in the documents folder, opened with xdg-open.
// The menu entry's action, run as written there on a desktop: every page,
// four problems each, today's file in the documents folder, handed to
// xdg-open.
void WorksheetTest::desktopActionWritesToDocumentsAndOpensIt() {
    QFile desktop(MENSEKI_DESKTOP_FILE);
    QVERIFY(desktop.open(QIODevice::ReadOnly));
    const QString entry = QString::fromUtf8(desktop.readAll());
    const auto action = QRegularExpression("\\[Desktop Action worksheet\\]\\n(?:.*\\n)*?Exec=(.*)\\n").match(entry);
    QVERIFY(action.hasMatch());
    QVERIFY(entry.contains(QStringLiteral("Name[ja]=プリントを作る")));
    QStringList arguments = action.captured(1).split(' ');
    QCOMPARE(arguments.takeFirst(), QStringLiteral("menseki"));

    Program menseki;
    if (!menseki.onDisplay())
        QSKIP("needs the suite's X display, where the desktop's viewer would open");
    QVERIFY(QDir(menseki.dir.path()).mkpath("home/.config") && QDir(menseki.dir.path()).mkdir("bin"));
    menseki.setEnvironment("HOME", menseki.path("home"));
    menseki.setEnvironment("XDG_CONFIG_HOME", menseki.path("home/.config"));
    // A viewer that writes down what it was asked to open.
    QFile viewer(menseki.path("bin/xdg-open"));
    QVERIFY(viewer.open(QIODevice::WriteOnly));
    viewer.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.asked\"\n");
    viewer.close();
    viewer.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    menseki.setEnvironment("PATH", menseki.path("bin") + ':' + qEnvironmentVariable("PATH"));

    QVERIFY(menseki.run(arguments));
    QCOMPARE(menseki.exitCode, 0);
    const QString written = menseki.path(
        QStringLiteral("home/Documents/面積プリント-%1.pdf").arg(QDate::currentDate().toString(Qt::ISODate)));
    QVERIFY2(QFile::exists(written), qPrintable(QDir(menseki.path("home/Documents")).entryList().join(' ')));
    const QStringList sheets = sheetTexts(written);
    const Key key = readKey(sheets);
    QCOMPARE(key.keys(), sorted(captionsOf("all")));
    QVERIFY(readKey(sheets, 1).isEmpty());  // one set, without a number
    for (const auto &problems : key)
        QCOMPARE(problems.size(), 4);
    QFile asked(menseki.path("bin/xdg-open.asked"));
    QTRY_VERIFY(asked.exists() && asked.size() > 0);
    QVERIFY(asked.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = asked.readAll().split('\n');
    QCOMPARE(lines.size(), 2);  // one argument, a line of its own
    QCOMPARE(QUrl::fromEncoded(lines.front()).toLocalFile(), written);
}

// No desktop, or no viewer on it: the file is written all the same, and a
// line says why it did not open, the last one after any of Qt's.
void WorksheetTest::writesWithoutAViewer_data() {
    QTest::addColumn<bool>("onDisplay");
    QTest::newRow("no desktop") << false;
    QTest::newRow("no viewer on the desktop") << true;
}

void WorksheetTest::writesWithoutAViewer() {
    QFETCH(bool, onDisplay);
    Program menseki;
    if (onDisplay && !menseki.onDisplay())
        QSKIP("needs the suite's X display");
    QVERIFY(QDir(menseki.dir.path()).mkdir("empty"));
    menseki.setEnvironment("PATH", menseki.path("empty"));
    QVERIFY(menseki.run({"--worksheet", "2", "--output", "w.pdf", "--open"}));
    QCOMPARE(menseki.exitCode, 0);
    QVERIFY(QFile::exists(menseki.path("w.pdf")));
    const QString line = QStringLiteral("menseki: w.pdf を開くビューアーがありません。No viewer could open w.pdf.\n");
    if (onDisplay)
        QVERIFY2(menseki.err.endsWith(line), qPrintable(menseki.err));
    else
        QCOMPARE(menseki.err, line);
}

QTEST_MAIN(WorksheetTest)
#include "test_worksheet.moc"
