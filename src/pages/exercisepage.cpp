// SPDX-FileCopyrightText: 2026 The menseki developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Load, draw, grade, answer-check and hint steps of every exercise page.
#include "exercisepage.h"

#include "random.h"

#include <QMessageBox>

#include <algorithm>
#include <cstring>
#include <ranges>

namespace pages {

namespace {

const QString kRight = QStringLiteral("○");
const QString kWrong = QStringLiteral("×");

// Controls in the order a pupil reads them: rows from top to bottom, each row
// from left to right. A control whose top lies above the bottom of a row's
// first control stands in that row, so boxes set a little apart in height
// beside one figure are still read side by side.
std::vector<const toolkit::Control *> readingOrder(std::vector<const toolkit::Control *> controls) {
    std::stable_sort(controls.begin(), controls.end(),
                     [](const toolkit::Control *a, const toolkit::Control *b) { return a->place.top < b->place.top; });
    for (auto row = controls.begin(); row != controls.end();) {
        const int bottom = (*row)->place.top + (*row)->place.height;
        const auto end =
            std::find_if(row, controls.end(), [&](const toolkit::Control *c) { return c->place.top >= bottom; });
        std::stable_sort(row, end, [](const toolkit::Control *a, const toolkit::Control *b) {
            return a->place.left < b->place.left;
        });
        row = end;
    }
    return controls;
}

// The boxes a pupil sees besides the answer boxes, and the buttons, each in
// reading order. A camouflaged box shows nothing.
struct ReadControls {
    std::vector<const char *> boxes, buttons;
};

ReadControls readControls(const PageDefinition &d) {
    const auto isAnswer = [&](const toolkit::Control &c) {
        return std::any_of(d.problems.begin(), d.problems.end(),
                           [&](const Slot &s) { return std::strcmp(s.answer, c.name) == 0; });
    };
    std::vector<const toolkit::Control *> boxes, buttons;
    for (const toolkit::Control &c : d.window.controls) {
        if (c.kind == toolkit::Kind::TextBox && !isAnswer(c) && !c.isCamouflaged())
            boxes.push_back(&c);
        else if (c.kind == toolkit::Kind::Button)
            buttons.push_back(&c);
    }
    const auto names = [](std::vector<const toolkit::Control *> controls) {
        std::vector<const char *> read;
        for (const toolkit::Control *c : readingOrder(std::move(controls)))
            read.push_back(c->name);
        return read;
    };
    return {names(std::move(boxes)), names(std::move(buttons))};
}

// The answer boxes first, then the dimension boxes, then the buttons, so Tab
// passes a camouflaged box by; a click still reaches it.
std::vector<const char *> tabOrder(const PageDefinition &d, const ReadControls &read) {
    std::vector<const char *> order;
    for (const Slot &s : d.problems)
        order.push_back(s.answer);
    order.insert(order.end(), read.boxes.begin(), read.boxes.end());
    order.insert(order.end(), read.buttons.begin(), read.buttons.end());
    return order;
}

std::vector<const char *> holdButtonsOf(const PageDefinition &d) {
    std::vector<const char *> names{d.roles.check};
    if (d.roles.hint)
        names.push_back(d.roles.hint);
    return names;
}

}  // namespace

ExercisePage::ExercisePage(const PageDefinition &definition, RandomSource &random)
    : LayoutWindow(definition.window, holdButtonsOf(definition)), def_(definition), random_(random) {
    for (const Slot &s : def_.problems) {
        setItemVisible(s.answerLabel, false);
        setItemVisible(s.mark, false);
        setItemVisible(s.unit, false);
    }
    for (const char *name : def_.hiddenAtLoad)
        setItemVisible(name, false);
    showHint(false);
    button(def_.roles.check)->setEnabled(false);
    for (const toolkit::Control &c : def_.window.controls)
        if (c.kind == toolkit::Kind::TextBox && c.isCamouflaged())
            box(c.name)->setFocusPolicy(Qt::ClickFocus);

    const ReadControls read = readControls(def_);
    dimensionBoxes_ = read.boxes;
    setTabOrder(tabOrder(def_, read));
    box(def_.problems.front().answer)->setFocus();

    for (const Draw &d : def_.draws)
        connect(button(d.button), &QPushButton::clicked, this, [this, &d] { draw(d); });
    connect(button(def_.roles.grade), &QPushButton::clicked, this, &ExercisePage::grade);
    connect(holdButton(def_.roles.check), &toolkit::HoldButton::mouseDown, this, [this] {
        showAnswers(true);
        emit answersHeld();
    });
    connect(holdButton(def_.roles.check), &toolkit::HoldButton::mouseUp, this, [this] {
        showAnswers(false);
        focusFirstAnswer();
    });
    if (def_.roles.hint) {
        toolkit::HoldButton *hint = holdButton(def_.roles.hint);
        hint->setFocusPolicy(Qt::TabFocus);  // holding it must not move the focus
        connect(hint, &toolkit::HoldButton::mouseDown, this, [this] {
            showHint(true);
            emit hintHeld();
        });
        connect(hint, &toolkit::HoldButton::mouseUp, this, [this] { showHint(false); });
    }
    connect(button(def_.roles.contents), &QPushButton::clicked, this, &ExercisePage::contentsRequested);
    connect(button(def_.roles.exit), &QPushButton::clicked, this, &ExercisePage::exitRequested);
}

QStringList ExercisePage::lengths() const {
    QStringList texts;
    for (const char *name : dimensionBoxes_)
        texts << box(name)->text();
    return texts;
}

void ExercisePage::setItemVisible(const char *name, bool shown) { item(name)->setVisible(shown); }

void ExercisePage::focusFirstAnswer() { box(def_.problems.front().answer)->setFocus(); }

void ExercisePage::setCheckEnabled(bool enabled) {
    // A draw during a hold disables the button before its release arrives.
    if (!enabled && answersShown_)
        showAnswers(false);
    button(def_.roles.check)->setEnabled(enabled);
}

void ExercisePage::draw(const Draw &d) {
    Sheet sheet(*this, &random_);
    try {
        for (const char *name : d.clears)
            sheet.setText(name, QString());
        for (const char *name : d.limits)
            sheet.setLimit(name, d.length);
        random_.reseed();
        d.fill(sheet);
    } catch (const ArithmeticFault &) {
        reportFault();
        return;
    }
    for (const Slot &s : def_.problems)
        setItemVisible(s.mark, false);
    sheet.commit();
    focusFirstAnswer();
    setCheckEnabled(false);
    emit drawn();
}

void ExercisePage::grade() {
    Sheet sheet(*this);
    try {
        // Every area is computed before the first slot is marked.
        for (const Slot &s : def_.problems)
            sheet.setNumber(s.answerLabel, s.area(sheet));
    } catch (const ArithmeticFault &) {
        reportFault();
        return;
    }
    QList<GradedSlot> marked;
    for (const Slot &s : def_.problems) {
        marked.append({sheet.text(s.answer), sheet.text(s.answerLabel), sheet.text(s.answerLabel) == sheet.text(s.answer)});
        sheet.setText(s.mark, marked.back().correct ? kRight : kWrong);
    }
    sheet.commit();
    for (const Slot &s : def_.problems)
        setItemVisible(s.mark, true);
    focusFirstAnswer();
    setCheckEnabled(true);
    emit graded(marked);
}

void ExercisePage::showAnswers(bool shown) {
    answersShown_ = shown;
    for (const Slot &s : def_.problems) {
        setItemVisible(s.answerLabel, shown);
        setItemVisible(s.unit, shown);
    }
}

void ExercisePage::showHint(bool shown) {
    for (const char *name : def_.hintItems)
        setItemVisible(name, shown);
}

void ExercisePage::reportFault() {
    // Window-modal but not blocking: the page stays as it was before the click
    // and is usable again as soon as the pupil closes the message.
    auto *box = new QMessageBox(QMessageBox::Warning, windowTitle(),
                                QStringLiteral("数が大きすぎて計算できません。\n"
                                               "数を小さくしてから、もう一度ためしてください。"),
                                QMessageBox::Ok, this);
    box->setObjectName(QStringLiteral("faultMessage"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace pages
