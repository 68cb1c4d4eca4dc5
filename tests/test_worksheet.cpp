// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Worksheets as a teacher gets them: the program run with --worksheet and no
// display, its PDF read back with poppler's pdftotext, pdfinfo and pdffonts,
// and every answer in its key checked against the page's own grading.
#include "exercisepage.h"
#include "random.h"
#include "registry.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstring>

namespace {

// The program with no display of any kind, in a folder of its own.
class Program {
public:
    Program() {
        environment_ = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"})
            environment_.remove(name);
        // Qt warns on standard error without a runtime folder; the errors
        // under test are to stand there alone.
        QDir(dir.path()).mkdir("runtime");
        QFile::setPermissions(path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment_.insert("XDG_RUNTIME_DIR", path("runtime"));
    }

    QString path(const QString &name) const { return dir.filePath(name); }
    void setEnvironment(const QString &name, const QString &value) { environment_.insert(name, value); }

    // Runs menseki with `arguments`; false when it did not end by itself.
    bool run(const QStringList &arguments) {
        QProcess process;
        process.setProcessEnvironment(environment_);
        process.setWorkingDirectory(dir.path());
        process.start(MENSEKI_EXECUTABLE, arguments);
        const bool ended = process.waitForFinished(60000);
        if (!ended) {
            process.kill();
            process.waitForFinished();
        }
        exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        err = QString::fromUtf8(process.readAllStandardError());
        return ended;
    }

    QTemporaryDir dir;
    int exitCode = -1;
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

QString headerOf(const QString &sheet) { return sheet.trimmed().section('\n', 0, 0).trimmed(); }
bool isKeySheet(const QString &sheet) { return headerOf(sheet) == QStringLiteral("こたえ"); }
// "面積3" from a worksheet's header.
QString captionOf(const QString &sheet) { return headerOf(sheet).section(' ', 0, 0); }

// One line of the answer key: a slot of a problem.
struct KeyLine {
    int slot;
    QStringList lengths;
    QString answer;
};
// Page caption → problem number → its lines.
using Key = QMap<QString, QMap<int, QList<KeyLine>>>;

Key readKey(const QStringList &sheets) {
    static const QRegularExpression title(QStringLiteral("^(面積\\d+)\\s"));
    static const QRegularExpression line(
        QStringLiteral("^(?:\\((\\d+)\\))?\\s*(上|下)?\\s*([\\d.]+(?:, [\\d.]+)*)\\s+(\\S+) ｃ㎡$"));
    Key key;
    QString caption;
    int problem = 0;
    for (const QString &sheet : sheets) {
        if (!isKeySheet(sheet))
            continue;
        for (const QString &raw : sheet.split('\n').mid(1)) {
            const QString text = raw.trimmed();
            if (const auto m = title.match(text); m.hasMatch()) {
                caption = m.captured(1);
            } else if (const auto m = line.match(text); m.hasMatch()) {
                if (!m.captured(1).isEmpty())
                    problem = m.captured(1).toInt();
                key[caption][problem].append(
                    {m.captured(2) == QStringLiteral("下") ? 1 : 0, m.captured(3).split(", "), m.captured(4)});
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

// A problem as the page itself draws and grades it: the boxes a pupil sees
// after the draw, the answers, and which boxes each slot's formula reads.
struct Drawn {
    QStringList lengths;
    QStringList answers;
    QList<QStringList> readBySlot;
};

std::vector<Drawn> drawLikeThePage(const pages::PageDefinition &def, int digits, int count,
                                   pages::RandomSource &random) {
    pages::ExercisePage page(def, random);
    const auto draw = std::ranges::find(def.draws, digits, &pages::Draw::length);
    const pages::Draw &d = draw != def.draws.end() ? *draw : def.draws.front();
    std::vector<QLineEdit *> shown;
    for (const toolkit::Control &c : def.window.controls) {
        const bool answer =
            std::ranges::any_of(def.problems, [&](const pages::Slot &s) { return !std::strcmp(s.answer, c.name); });
        if (c.kind == toolkit::Kind::TextBox && !answer && !c.isCamouflaged() && !page.box(c.name)->isHidden())
            shown.push_back(page.box(c.name));
    }
    const auto answers = [&] {
        page.grade();
        QStringList texts;
        for (const pages::Slot &s : def.problems)
            texts << page.label(s.answerLabel)->text();
        return texts;
    };

    std::vector<Drawn> problems;
    for (int i = 0; i < count; ++i) {
        page.draw(d);
        Drawn p{{}, answers(), QList<QStringList>(qsizetype(def.problems.size()))};
        for (QLineEdit *box : shown) {
            p.lengths << box->text();
            // A box that a slot's formula reads changes its answer when it
            // changes: to one digit, which every maximum length lets in.
            const QString drawn = box->text();
            box->setText(drawn == "2" ? "3" : "2");
            const QStringList changed = answers();
            box->setText(drawn);
            for (qsizetype s = 0; s < changed.size(); ++s)
                if (changed[s] != p.answers[s])
                    p.readBySlot[s] << drawn;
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
    void sheetsHoldTheirProblems_data();
    void sheetsHoldTheirProblems();
    void sameSeedSameText();
    void embedsTheJapaneseFaceAndDrawsVectors();
    void refusesWhatItCannotWrite_data();
    void refusesWhatItCannotWrite();
    void replacesAFileWhole();
    void desktopActionWritesToDocumentsAndOpensIt();
    void writesWithoutAViewer();
};

void WorksheetTest::keyIsThePagesOwnGrading_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("count");
    QTest::addColumn<quint64>("seed");
    QTest::newRow("every page") << "all" << 1 << 3 << quint64(42);
    QTest::newRow("two digits where a page has them") << "1,2,3,4" << 2 << 5 << quint64(2026);
    QTest::newRow("in the order asked") << "8,1" << 1 << 2 << quint64(18446744073709551615ULL);
}

// With a seed the problems are the pages' own draws from that seed, page
// after page in the order asked; the key lists each slot's lengths and the
// answer that the page's grading computes from them.
void WorksheetTest::keyIsThePagesOwnGrading() {
    QFETCH(QString, list);
    QFETCH(int, digits);
    QFETCH(int, count);
    QFETCH(quint64, seed);

    Program menseki;
    QVERIFY(menseki.run({"--worksheet", list, "--count", QString::number(count), "--digits", QString::number(digits),
                         "--seed", QString::number(seed), "--output", "w.pdf"}));
    QCOMPARE(menseki.exitCode, 0);
    const Key key = readKey(sheetTexts(menseki.path("w.pdf")));
    const QStringList captions = captionsOf(list);
    QCOMPARE(key.keys(), sorted(captions));

    pages::SeededRandom random(seed);
    for (const QString &caption : captions) {
        const pages::PageDefinition &def = *pageCaptioned(caption);
        const std::vector<Drawn> drawn = drawLikeThePage(def, digits, count, random);
        QCOMPARE(key[caption].size(), count);
        for (int i = 0; i < count; ++i) {
            const QList<KeyLine> lines = key[caption].value(i + 1);
            const Drawn &p = drawn[size_t(i)];
            const QString where = QStringLiteral("%1 (%2)").arg(caption).arg(i + 1);
            QCOMPARE(lines.size(), p.answers.size());
            QStringList all;
            for (qsizetype s = 0; s < lines.size(); ++s) {
                QCOMPARE(lines[s].slot, s);
                QVERIFY2(lines[s].answer == p.answers[s], qPrintable(where));
                all << lines[s].lengths;
                // With two slots each lists every length its own formula
                // reads (a length that neither reads may stand with either).
                QStringList listed = lines[s].lengths;
                for (const QString &read : p.readBySlot[s])
                    QVERIFY2(listed.removeOne(read), qPrintable(where + " reads " + read));
            }
            QVERIFY2(sorted(all) == sorted(p.lengths), qPrintable(where));
        }
    }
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
    QCOMPARE(QDir(menseki.dir.path()).entryList(QDir::Files), QStringList());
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
    QCOMPARE(QDir(menseki.dir.path()).entryList(QDir::Files), QStringList{"w.pdf"});
    QVERIFY(old.open(QIODevice::ReadOnly));
    const QByteArray pdf = old.readAll();
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
}

// The menu entry's action, run as written there: every page, four problems
// each, today's file in the documents folder, opened with xdg-open.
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
    const Key key = readKey(sheetTexts(written));
    QCOMPARE(key.keys(), sorted(captionsOf("all")));
    for (const auto &problems : key)
        QCOMPARE(problems.size(), 4);
    QFile asked(menseki.path("bin/xdg-open.asked"));
    QTRY_VERIFY(asked.exists() && asked.size() > 0);
    QVERIFY(asked.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(asked.readAll()), written + '\n');
}

// No xdg-open to be found: the file is written all the same, and a line says
// why it did not open.
void WorksheetTest::writesWithoutAViewer() {
    Program menseki;
    QVERIFY(QDir(menseki.dir.path()).mkdir("empty"));
    menseki.setEnvironment("PATH", menseki.path("empty"));
    QVERIFY(menseki.run({"--worksheet", "2", "--output", "w.pdf", "--open"}));
    QCOMPARE(menseki.exitCode, 0);
    QVERIFY(QFile::exists(menseki.path("w.pdf")));
    QCOMPARE(menseki.err, QStringLiteral("menseki: w.pdf を開くビューアーがありません。No viewer could open w.pdf.\n"));
}

QTEST_MAIN(WorksheetTest)
#include "test_worksheet.moc"
