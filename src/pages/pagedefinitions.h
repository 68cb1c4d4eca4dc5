// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The ten exercise pages, each defined in its own unit.
#pragma once

#include "exercisepage.h"

namespace pages {

const PageDefinition &page01();
const PageDefinition &page02();
const PageDefinition &page03();
const PageDefinition &page04();
const PageDefinition &page05();
const PageDefinition &page06();
const PageDefinition &page07();
const PageDefinition &page08();
const PageDefinition &page09();
const PageDefinition &page10();

}  // namespace pages
