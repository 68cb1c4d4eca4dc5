// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The random numbers behind the draws.
#pragma once

#include <cstdint>
#include <random>

namespace pages {

// Doubles uniform in [0, 1). The program's source reseeds from the clock on
// each draw click; tests give a fixed sequence instead.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    virtual double next() = 0;
};

class ClockRandom : public RandomSource {
public:
    void reseed() override;
    double next() override;

private:
    std::mt19937_64 engine_{std::random_device{}()};
};

}  // namespace pages
