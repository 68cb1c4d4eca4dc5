// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The list of exercise pages that the contents page offers.
#pragma once

#include "layout.h"

#include <span>

namespace pages {

struct PageDefinition;

struct PageEntry {
    const char *number;              // caption of the contents page's button
    const char *topic;               // caption of the label beside it
    toolkit::FontSpec topicFont;
    const PageDefinition &(*definition)();  // nullptr while the page is not built yet
};

// Pages 1 to 10, in order.
std::span<const PageEntry> pageEntries();

}  // namespace pages
