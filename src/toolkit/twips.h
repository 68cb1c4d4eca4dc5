// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Twips, the unit the layouts are written in, and the device-independent
// pixels Qt works in.
#pragma once

namespace toolkit {

// At 96 dpi a pixel is 15 twips (1440 to the inch). A length in twips becomes
// whole pixels by dropping what is left over: every place and size of every
// window is converted so, and the pictures are drawn from them.
inline constexpr int kTwipsPerPixel = 15;

constexpr int pixels(int twips) { return twips / kTwipsPerPixel; }
constexpr int twips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace toolkit
