// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where Qt's fonts do not come through fontconfig: nothing to read ahead.
#include "fonts.h"

namespace toolkit {

FontConfigurationLoader::FontConfigurationLoader() = default;

FontConfigurationLoader::~FontConfigurationLoader() = default;

void FontConfigurationLoader::wait() {}

}  // namespace toolkit
