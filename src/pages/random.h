// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The random numbers behind the draws.
#pragma once

#include <cstdint>
#include <random>

namespace pages {

// Doubles uniform in [0, 1). The program's source reseeds from the clock on
// each draw click; a printed worksheet may follow a seed instead, and tests
// give a fixed sequence.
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

// The same sequence from the same seed on every run and every machine: a draw
// click does not reseed it.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    void reseed() override {}
    double next() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace pages
