// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the worksheets go, which draws they follow, and opening them.
#include "printcommand.h"

#include "desktopsession.h"
#include "random.h"
#include "worksheet.h"

#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <cstdio>
#include <memory>

namespace shell {

namespace {

// The file to write: --output as given ("-" is standard output), or today's
// name in the documents folder, made if it is missing. Nothing from outside
// the program takes part but the file name given and the desktop's documents
// folder.
QString outputPath(const CommandLine::Worksheet &asked) {
    if (!asked.inDocuments)
        return asked.output.empty() ? QStringLiteral("worksheet.pdf") : QString::fromStdString(asked.output);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("面積プリント-%1.pdf").arg(QDate::currentDate().toString(Qt::ISODate)));
}

}  // namespace

bool printsOffscreen(const CommandLine::Worksheet &asked) { return !(asked.open && hasDesktopSession()); }

int printWorksheet(const CommandLine::Worksheet &asked) {
    const worksheet::Request request{.pages = worksheet::pagesFromList(QString::fromStdString(asked.pages)),
                                     .count = asked.count,
                                     .digits = asked.digits,
                                     .copies = asked.copies,
                                     .colours = asked.colours};
    std::unique_ptr<pages::RandomSource> random;
    if (asked.seed)
        random = std::make_unique<pages::SeededRandom>(*asked.seed);
    else
        random = std::make_unique<pages::ClockRandom>();

    const QString path = outputPath(asked);
    QString error;
    const bool written = worksheet::writeOutput(
        [&](QIODevice &out) { return worksheet::writePdf(request, *random, out); }, path, &error);
    if (!written) {
        std::fprintf(stderr, "menseki: %s\n", qPrintable(error));
        return 1;
    }
    // Qt's desktop services hand the file to the viewer that the desktop
    // names for it (on Linux and the BSDs through xdg-open).
    if (asked.open && !(hasDesktopSession() &&
                        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()))))
        std::fprintf(stderr, "menseki: %s\n",
                     qPrintable(QStringLiteral("%1 を開くビューアーがありません。No viewer could open %1.").arg(path)));
    return 0;
}

}  // namespace shell
