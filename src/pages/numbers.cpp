// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// LenientNumber, NumberText and the draw's rounding.
#include "numbers.h"

#include <QByteArrayView>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ios>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

namespace pages {

namespace {

// numberText of the largest double rounds up to 1.79769313486232E+308, just
// past it; texts up to that value read as the largest double, so that every
// display text reads back to a finite number.
constexpr std::string_view kLargestDisplayDigits = "179769313486232";
constexpr long long kLargestDisplayMagnitude = 309;

}  // namespace

double lenientNumber(const QString &text) {
    // Collect the readable prefix as plain ASCII, then convert it in one go
    // with a locale-independent parser.
    std::string number;
    number.reserve(32);
    bool negative = false;
    bool signRead = false, digitsSeen = false, pointSeen = false;
    bool inExponent = false, exponentSignRead = false, exponentDigits = false;
    std::string exponent;
    for (const QChar qc : text) {
        const char16_t ch = qc.unicode();
        if (ch == u' ' || ch == u'\t' || ch == u'\n')
            continue;
        if (inExponent) {
            if ((ch == u'+' || ch == u'-') && !exponentSignRead && !exponentDigits) {
                exponentSignRead = true;
                if (ch == u'-')
                    exponent.push_back('-');
                continue;
            }
            if (ch >= u'0' && ch <= u'9') {
                exponentDigits = true;
                exponent.push_back(char(ch));
                continue;
            }
            break;
        }
        if ((ch == u'+' || ch == u'-') && !signRead && !digitsSeen && !pointSeen) {
            signRead = true;
            negative = ch == u'-';
            continue;
        }
        if (ch >= u'0' && ch <= u'9') {
            digitsSeen = true;
            number.push_back(char(ch));
            continue;
        }
        if (ch == u'.' && !pointSeen) {
            pointSeen = true;
            number.push_back('.');
            continue;
        }
        if ((ch == u'E' || ch == u'e') && digitsSeen) {
            inExponent = true;
            continue;
        }
        break;
    }
    if (!digitsSeen)
        return 0.0;
    if (exponentDigits)
        number += "e" + exponent;

    // Qt's reading is correctly rounded and ignores the locale; it fails
    // only on overflow and underflow, which are told apart by the text's
    // significant digits and decimal exponent.
    const char *last = number.data() + number.size();
    bool inRange = false;
    double value = QByteArrayView(number.data(), qsizetype(number.size())).toDouble(&inRange);
    if (!inRange) {
        const auto exponentAt = number.find('e');
        const std::string mantissa = number.substr(0, exponentAt);
        const auto pointAt = std::min(mantissa.find('.'), mantissa.size());
        std::string digits = mantissa;
        if (pointAt < digits.size())
            digits.erase(pointAt, 1);
        const size_t leadingZeros = std::min(digits.find_first_not_of('0'), digits.size());
        digits.erase(0, leadingZeros);
        digits.erase(digits.find_last_not_of('0') + 1);
        long long scale = 0;
        if (exponentAt != std::string::npos) {
            const char *from = number.data() + exponentAt + 1;
            if (std::from_chars(from, last, scale).ec == std::errc::result_out_of_range)
                scale = *from == '-' ? -(1LL << 62) : (1LL << 62);
        }
        // The text's value is 0.<digits> x 10^magnitude.
        const long long magnitude = scale + (long long)pointAt - (long long)leadingZeros;
        if (digits.empty() || magnitude <= 0)
            value = 0.0;
        else if (magnitude == kLargestDisplayMagnitude && digits <= kLargestDisplayDigits)
            value = std::numeric_limits<double>::max();
        else
            value = HUGE_VAL;
    }
    return negative ? -value : value;
}

QString numberText(double x) {
    if (!std::isfinite(x))
        return QString::number(x);
    // Fifteen significant digits, correctly rounded (ties to even, as the C
    // library's printf does) in the classic locale: d.dddddddddddddde±x.
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << std::scientific;
    stream.precision(14);
    stream << std::fabs(x);
    const std::string text = stream.str();
    const auto e = text.find('e');
    std::string digits;
    for (size_t i = 0; i < e; ++i)
        if (text[i] >= '0' && text[i] <= '9')
            digits.push_back(text[i]);
    int exponent = 0;
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    if (digits == "0")
        return QStringLiteral("0");

    std::string out;
    if (x < 0)
        out.push_back('-');
    if (exponent >= 15 || exponent < -15) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        const int magnitude = std::abs(exponent);
        if (magnitude < 10)
            out.push_back('0');
        out += std::to_string(magnitude);
    } else if (exponent < 0) {
        out += "0.";
        out.append(size_t(-exponent - 1), '0');
        out += digits;
    } else {
        const size_t whole = size_t(exponent) + 1;
        if (digits.size() <= whole) {
            out += digits;
            out.append(whole - digits.size(), '0');
        } else {
            out.append(digits, 0, whole);
            out.push_back('.');
            out.append(digits, whole);
        }
    }
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

int drawnValue(double u) {
    // nearbyint follows the default rounding mode, round half to even.
    return int(std::nearbyint(u * 1000.0));
}

Real Real::checked(double v) {
    if (!std::isfinite(v))
        throw ArithmeticFault();
    return Real(v);
}

}  // namespace pages
