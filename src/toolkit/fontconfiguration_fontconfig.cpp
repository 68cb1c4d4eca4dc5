// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading fontconfig's configuration ahead of Qt, which reads its fonts through it.
#include "fonts.h"

#include <fontconfig/fontconfig.h>

namespace toolkit {

FontConfigurationLoader::FontConfigurationLoader() : thread_([] { FcInit(); }) {}

FontConfigurationLoader::~FontConfigurationLoader() { wait(); }

void FontConfigurationLoader::wait() {
    if (thread_.joinable())
        thread_.join();
}

}  // namespace toolkit
