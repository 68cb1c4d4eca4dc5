// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes lenientNumber with arbitrary UTF-16 text: it never crashes, never
// gives NaN, ignores blanks, tabs and line feeds wherever they stand, and
// reads what it reads as the C library's strtod would.
#include "numbers.h"

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

[[noreturn]] void fail(const char *what, const QString &text, double got, double expected) {
    const std::string shown = text.left(200).toStdString();
    std::fprintf(stderr, "lenientNumber(\"%s\"%s, %lld code units) = %a, expected %a: %s\n", shown.c_str(),
                 text.size() > 200 ? "..." : "", (long long)text.size(), got, expected, what);
    std::abort();
}

bool sameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool dropped(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// The first byte picks how the rest becomes text: one code unit per byte
// (ASCII digits and signs come up often) or per byte pair (any code unit,
// lone surrogates too). When its top three bits are all set, the text is
// repeated to 1 Ki ... 64 Ki code units, for very long digit runs and
// exponents; rarely, since those runs are slow.
QString textFrom(const uint8_t *data, size_t size) {
    if (size == 0)
        return {};
    const uint8_t mode = data[0];
    ++data;
    --size;
    QString text;
    if (mode & 1) {
        for (size_t i = 0; i + 1 < size; i += 2)
            text.append(QChar(char16_t(data[i] | data[i + 1] << 8)));
    } else {
        for (size_t i = 0; i < size; ++i)
            text.append(QChar(char16_t(data[i])));
    }
    if ((mode >> 5) == 7 && !text.isEmpty()) {
        const qsizetype target = qsizetype(1) << (10 + 2 * ((mode >> 3) & 3));
        text = text.repeated(target / text.size() + 1);
    }
    return text;
}

// strtod reads the same grammar once blanks, tabs and line feeds are gone,
// except that it also skips leading white space and knows "inf", "nan" and
// hexadecimal. None of those characters can continue a number for
// lenientNumber, so cutting the text at the first of them changes nothing
// for it and keeps strtod to the shared grammar.
std::string sharedGrammarPrefix(const QString &stripped) {
    std::string ascii;
    ascii.reserve(size_t(stripped.size()));
    for (const QChar qc : stripped) {
        const char16_t c = qc.unicode();
        if (c == 0 || c >= 0x80 || std::strchr("xXiInN\v\f\r", char(c)))
            break;
        ascii.push_back(char(c));
    }
    return ascii;
}

// The display text of the largest double, 1.79769313486232E+308, lies just
// beyond it, so lenientNumber reads texts up to that value as the largest
// double where strtod overflows. Only long double can tell such a text from a
// larger one here, so texts within its precision of that bound may go either
// way.
bool acceptedOverflow(double got, double expected, const std::string &ascii) {
    if (!std::isinf(expected))
        return false;
    const long double value = std::fabs(std::strtold(ascii.c_str(), nullptr));
    const long double bound = 1.79769313486232e308L;
    const long double margin = bound * 1e-17L;
    if (std::fabs(got) == DBL_MAX && std::signbit(got) == std::signbit(expected))
        return value <= bound + margin;
    return sameDouble(got, expected) && value >= bound - margin;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    std::setlocale(LC_ALL, "C");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = textFrom(data, size);
    const double value = pages::lenientNumber(text);
    if (std::isnan(value))
        fail("NaN", text, value, 0);

    QString stripped;
    stripped.reserve(text.size());
    for (const QChar c : text)
        if (!dropped(c.unicode()))
            stripped.append(c);
    const double strippedValue = pages::lenientNumber(stripped);
    if (!sameDouble(strippedValue, value))
        fail("blanks, tabs or line feeds changed the value", text, value, strippedValue);

    const std::string ascii = sharedGrammarPrefix(stripped);
    const double expected = std::strtod(ascii.c_str(), nullptr);
    if (!sameDouble(value, expected) && !acceptedOverflow(value, expected, ascii))
        fail("differs from strtod", text, value, expected);
    return 0;
}
