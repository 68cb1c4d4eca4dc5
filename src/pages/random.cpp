// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The clock-seeded generator of the program and the seeded one of worksheets.
#include "random.h"

#include <chrono>

namespace pages {

namespace {

// The top 53 bits, scaled: exactly uniform on the doubles k / 2^53, never 1.
double uniform(std::mt19937_64 &engine) { return double(engine() >> 11) * 0x1.0p-53; }

}  // namespace

void ClockRandom::reseed() {
    engine_.seed(std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                 std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
}

double ClockRandom::next() { return uniform(engine_); }

double SeededRandom::next() { return uniform(engine_); }

}  // namespace pages
