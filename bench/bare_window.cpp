// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up baseline: a bare Qt Widgets window of page 1's size showing one
// line of Japanese text in the same face ("empty" as argument: no text at all).
#include "firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("面積1"));
    window.resize(461, 467);
    if (argc < 2 || std::strcmp(argv[1], "empty") != 0) {
        auto *label = new QLabel(QStringLiteral("ポコナ"), &window);
        QFont font(QStringLiteral("IPAPGothic"));
        font.setPixelSize(21);
        label->setFont(font);
        label->move(16, 8);
    }
    window.show();
    toolkit::reportFirstPaint(&window);
    return app.exec();
}
