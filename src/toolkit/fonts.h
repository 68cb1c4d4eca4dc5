// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one font face and the mapping of layout point sizes to pixels.
#pragma once

#include "layout.h"

#include <QFont>
#include <QStringList>

#include <thread>

namespace toolkit {

// "ＭＳ Ｐゴシック" at the given size, as the nearest installed Japanese Gothic.
// Point sizes become pixel sizes at 96 dpi so that Qt's high-DPI scaling
// keeps every page in proportion.
QFont layoutFont(FontSpec wanted);

// The font of controls whose layout names none.
FontSpec defaultFontSpec();

// The family that stands for "ＭＳ Ｐゴシック" among the `installed` ones: the
// face itself, or else the nearest Japanese Gothic, or IPAPGothic when none is.
QString gothicFamilyAmong(const QStringList &installed);

// Reads the system's font configuration (fontconfig's files and font list,
// the largest single cost of showing the first page) on a thread of its own
// while the application starts up. wait() returns once it has been read;
// call it before the first font is used. Made before the QApplication.
// Where Qt reads no fontconfig (Windows, macOS, or a build without it) there
// is nothing to read ahead and it does nothing: fontconfiguration_*.cpp.
class FontConfigurationLoader {
public:
    FontConfigurationLoader();
    ~FontConfigurationLoader();
    FontConfigurationLoader(const FontConfigurationLoader &) = delete;
    FontConfigurationLoader &operator=(const FontConfigurationLoader &) = delete;

    void wait();

private:
    std::thread thread_;
};

}  // namespace toolkit
