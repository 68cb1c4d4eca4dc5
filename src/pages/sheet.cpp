// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Pending writes of a draw or grading, and their commit.
#include "sheet.h"

#include "layoutwindow.h"
#include "random.h"

#include <cassert>
#include <cstring>

namespace pages {

// Stages text and maximum lengths by control name in entries_, so reads prefer a staged value and
// otherwise ask the window. commit() applies the staged values and empties the list. Entries keep
// the name pointer rather than a copy, so names must stay valid until then.
Sheet::Sheet(const toolkit::LayoutWindow &window, RandomSource *random) : window_(window), random_(random) {
    entries_.reserve(16);
}

const Sheet::Entry *Sheet::find(const char *name) const {
    for (const Entry &e : entries_)
        if (std::strcmp(e.name, name) == 0)
            return &e;
    return nullptr;
}

Sheet::Entry &Sheet::entry(const char *name) {
    if (const Entry *e = find(name))
        return const_cast<Entry &>(*e);
    // Both flags start false: the copied text and limit are a snapshot to cut against, and
    // commit() skips them until a setter marks them.
    Entry e{name, text(name), limit(name)};
    entries_.push_back(e);
    return entries_.back();
}

QString Sheet::text(const char *name) const {
    if (const Entry *e = find(name); e && e->textSet)
        return e->text;
    if (const QLineEdit *box = window_.box(name))
        return box->text();
    if (const QLabel *label = window_.label(name))
        return label->text();
    // A page naming a control its layout lacks; the layout tests catch this.
    qWarning("no box or label named %s", name);
    return {};
}

Real Sheet::num(const char *name) const { return Real::checked(lenientNumber(text(name))); }

int Sheet::limit(const char *name) const {
    if (const Entry *e = find(name); e && e->limitSet)
        return e->limit;
    const QLineEdit *box = window_.box(name);
    return box ? toolkit::limit(box) : 0;
}

void Sheet::setText(const char *name, const QString &text) {
    Entry &e = entry(name);
    // The entry's limit may itself be staged: with limit 2, "437" becomes "43". Labels and limit 0
    // keep the full text.
    e.text = (window_.box(name) && e.limit > 0) ? text.left(e.limit) : text;
    e.textSet = true;
}

void Sheet::setLimit(const char *name, int maxLength) {
    Entry &e = entry(name);
    e.limit = maxLength;
    e.limitSet = true;
    // As in a text box, a shorter limit cuts the text it already holds.
    if (maxLength > 0 && e.text.size() > maxLength) {
        e.text.truncate(maxLength);
        // Without this flag commit() would ignore the shortened text.
        e.textSet = true;
    }
}

void Sheet::digitDraw(const char *name) {
    assert(random_);
    setText(name, QString::number(drawnValue(random_->next())));
}

void Sheet::digitDrawUntilSecondSortsAfter(const char *first, const char *second) {
    // Both boxes are drawn afresh each round; equal texts go round again.
    do {
        digitDraw(first);
        digitDraw(second);
    } while (!(text(second) > text(first)));
}

void Sheet::commit() {
    for (const Entry &e : entries_) {
        if (QLineEdit *box = window_.box(e.name)) {
            // The limit goes first because QLineEdit::setText cuts to the maximum length in force:
            // raising 2 to 3 must precede writing "123".
            if (e.limitSet)
                toolkit::setLimit(box, e.limit);
            if (e.textSet)
                box->setText(e.text);
        } else if (toolkit::CaptionLabel *label = window_.label(e.name); label && e.textSet) {
            label->setCaption(e.text);
        }
    }
    // Later reads come from the window again.
    entries_.clear();
}

}  // namespace pages
