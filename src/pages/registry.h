// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The list of exercise pages that the contents page offers.
#pragma once

#include <span>

namespace pages {

struct PageDefinition;

struct PageEntry {
    const char *number;                     // the page's place in the list: its contents button's caption
    const char *unit;                       // the name of its unit in the list ("page01")
    const PageDefinition &(*definition)();  // its table, formulas and topic, built on first use
};

// The program's pages, in the contents page's order (MENSEKI_PAGES in
// src/pages/CMakeLists.txt).
std::span<const PageEntry> pageEntries();

}  // namespace pages
