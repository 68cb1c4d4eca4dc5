// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Maps the layouts' Japanese Gothic face onto the fonts a Debian machine has.
#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <cmath>

#include <fontconfig/fontconfig.h>

namespace toolkit {

namespace {

// IPAPGothic is metric-compatible with the face the layouts were drawn with;
// the others stand in for it so that Japanese text never lands on a Latin
// face. Only the first one installed is named: every family named in a font
// costs Qt a fallback search at start-up, and a missing one the most. The
// installed families are looked up in Qt's list as they stand, without
// QFontDatabase::hasFamily's alias resolution through fontconfig.
const QString &gothicFamily() {
    static const QString family = [] {
        const QStringList preferred = {
            QStringLiteral("IPAPGothic"),        QStringLiteral("IPAGothic"),
            QStringLiteral("VL PGothic"),        QStringLiteral("Noto Sans CJK JP"),
            QStringLiteral("Source Han Sans JP"), QStringLiteral("TakaoPGothic"),
        };
        const QStringList installed = QFontDatabase::families();
        for (const QString &f : preferred)
            if (installed.contains(f, Qt::CaseInsensitive))
                return f;
        return preferred.front();
    }();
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

FontConfigurationLoader::FontConfigurationLoader() : thread_([] { FcInit(); }) {}

FontConfigurationLoader::~FontConfigurationLoader() { wait(); }

void FontConfigurationLoader::wait() {
    if (thread_.joinable())
        thread_.join();
}

}  // namespace toolkit
