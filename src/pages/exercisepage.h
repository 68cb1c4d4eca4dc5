// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The behaviour that the ten exercise pages share.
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

// A problem slot: its answer box and the formula of its area. Its answer,
// mark and answer unit labels are Label7(i), Label8(i) and Label9(i).
struct Slot {
    const char *answerBox;
    Real (*area)(Sheet &);  // in the exact operation order of the page's formula
};

// Everything one page adds to the framework.
struct PageDefinition {
    toolkit::WindowSpec window;
    std::vector<Draw> draws;
    std::vector<Slot> problems;
    const char *contentsButton;
    const char *hintButton = nullptr;
    std::vector<const char *> hintItems = {};     // shown while the hint button is held
    std::vector<const char *> hiddenAtLoad = {};  // besides the slots' labels and the hint items
};

// The grade, answer-check and exit buttons have the same names on every page.
inline constexpr const char *kGradeButton = "Command1";
inline constexpr const char *kCheckButton = "Command4";
inline constexpr const char *kExitButton = "Command5";

class ExercisePage : public toolkit::LayoutWindow {
    Q_OBJECT
public:
    ExercisePage(const PageDefinition &definition, RandomSource &random);

    static const char *answerLabel(size_t slot);
    static const char *markLabel(size_t slot);
    static const char *answerUnitLabel(size_t slot);

signals:
    void contentsRequested();
    void exitRequested();

private:
    void draw(const Draw &d);
    void grade();
    void showAnswers(bool shown);
    void showHint(bool shown);
    void setItemVisible(const char *name, bool shown);
    void focusFirstAnswer();
    void setCheckEnabled(bool enabled);
    void reportFault();

    const PageDefinition &def_;
    RandomSource &random_;
    bool answersShown_ = false;
};

}  // namespace pages
