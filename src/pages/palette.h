// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the exercise pages, written as the layouts give them (&H00BBGGRR&).
#pragma once

#include <cstdint>

namespace pages::palette {

inline constexpr std::uint32_t kBlue = 0x00FFC0C0;    // window; unit labels
inline constexpr std::uint32_t kGreen = 0x00C0FFC0;   // buttons, answer and mark labels, figure panels
inline constexpr std::uint32_t kPink = 0x00FFC0FF;    // exit and hint buttons
inline constexpr std::uint32_t kHelp = 0x00FF80FF;    // help labels
inline constexpr std::uint32_t kBanner = 0x0080FF80;  // banner label
inline constexpr std::uint32_t kRed = 0x000000FF;     // marks, red hint lines
inline constexpr std::uint32_t kHintYellow = 0x00C0FFFF;  // hint texts of pages 5 to 7
inline constexpr std::uint32_t kHintCyan = 0x00FFFFC0;    // hint texts of pages 8 to 10
inline constexpr std::uint32_t kWhite = 0x00FFFFFF;
inline constexpr std::uint32_t kBlack = 0x00000000;

}  // namespace pages::palette
