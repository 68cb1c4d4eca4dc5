// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Window name, caption and banner of a page from its number.
#include "numberedpage.h"

#include <cstring>

namespace pages {

NumberedPage::NumberedPage(PageDefinition unit, int number)
    : name_("Form" + std::to_string(number)),
      caption_("面積" + std::to_string(number)),
      banner_(number == 1 ? std::string("ポコナ") : "ポコナ" + std::to_string(number)),
      controls_(unit.window.controls.begin(), unit.window.controls.end()),
      definition_(std::move(unit)) {
    for (toolkit::Control &c : controls_)
        if (definition_.roles.banner && std::strcmp(c.name, definition_.roles.banner) == 0)
            c.caption = banner_.c_str();
    definition_.window.name = name_.c_str();
    definition_.window.caption = caption_.c_str();
    definition_.window.controls = controls_;
}

}  // namespace pages
