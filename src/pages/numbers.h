// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The number rules of every page: reading lengths, writing areas, drawing digits.
#pragma once

#include <QString>

#include <stdexcept>

namespace pages {

// The number at the start of a text, 0 when there is none. Blanks, tabs and
// line feeds are dropped wherever they stand; then an optional sign, digits
// with at most one ".", and an optional exponent ("E" or "e", sign, digits)
// are read up to the first character that does not fit. The decimal point is
// always ".". A magnitude beyond the range of a double reads as infinity,
// except up to 1.79769313486232E+308, the display text of the largest double,
// which reads as that double.
double lenientNumber(const QString &text);

// The display text of a finite double: rounded to 15 significant digits, in
// plain decimal form without trailing zeros ("0.5", "-3", "78.5"); zero,
// negative zero included, is "0". Magnitudes of 1E15 and more, and below
// 1E-15, are written with an exponent: "1E+15", "1.5E+20", "2.5E-16".
QString numberText(double x);

// The digits that a draw writes for a random u in [0, 1): u x 1000 rounded to
// the nearest integer, halfway going to the even neighbour, in 0 ... 1000.
int drawnValue(double u);

// Raised by checked arithmetic when a computation leaves the range of a double.
class ArithmeticFault : public std::runtime_error {
public:
    ArithmeticFault() : std::runtime_error("arithmetic overflow") {}
};

// A double whose every operation is checked: a result that is infinite or not
// a number raises ArithmeticFault, so a page never shows or grades against one.
class Real {
public:
    constexpr Real(double v) : v_(v) {}  // NOLINT: constants of the formulas convert implicitly
    constexpr double value() const { return v_; }

    friend Real operator+(Real a, Real b) { return checked(a.v_ + b.v_); }
    friend Real operator-(Real a, Real b) { return checked(a.v_ - b.v_); }
    friend Real operator*(Real a, Real b) { return checked(a.v_ * b.v_); }
    friend Real operator/(Real a, Real b) { return checked(a.v_ / b.v_); }

    static Real checked(double v);

private:
    double v_;
};

}  // namespace pages
