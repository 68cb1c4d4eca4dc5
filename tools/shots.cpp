// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a picture of the contents page and of every page after a draw (and
// with its hint held, and with --answers its answers shown) into a folder, for
// the README and for reviewing layouts.
#include "application.h"
#include "contentspage.h"
#include "exercisepage.h"
#include "random.h"
#include "registry.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <cstdio>

namespace {

void holdMouse(QWidget *w, QEvent::Type type) {
    const QPointF at = QRectF(w->rect()).center();
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

bool save(QWidget *w, const QDir &dir, const QString &name) {
    QCoreApplication::processEvents();
    const bool ok = w->grab().save(dir.filePath(name));
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(dir.filePath(name)));
    return ok;
}

}  // namespace

int main(int argc, char **argv) {
    shell::Application app(argc, argv);  // set up as the program's own
    const bool answers = argc == 3 && QByteArray(argv[2]) == "--answers";
    if (argc != 2 && !answers) {
        std::fprintf(stderr, "usage: menseki_shots FOLDER [--answers]\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral(".")))
        return 1;
    bool ok = true;
    {
        shell::ContentsPage contents;
        contents.showCentred();
        ok &= save(&contents, dir, QStringLiteral("contents.png"));
    }
    // The same problems on every run, so that the pictures only change when a layout does.
    pages::SeededRandom random(20261222);
    const auto entries = pages::pageEntries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const pages::PageDefinition &def = entries[i].definition();
        pages::ExercisePage page(def, random);
        page.showCentred();
        // A draw, then the first problem answered right and the rest left empty.
        page.button(def.draws.front().button)->click();
        page.button(def.roles.grade)->click();
        const pages::Slot &first = def.problems.front();
        page.box(first.answer)->setText(page.label(first.answerLabel)->text());
        page.button(def.roles.grade)->click();
        const QString stem = QStringLiteral("page%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        ok &= save(&page, dir, stem + QStringLiteral(".png"));
        if (def.roles.hint) {
            QWidget *hint = page.button(def.roles.hint);
            holdMouse(hint, QEvent::MouseButtonPress);
            ok &= save(&page, dir, stem + QStringLiteral("-hint.png"));
            holdMouse(hint, QEvent::MouseButtonRelease);
        }
        if (answers) {
            QWidget *check = page.button(def.roles.check);
            holdMouse(check, QEvent::MouseButtonPress);
            ok &= save(&page, dir, stem + QStringLiteral("-answers.png"));
            holdMouse(check, QEvent::MouseButtonRelease);
        }
    }
    return ok ? 0 : 1;
}
