// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A page unit's definition numbered by its place in the list of pages.
#pragma once

#include "exercisepage.h"

#include <string>
#include <vector>

namespace pages {

// What a page's number decides: its window's name ("Form4"), its caption
// ("面積4") and its banner's caption ("ポコナ4"; "ポコナ" alone on page 1).
// Built once for the program's life: the definition points into it.
class NumberedPage {
public:
    NumberedPage(PageDefinition unit, int number);
    NumberedPage(const NumberedPage &) = delete;
    NumberedPage &operator=(const NumberedPage &) = delete;

    const PageDefinition &definition() const { return definition_; }

private:
    std::string name_, caption_, banner_;
    std::vector<toolkit::Control> controls_;
    PageDefinition definition_;
};

// The definition of `unit` at place `number`, built on first use.
template <PageDefinition (*unit)(), int number> const PageDefinition &numbered() {
    static const NumberedPage page(unit(), number);
    return page.definition();
}

}  // namespace pages
