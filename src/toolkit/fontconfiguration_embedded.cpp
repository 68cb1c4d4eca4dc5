// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the system offers no Japanese face (the browser): the program's own,
// IPAPGothic cut down (or whole), carried as a resource and registered before first use.
#include "fonts.h"

#include <QFontDatabase>

namespace toolkit {

FontConfigurationLoader::FontConfigurationLoader() = default;

FontConfigurationLoader::~FontConfigurationLoader() = default;

void FontConfigurationLoader::wait() {
    static const bool registered =
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/japanese-gothic.ttf")) >= 0;
    Q_UNUSED(registered);
}

}  // namespace toolkit
