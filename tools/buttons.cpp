// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes where the buttons stand that a check clicking the real program's
// windows needs: for page 1 its contents button, its first draw button, its
// first answer box, its grade and exit buttons, for the contents page its
// home-page and exit buttons, each found by its role. One line a control:
// the window's caption, the role, and the control's centre in the window's
// pixels, separated by tabs.
#include "application.h"
#include "contentspage.h"
#include "exercisepage.h"
#include "random.h"
#include "registry.h"

#include <QFile>
#include <QPushButton>

#include <cstdio>

namespace {

QByteArray row(const QWidget &window, const char *role, const QWidget *button) {
    const QPoint centre = button->mapTo(&window, button->rect().center());
    return QStringLiteral("%1\t%2\t%3\t%4\n")
        .arg(window.windowTitle(), QLatin1String(role))
        .arg(centre.x())
        .arg(centre.y())
        .toUtf8();
}

}  // namespace

int main(int argc, char **argv) {
    shell::Application app(argc, argv);  // set up as the program's own
    if (argc != 2) {
        std::fprintf(stderr, "usage: menseki_buttons FILE\n");
        return 2;
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    // Shown, as the program shows them, so that every place is final.
    pages::SeededRandom random(1);
    const pages::PageDefinition &first = pages::pageEntries().front().definition();
    pages::ExercisePage page(first, random);
    page.showCentred();
    shell::ContentsPage contents;
    contents.showCentred();
    QCoreApplication::processEvents();
    out.write(row(page, "contents", page.button(first.roles.contents)));
    out.write(row(page, "draw", page.button(first.draws.front().button)));
    out.write(row(page, "answer", page.box(first.problems.front().answer)));
    out.write(row(page, "grade", page.button(first.roles.grade)));
    out.write(row(page, "pageExit", page.button(first.roles.exit)));
    out.write(row(contents, "homePage", contents.homePageButton()));
    out.write(row(contents, "exit", contents.exitButton()));
    return out.flush() ? 0 : 1;
}
