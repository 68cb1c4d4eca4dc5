// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The web benchmark's baseline: a bare Qt Widgets window of page 1's size
// showing one line of Japanese text in the program's embedded face, built
// and served as the program is, and shown as the program shows its windows:
// the page's canvas gets the window's size scaled to the tab, in the middle
// of it, and Qt the scale as the screen's factor (toolkit::fitPageTo).
#include "firstpaint.h"
#include "fonts.h"
#include "pagescale.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

int main(int argc, char **argv) {
    toolkit::FontConfigurationLoader fonts;
    QApplication app(argc, argv);
    fonts.wait();
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("面積1"));
    window.resize(461, 467);
    auto *label = new QLabel(QStringLiteral("ポコナ"), &window);
    label->setFont(toolkit::layoutFont({16, toolkit::Weight::Bold}));
    label->move(16, 8);
    toolkit::fitPageTo(&window);
    window.move(QGuiApplication::primaryScreen()->geometry().topLeft());
    window.show();
    toolkit::reportFirstPaint(&window);
    return app.exec();
}
