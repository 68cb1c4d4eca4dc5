// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Maps the layouts' Japanese Gothic face onto the fonts the machine has.
#include "fonts.h"

#include <QFontDatabase>

#include <cmath>

namespace toolkit {

// "ＭＳ Ｐゴシック" itself where it is installed (Windows has it, under its
// Japanese or its English name); then IPAPGothic, which is metric-compatible
// with it; then the Japanese Gothic faces that Windows and macOS ship; and
// last the free faces of Linux distributions, so that Japanese text never
// lands on a Latin face.
QString gothicFamilyAmong(const QStringList &installed) {
    const QString metricTwin = QStringLiteral("IPAPGothic");  // also when nothing is installed
    const QStringList preferred = {
        QStringLiteral("ＭＳ Ｐゴシック"),     QStringLiteral("MS PGothic"),
        metricTwin,
        QStringLiteral("Menseki Gothic P"),  // IPAPGothic cut down, where the program carries it
        QStringLiteral("メイリオ"),             QStringLiteral("Meiryo"),
        QStringLiteral("游ゴシック"),           QStringLiteral("Yu Gothic"),
        QStringLiteral("ヒラギノ角ゴ ProN"),    QStringLiteral("Hiragino Kaku Gothic ProN"),
        QStringLiteral("IPAGothic"),            QStringLiteral("VL PGothic"),
        QStringLiteral("Noto Sans CJK JP"),     QStringLiteral("Source Han Sans JP"),
        QStringLiteral("TakaoPGothic"),
    };
    for (const QString &f : preferred)
        if (installed.contains(f, Qt::CaseInsensitive))
            return f;
    return metricTwin;
}

namespace {

// Only the first face installed is named: every family named in a font costs
// Qt a fallback search at start-up, and a missing one the most. The installed
// families are looked up in Qt's list as they stand, without
// QFontDatabase::hasFamily's alias resolution through fontconfig.
const QString &gothicFamily() {
    static const QString family = gothicFamilyAmong(QFontDatabase::families());
    return family;
}

}  // namespace

FontSpec defaultFontSpec() { return {9, Weight::Regular}; }

QFont layoutFont(FontSpec wanted) {
    if (!wanted.isSet())
        wanted = defaultFontSpec();
    QFont font;
    font.setFamily(gothicFamily());
    font.setPixelSize(int(std::lround(wanted.points * 96.0 / 72.0)));
    font.setBold(wanted.weight == Weight::Bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace toolkit
