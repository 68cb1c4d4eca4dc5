// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The behaviour that the exercise pages share.
#pragma once

#include "layoutwindow.h"
#include "sheet.h"

#include <vector>

namespace pages {

class RandomSource;

// A draw button: what it clears, which boxes it limits to its length, and how
// it fills the dimension boxes.
struct Draw {
    const char *button;
    int length;                        // 1 or 2 characters
    std::vector<const char *> clears;  // emptied first, in this order
    std::vector<const char *> limits;  // maximum length set to `length`, in this order
    void (*fill)(Sheet &);             // draws, copies and derived boxes, in order
};

// The controls the framework drives on every page, by their layout names.
struct Roles {
    const char *grade;
    const char *check;           // held to show the answers
    const char *exit;
    const char *contents;
    const char *banner;          // names the program; its caption comes from the page's number
    const char *hint = nullptr;  // held to show the hint items, on the pages that have them
};

// A length that a problem gives the pupil: its dimension box, and its name as
// the answer key prints it.
struct Length {
    const char *box;
    const char *name;
};

// A problem slot: its figure, the box the pupil types the area into, the
// labels the framework fills and shows for it, the formula of its area and
// the lengths that the pupil is shown for it.
struct Slot {
    const char *name;  // the figure, briefly ("正方形")
    const char *answer;
    const char *answerLabel;  // the computed area, shown while the check button is held
    const char *mark;         // "○" or "×" after a grading
    const char *unit;         // shown with the answer label
    Real (*area)(Sheet &);    // in the exact operation order of the page's formula
    std::vector<Length> lengths = {};  // in the order a pupil reads them
    const char *place = nullptr;       // where it stands, as the key says ("上"); none on a page of one problem
};

// The label that names a page's topic beside its button on the contents page.
struct Topic {
    const char *text;
    toolkit::FontSpec font;
};

// Everything one page adds to the framework.
struct PageDefinition {
    toolkit::WindowSpec window;
    Topic topic;
    Roles roles;
    std::vector<Draw> draws;
    std::vector<Slot> problems;
    std::vector<const char *> helpLabels = {};    // each tells a formula or advice in its tooltip
    std::vector<const char *> hintItems = {};     // shown while the hint button is held
    std::vector<const char *> hiddenAtLoad = {};  // besides the slots' labels and the hint items
};

// One slot of a grading as the page showed it.
struct GradedSlot {
    QString typed;  // the answer box's text
    QString right;  // the computed area's text
    bool correct;   // marked "○"
};

class ExercisePage : public toolkit::LayoutWindow {
    Q_OBJECT
public:
    ExercisePage(const PageDefinition &definition, RandomSource &random);

    const PageDefinition &definition() const { return def_; }

    // What the draw and grade buttons do; a worksheet or a test may run them
    // without a click. A fault shows its message and changes nothing.
    void draw(const Draw &d);
    void grade();

    // The dimension boxes' texts as the figures are read.
    QStringList lengths() const;

signals:
    void contentsRequested();
    void exitRequested();
    // What the pupil did, for whoever keeps a record of it; the page itself
    // keeps none.
    void drawn();
    void graded(const QList<pages::GradedSlot> &marked);  // in the order of the definition's problems
    void answersHeld();
    void hintHeld();

private:
    void showAnswers(bool shown);
    void showHint(bool shown);
    void setItemVisible(const char *name, bool shown);
    void focusFirstAnswer();
    void setCheckEnabled(bool enabled);
    void reportFault();

    const PageDefinition &def_;
    RandomSource &random_;
    std::vector<const char *> dimensionBoxes_;
    bool answersShown_ = false;
};

}  // namespace pages
