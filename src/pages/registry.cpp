// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pages 1 to 10 with the topics that the contents page names.
#include "registry.h"

#include "pagedefinitions.h"

namespace pages {

namespace {

using toolkit::Weight;

constexpr toolkit::FontSpec kTopic{12, Weight::Bold};
constexpr toolkit::FontSpec kLongTopic{11.25, Weight::Bold};

constexpr PageEntry kPages[] = {
    {"1", "正方形と長方形の面積", kLongTopic, page01},
    {"2", "三角形の面積", kTopic, page02},
    {"3", "円の面積", kTopic, page03},
    {"4", "台形と平行四辺形の面積", kLongTopic, page04},
    {"5", "応用問題", kTopic, page05},
    {"6", "応用問題", kTopic, page06},
    {"7", "応用問題（難）", kTopic, page07},
    {"8", "応用問題（難）", kTopic, page08},
    {"9", "応用問題（難）", kTopic, page09},
    {"10", "応用問題（難）", kTopic, page10},
};

}  // namespace

std::span<const PageEntry> pageEntries() { return kPages; }

}  // namespace pages
