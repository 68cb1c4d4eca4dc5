// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The labels every exercise page draws alike. A page's table gives only their
// names and places (and a mark's layout caption and size); their look is here,
// with the fonts of the topic label that the contents page shows for a page.
#pragma once

#include "layout.h"
#include "palette.h"

namespace pages {

inline constexpr toolkit::FontSpec kTopic{12, toolkit::Weight::Bold};
inline constexpr toolkit::FontSpec kLongTopic{11.25, toolkit::Weight::Bold};  // the topics that fill their label

// "ｃｍ" beside a length, on the window's blue.
constexpr toolkit::Control lengthUnit(const char *name, toolkit::Twips t) {
    return toolkit::label(name, t, "ｃｍ").back(palette::kBlue).centred().bold(12);
}

// "ｃ㎡" beside an area, on the window's blue.
constexpr toolkit::Control areaUnit(const char *name, toolkit::Twips t) {
    return toolkit::label(name, t, "ｃ㎡").back(palette::kBlue).centred().bold(12);
}

// A slot's answer label, which grows with the answer it shows.
constexpr toolkit::Control answerLabel(const char *name, toolkit::Twips t) {
    return toolkit::label(name, t).back(palette::kGreen).bordered().centred().autoSize().bold(12);
}

// A slot's mark label: "○" or "×" in red.
constexpr toolkit::Control markLabel(const char *name, toolkit::Twips t, const char *caption, double points) {
    return toolkit::label(name, t, caption).back(palette::kGreen).fore(palette::kRed).bordered().centred().autoSize().bold(points);
}

}  // namespace pages
