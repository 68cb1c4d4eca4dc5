// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes numberText: every finite double gets a well-formed display text,
// rounded as glibc's printf rounds it, that lenientNumber reads back to a
// double with the same display text.
#include "numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void fail(const char *what, double x, const std::string &text) {
    std::fprintf(stderr, "numberText(%a = %.17g) = \"%s\": %s\n", x, x, text.c_str(), what);
    std::abort();
}

// Each record of the input is a mode byte and eight payload bytes. Raw bit
// patterns rarely land on the places where rounding or the choice of form
// changes, so two modes aim there: a few ulps around a power of ten, and
// decimals of 16 or 17 digits, whose 15-digit rounding may be a tie or carry.
constexpr size_t kRecord = 9;

double recordValue(const uint8_t *p) {
    uint64_t payload;
    std::memcpy(&payload, p + 1, sizeof payload);
    const bool negative = p[0] & 0x80;
    double x = 0;
    switch (p[0] % 3) {
    case 0:
        std::memcpy(&x, &payload, sizeof x);
        return x;
    case 1: {
        const int power = int(payload % 650) - 325;
        const int steps = int(int8_t(payload >> 16));
        char text[16];
        std::snprintf(text, sizeof text, "1e%d", power);
        x = std::strtod(text, nullptr);
        for (int i = 0; i < std::abs(steps); ++i)
            x = std::nextafter(x, steps < 0 ? 0.0 : HUGE_VAL);
        break;
    }
    default: {
        const unsigned long long mantissa = (payload >> 10) % 100000000000000000ULL;
        const int exponent = int(payload & 0x3FF) % 660 - 340;
        char text[48];
        std::snprintf(text, sizeof text, "%llue%d", mantissa, exponent);
        x = std::strtod(text, nullptr);
        break;
    }
    }
    return negative ? -x : x;
}

// The digits and decimal exponent of |x| rounded to 15 significant digits,
// trailing zeros dropped, as glibc's printf writes them.
void printfRounding(double x, std::string &digits, int &exponent) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(x));
    const char *e = std::strchr(buf, 'e');
    digits.assign(1, buf[0]);
    digits.append(buf + 2, size_t(e - (buf + 2)));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    exponent = std::atoi(e + 1);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

void checkForm(double x, const std::string &t) {
    if (x == 0) {
        if (t != "0")
            fail("zero is not \"0\"", x, t);
        return;
    }
    size_t i = 0;
    const bool negative = !t.empty() && t[0] == '-';
    if (negative != (x < 0))
        fail("sign", x, t);
    i += negative;

    // Significant digits and the decimal exponent of the first of them, read
    // from the text itself.
    std::string digits;
    int exponent = 0;
    const size_t e = t.find('E');
    const std::string mantissa = t.substr(i, e == std::string::npos ? std::string::npos : e - i);
    const size_t point = mantissa.find('.');
    const std::string whole = mantissa.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : mantissa.substr(point + 1);
    for (const char c : whole + fraction)
        if (!isDigit(c))
            fail("a character that is no digit", x, t);
    if (whole.empty() || (point != std::string::npos && fraction.empty()))
        fail("a point without digits on both sides", x, t);
    if (!fraction.empty() && fraction.back() == '0')
        fail("trailing zero after the point", x, t);
    if (whole.size() > 1 && whole[0] == '0')
        fail("leading zero", x, t);

    if (e != std::string::npos) {
        if (whole.size() != 1 || whole[0] == '0')
            fail("exponent form without one non-zero digit before the point", x, t);
        const std::string power = t.substr(e + 1);
        if (power.size() < 3 || (power[0] != '+' && power[0] != '-'))
            fail("exponent without sign and two digits", x, t);
        for (size_t k = 1; k < power.size(); ++k)
            if (!isDigit(power[k]))
                fail("exponent digits", x, t);
        if (power.size() > 3 && power[1] == '0')
            fail("exponent with more than two digits and a leading zero", x, t);
        exponent = std::atoi(power.c_str());
        digits = whole + fraction;
    } else {
        const std::string all = whole + fraction;
        const size_t first = all.find_first_not_of('0');
        if (first == std::string::npos)
            fail("a non-zero value written as zero", x, t);
        exponent = int(whole.size()) - 1 - int(first);
        digits = all.substr(first);
        while (digits.size() > 1 && digits.back() == '0')
            digits.pop_back();
    }

    if (digits.size() > 15)
        fail("more than 15 significant digits", x, t);
    const bool exponentForm = e != std::string::npos;
    if (exponentForm != (exponent >= 15 || exponent < -15))
        fail("exponent form used for the wrong magnitude", x, t);

    std::string expectedDigits;
    int expectedExponent;
    printfRounding(x, expectedDigits, expectedExponent);
    if (digits != expectedDigits || exponent != expectedExponent)
        fail(("not x rounded to 15 digits, printf gives " + expectedDigits + "E" + std::to_string(expectedExponent))
                 .c_str(),
             x, t);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    for (size_t at = 0; at + kRecord <= size; at += kRecord) {
        const double x = recordValue(data + at);
        if (!std::isfinite(x))
            continue;
        const QString text = pages::numberText(x);
        const std::string t = text.toStdString();
        checkForm(x, t);
        const double back = pages::lenientNumber(text);
        if (pages::numberText(back) != text)
            fail(("reads back as " + pages::numberText(back).toStdString()).c_str(), x, t);
    }
    return 0;
}
