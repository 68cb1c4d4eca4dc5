// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Twips of the window layout and the device-independent pixels Qt works in.
#pragma once

#include <cmath>

namespace browser::twips {

inline constexpr int kPerPixel = 15;  // 1440 twips to the inch at 96 dpi

inline int toPixels(int twips) { return int(std::lround(double(twips) / kPerPixel)); }
inline constexpr int fromPixels(int pixels) { return pixels * kPerPixel; }

}  // namespace browser::twips
