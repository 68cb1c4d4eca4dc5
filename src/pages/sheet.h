// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One draw or grading as a transaction over a page's boxes and labels.
#pragma once

#include "numbers.h"

#include <QString>

#include <vector>

namespace toolkit {
class LayoutWindow;
}

namespace pages {

class RandomSource;

// Reads and writes the page's boxes and labels by layout name. Writes are kept
// aside and read back from there, so a step sees what earlier steps left, and
// reach the window only on commit(): a computation that fails part-way
// leaves the page exactly as it was.
class Sheet {
public:
    explicit Sheet(const toolkit::LayoutWindow &window, RandomSource *random = nullptr);

    // A box's text or a label's caption, as this computation has left it.
    QString text(const char *name) const;
    // LenientNumber of text(name); a number out of range raises ArithmeticFault.
    Real num(const char *name) const;

    // A box keeps only the first characters that its maximum length allows.
    void setText(const char *name, const QString &text);
    void setNumber(const char *name, Real value) { setText(name, numberText(value.value())); }
    void copy(const char *target, const char *source) { setText(target, text(source)); }
    // A partial area kept in a label between the steps of a grading: the
    // label's caption becomes NumberText(area), and the area comes back as
    // LenientNumber of that caption, so rounded to 15 significant digits.
    Real partialArea(const char *label, Real area) {
        setNumber(label, area);
        return num(label);
    }

    // Maximum length of a box, 0 meaning no limit.
    int limit(const char *name) const;
    void setLimit(const char *name, int maxLength);

    // DigitDraw: the digits of a drawn value in 0 ... 1000, cut by the box's
    // maximum length.
    void digitDraw(const char *name);
    // DigitDraw into both boxes, first then second, again until the second's
    // text sorts after the first's by character codes (a text that begins the
    // other sorts first). Texts, not numbers: "9" sorts after "85".
    void digitDrawUntilSecondSortsAfter(const char *first, const char *second);

    void commit();

private:
    struct Entry {
        const char *name;
        QString text;
        int limit = 0;
        bool textSet = false;
        bool limitSet = false;
    };
    Entry &entry(const char *name);
    const Entry *find(const char *name) const;

    const toolkit::LayoutWindow &window_;
    RandomSource *random_;
    std::vector<Entry> entries_;
};

}  // namespace pages
